#include "core/base/InstanceManager.h"

// City

// Tasks and timed features

// Toys and shop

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

  // 10: ToyManager

  // 11: ToyRewardManager

  // 12: ToyEffectManager

  // 13: ChallengeManager

  // 14: CarManager

  // 15: PeopleManager

  // 16: VendingMachineManager

  // 17: BuildingSpeedUpManager

  // 18: GuideManager

  // 19: ToyFreeRewardManager

  // 20: ShopManager

  // 21: NewToyRewardManager

  // 22: ToyLimitTimeManager

  // 23: CardBoxManager

  // 24: ContactUsManager

  // 25: ResetManager
};

InstanceManager::InstanceManager() : curManagerContainer(std::make_unique<ManagerContainer>()) {}

InstanceManager::~InstanceManager() = default;

// City

// Tasks and timed features

// Toys and shop

// Screens

}  // namespace seafront
