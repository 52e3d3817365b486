#include "core/base/InstanceManager.h"

// City

#include "features/buffs/BuildingSpeedUpManager.h"
#include "features/buffs/FastThroughManager.h"
#include "features/marketing/MarketingManager.h"
#include "features/tasks/ChallengeManager.h"
#include "features/vip/VIPPublicizeManager.h"

#include "features/toys/CardBoxManager.h"
#include "features/toys/NewToyRewardManager.h"
#include "features/toys/ToyEffectManager.h"
#include "features/toys/ToyFreeRewardManager.h"
#include "features/toys/ToyManager.h"
#include "features/toys/ToyRewardManager.h"
#include "services/shop/ShopManager.h"
#include "services/shop/ToyLimitTimeManager.h"

#include "screens/reset/ResetManager.h"
#include "screens/settings/ContactUsManager.h"
#include "screens/tutorial/GuideManager.h"

namespace seafront {
namespace {

template <class Manager>
Manager& Initialised(Manager& manager) {
  manager.Init();
  return manager;
}

}  // namespace

/// The managers, in the order of their construction.
struct InstanceManager::ManagerContainer {
  // 1: TollStationManager

  // 2: CityManager

  // 3: BuildingManager

  // 4: HotelManager

  seafront::MarketingManager marketingManager;

  // 6: PlaneManager

  seafront::FastThroughManager fastThroughManager;

  // 8: ShipManager

  seafront::VIPPublicizeManager vipPublicizeManager;

  seafront::ToyManager toyManager;

  seafront::ToyRewardManager toyRewardManager;

  seafront::ToyEffectManager toyEffectManager;

  seafront::ChallengeManager challengeManager;

  // 14: CarManager

  // 15: PeopleManager

  // 16: VendingMachineManager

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

InstanceManager::InstanceManager() : curManagerContainer(std::make_unique<ManagerContainer>()) {}

InstanceManager::~InstanceManager() = default;

// City

MarketingManager& InstanceManager::MarketingManager() { return Initialised(Managers().marketingManager); }

FastThroughManager& InstanceManager::FastThroughManager() { return Initialised(Managers().fastThroughManager); }

VIPPublicizeManager& InstanceManager::VIPPublicizeManager() { return Initialised(Managers().vipPublicizeManager); }

ChallengeManager& InstanceManager::ChallengeManager() { return Initialised(Managers().challengeManager); }

BuildingSpeedUpManager& InstanceManager::BuildingSpeedUpManager() {
  return Initialised(Managers().buildingSpeedUpManager);
}

ToyManager& InstanceManager::ToyManager() { return Initialised(Managers().toyManager); }

ToyRewardManager& InstanceManager::ToyRewardManager() { return Initialised(Managers().toyRewardManager); }

ToyEffectManager& InstanceManager::ToyEffectManager() { return Managers().toyEffectManager; }

ToyFreeRewardManager& InstanceManager::ToyFreeRewardManager() { return Initialised(Managers().toyFreeRewardManager); }

ShopManager& InstanceManager::ShopManager() { return Managers().shopManager; }

NewToyRewardManager& InstanceManager::NewToyRewardManager() { return Initialised(Managers().newToyRewardManager); }

ToyLimitTimeManager& InstanceManager::ToyLimitTimeManager() { return Initialised(Managers().toyLimitTimeManager); }

CardBoxManager& InstanceManager::CardBoxManager() { return Initialised(Managers().cardBoxManager); }

GuideManager& InstanceManager::GuideManager() { return Initialised(Managers().guideManager); }

ContactUsManager& InstanceManager::ContactUsManager() { return Managers().contactUsManager; }

ResetManager& InstanceManager::ResetManager() { return Managers().resetManager; }

}  // namespace seafront
