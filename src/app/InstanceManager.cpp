#include "core/base/InstanceManager.h"

// City

// Tasks and timed features

#include "features/toys/CardBoxManager.h"
#include "features/toys/NewToyRewardManager.h"
#include "features/toys/ToyEffectManager.h"
#include "features/toys/ToyFreeRewardManager.h"
#include "features/toys/ToyManager.h"
#include "features/toys/ToyRewardManager.h"
#include "services/shop/ShopManager.h"
#include "services/shop/ToyLimitTimeManager.h"

// Screens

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

  // 5: MarketingManager

  // 6: PlaneManager

  // 7: FastThroughManager

  // 8: ShipManager

  // 9: VIPPublicizeManager

  seafront::ToyManager toyManager;

  seafront::ToyRewardManager toyRewardManager;

  seafront::ToyEffectManager toyEffectManager;

  // 13: ChallengeManager

  // 14: CarManager

  // 15: PeopleManager

  // 16: VendingMachineManager

  // 17: BuildingSpeedUpManager

  // 18: GuideManager

  seafront::ToyFreeRewardManager toyFreeRewardManager;

  seafront::ShopManager shopManager;

  seafront::NewToyRewardManager newToyRewardManager;

  seafront::ToyLimitTimeManager toyLimitTimeManager;

  seafront::CardBoxManager cardBoxManager;

  // 24: ContactUsManager

  // 25: ResetManager
};

InstanceManager::InstanceManager() : curManagerContainer(std::make_unique<ManagerContainer>()) {}

InstanceManager::~InstanceManager() = default;

// City

// Tasks and timed features

ToyManager& InstanceManager::ToyManager() { return Initialised(Managers().toyManager); }

ToyRewardManager& InstanceManager::ToyRewardManager() { return Initialised(Managers().toyRewardManager); }

ToyEffectManager& InstanceManager::ToyEffectManager() { return Managers().toyEffectManager; }

ToyFreeRewardManager& InstanceManager::ToyFreeRewardManager() { return Initialised(Managers().toyFreeRewardManager); }

ShopManager& InstanceManager::ShopManager() { return Managers().shopManager; }

NewToyRewardManager& InstanceManager::NewToyRewardManager() { return Initialised(Managers().newToyRewardManager); }

ToyLimitTimeManager& InstanceManager::ToyLimitTimeManager() { return Initialised(Managers().toyLimitTimeManager); }

CardBoxManager& InstanceManager::CardBoxManager() { return Initialised(Managers().cardBoxManager); }

// Screens

}  // namespace seafront
