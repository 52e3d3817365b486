#include "core/base/InstanceManager.h"

// City

// Tasks and timed features
#include "features/buffs/BuildingSpeedUpManager.h"
#include "features/buffs/FastThroughManager.h"
#include "features/marketing/MarketingManager.h"
#include "features/tasks/ChallengeManager.h"
#include "features/vip/VIPPublicizeManager.h"

// Toys and shop

// Screens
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

  // 10: ToyManager

  // 11: ToyRewardManager

  // 12: ToyEffectManager

  seafront::ChallengeManager challengeManager;

  // 14: CarManager

  // 15: PeopleManager

  // 16: VendingMachineManager

  seafront::BuildingSpeedUpManager buildingSpeedUpManager;

  seafront::GuideManager guideManager;

  // 19: ToyFreeRewardManager

  // 20: ShopManager

  // 21: NewToyRewardManager

  // 22: ToyLimitTimeManager

  // 23: CardBoxManager

  seafront::ContactUsManager contactUsManager;

  seafront::ResetManager resetManager;
};

InstanceManager::InstanceManager() : curManagerContainer(std::make_unique<ManagerContainer>()) {}

InstanceManager::~InstanceManager() = default;

// City

// Tasks and timed features

MarketingManager& InstanceManager::MarketingManager() { return Initialised(Managers().marketingManager); }

FastThroughManager& InstanceManager::FastThroughManager() { return Initialised(Managers().fastThroughManager); }

VIPPublicizeManager& InstanceManager::VIPPublicizeManager() { return Initialised(Managers().vipPublicizeManager); }

ChallengeManager& InstanceManager::ChallengeManager() { return Initialised(Managers().challengeManager); }

BuildingSpeedUpManager& InstanceManager::BuildingSpeedUpManager() {
  return Initialised(Managers().buildingSpeedUpManager);
}

// Toys and shop

// Screens

GuideManager& InstanceManager::GuideManager() { return Initialised(Managers().guideManager); }

ContactUsManager& InstanceManager::ContactUsManager() { return Managers().contactUsManager; }

ResetManager& InstanceManager::ResetManager() { return Managers().resetManager; }

}  // namespace seafront
