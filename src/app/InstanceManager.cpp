/*
 * Owns the game's managers in one container and gives out references to them. The constructor
 * builds all of them together, and each accessor picks its manager from the container. Many
 * accessors pass through Initialised, which calls Init before the reference is returned; the
 * others return the manager untouched. Callers hold references into the container, so these are
 * valid only as long as the InstanceManager lives.
 */
#include "core/base/InstanceManager.h"

#include "city/buildings/BuildingManager.h"
#include "city/buildings/CityManager.h"
#include "city/helicopter/PlaneManager.h"
#include "city/hotel/HotelManager.h"
#include "city/ship/ShipManager.h"
#include "city/toll/TollStationManager.h"
#include "city/traffic/CarManager.h"
#include "city/vending/VendingMachineManager.h"
#include "city/visitors/PeopleManager.h"
#include "features/buffs/BuildingSpeedUpManager.h"
#include "features/buffs/FastThroughManager.h"
#include "features/marketing/MarketingManager.h"
#include "features/tasks/ChallengeManager.h"
#include "features/toys/CardBoxManager.h"
#include "features/toys/ToyEffectManager.h"
#include "features/toys/ToyManager.h"
#include "features/toys/draws/NewToyRewardManager.h"
#include "features/toys/draws/ToyFreeRewardManager.h"
#include "features/toys/draws/ToyRewardManager.h"
#include "features/vip/VIPPublicizeManager.h"
#include "screens/reset/ResetManager.h"
#include "screens/settings/ContactUsManager.h"
#include "screens/tutorial/GuideManager.h"
#include "services/shop/ShopManager.h"
#include "services/shop/ToyLimitTimeManager.h"

namespace seafront {
namespace {

// Init runs on every access and not just the first, so an Init used here must tolerate repeated
// calls and stay cheap. The one-second tick alone brings seven managers through here each time.
template <class Manager>
Manager& Initialised(Manager& manager) {
  manager.Init();
  return manager;
}

}  // namespace

/// The managers, in the order of their construction.
struct InstanceManager::ManagerContainer {
  // The seafront:: prefix is needed: inside InstanceManager the bare name means the accessor of
  // the same name, which hides the type. Members are destroyed in reverse order, so a manager may
  // rely on those above it still existing in its destructor.
  seafront::TollStationManager tollStationManager;
  seafront::CityManager cityManager;
  seafront::BuildingManager buildingManager;
  seafront::HotelManager hotelManager;
  seafront::MarketingManager marketingManager;
  seafront::PlaneManager planeManager;
  seafront::FastThroughManager fastThroughManager;
  seafront::ShipManager shipManager;
  seafront::VIPPublicizeManager vipPublicizeManager;
  seafront::ToyManager toyManager;
  seafront::ToyRewardManager toyRewardManager;
  seafront::ToyEffectManager toyEffectManager;
  seafront::ChallengeManager challengeManager;
  seafront::CarManager carManager;
  seafront::PeopleManager peopleManager;
  seafront::VendingMachineManager vendingMachineManager;
  seafront::BuildingSpeedUpManager buildingSpeedUpManager;
  seafront::GuideManager guideManager;
  seafront::ToyFreeRewardManager toyFreeRewardManager;
  seafront::ShopManager shopManager;
  seafront::NewToyRewardManager newToyRewardManager;
  seafront::ToyLimitTimeManager toyLimitTimeManager;
  seafront::CardBoxManager cardBoxManager;
  seafront::ContactUsManager contactUsManager;
  seafront::ResetManager resetManager;
};

// The pointer is set only after every manager has been constructed, so a manager's constructor
// cannot reach the others through this container. Work that needs another manager belongs in Init
// or later.
InstanceManager::InstanceManager() : curManagerContainer(std::make_unique<ManagerContainer>()) {}

// Defined here because the unique_ptr can delete the container only where ManagerContainer is a
// complete type.
InstanceManager::~InstanceManager() = default;

TollStationManager& InstanceManager::TollStationManager() { return Initialised(Managers().tollStationManager); }

// No Init runs on this path, so callers get the manager in whatever state its constructor and
// earlier calls left it.
CityManager& InstanceManager::CityManager() { return Managers().cityManager; }

// Plain access suits callers that ask often, such as the automatic play, which fetches this
// manager in each of its steps.
BuildingManager& InstanceManager::BuildingManager() { return Managers().buildingManager; }

HotelManager& InstanceManager::HotelManager() { return Initialised(Managers().hotelManager); }

PlaneManager& InstanceManager::PlaneManager() { return Initialised(Managers().planeManager); }

ShipManager& InstanceManager::ShipManager() { return Initialised(Managers().shipManager); }

CarManager& InstanceManager::CarManager() { return Initialised(Managers().carManager); }

// The IsTest flag of the balance test is kept on this manager, so reading it through here triggers
// no Init.
PeopleManager& InstanceManager::PeopleManager() { return Managers().peopleManager; }

VendingMachineManager& InstanceManager::VendingMachineManager() { return Managers().vendingMachineManager; }

MarketingManager& InstanceManager::MarketingManager() { return Initialised(Managers().marketingManager); }

FastThroughManager& InstanceManager::FastThroughManager() { return Initialised(Managers().fastThroughManager); }

VIPPublicizeManager& InstanceManager::VIPPublicizeManager() { return Initialised(Managers().vipPublicizeManager); }

ChallengeManager& InstanceManager::ChallengeManager() { return Initialised(Managers().challengeManager); }

BuildingSpeedUpManager& InstanceManager::BuildingSpeedUpManager() {
  return Initialised(Managers().buildingSpeedUpManager);
}

// Init is called before the developer window looks up a toy, so the lookup comes after it.
ToyManager& InstanceManager::ToyManager() { return Initialised(Managers().toyManager); }

ToyRewardManager& InstanceManager::ToyRewardManager() { return Initialised(Managers().toyRewardManager); }

ToyEffectManager& InstanceManager::ToyEffectManager() { return Managers().toyEffectManager; }

ToyFreeRewardManager& InstanceManager::ToyFreeRewardManager() { return Initialised(Managers().toyFreeRewardManager); }

ShopManager& InstanceManager::ShopManager() { return Managers().shopManager; }

NewToyRewardManager& InstanceManager::NewToyRewardManager() { return Initialised(Managers().newToyRewardManager); }

ToyLimitTimeManager& InstanceManager::ToyLimitTimeManager() { return Initialised(Managers().toyLimitTimeManager); }

CardBoxManager& InstanceManager::CardBoxManager() { return Initialised(Managers().cardBoxManager); }

// The automatic play asks this on cash changes while it is active, so Init runs at that rate too.
GuideManager& InstanceManager::GuideManager() { return Initialised(Managers().guideManager); }

ContactUsManager& InstanceManager::ContactUsManager() { return Managers().contactUsManager; }

// GameManager::Start uses this to send the starting values on a new save, with no Init call before
// it.
ResetManager& InstanceManager::ResetManager() { return Managers().resetManager; }

}  // namespace seafront
