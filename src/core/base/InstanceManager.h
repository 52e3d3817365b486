#pragma once

#include <memory>

#include "core/base/Singleton.h"

namespace seafront {

class BuildingManager;
class BuildingSpeedUpManager;
class CardBoxManager;
class CityManager;
class ContactUsManager;
class PeopleManager;
class ResetManager;
class ShopManager;
class ToyFreeRewardManager;
class ToyLimitTimeManager;
class VendingMachineManager;
inline namespace Challenge {
class ChallengeManager;
}
inline namespace FastThrough {
class FastThroughManager;
}
inline namespace Guide {
class GuideManager;
}
inline namespace Helicopter {
class PlaneManager;
}
inline namespace Hotel {
class HotelManager;
}
inline namespace Marketing {
class MarketingManager;
}
inline namespace Ship {
class ShipManager;
}
inline namespace TollStation {
class CarManager;
class TollStationManager;
}  // namespace TollStation
inline namespace Toy {
class NewToyRewardManager;
class ToyEffectManager;
class ToyManager;
class ToyRewardManager;
}  // namespace Toy
inline namespace VIPPublicize {
class VIPPublicizeManager;
}

/// The registry of the game's managers. It makes them all on its first use and keeps them for the run, so a manager's
/// constructor must not use it. Its source is in app/, where every manager is known.
class InstanceManager : public Singleton<InstanceManager> {
 public:
  InstanceManager();
  ~InstanceManager() override;

  // These run the manager's `Init` first, which does its work only once.
  static seafront::TollStationManager& TollStationManager();
  static seafront::HotelManager& HotelManager();
  static seafront::MarketingManager& MarketingManager();
  static seafront::PlaneManager& PlaneManager();
  static seafront::FastThroughManager& FastThroughManager();
  static seafront::ShipManager& ShipManager();
  static seafront::VIPPublicizeManager& VIPPublicizeManager();
  static seafront::ToyManager& ToyManager();
  static seafront::ToyRewardManager& ToyRewardManager();
  static seafront::ChallengeManager& ChallengeManager();
  static seafront::CarManager& CarManager();
  static seafront::BuildingSpeedUpManager& BuildingSpeedUpManager();
  static seafront::GuideManager& GuideManager();
  static seafront::ToyFreeRewardManager& ToyFreeRewardManager();
  static seafront::NewToyRewardManager& NewToyRewardManager();
  static seafront::ToyLimitTimeManager& ToyLimitTimeManager();
  static seafront::CardBoxManager& CardBoxManager();

  // These need none.
  static seafront::CityManager& CityManager();
  static seafront::BuildingManager& BuildingManager();
  static seafront::ToyEffectManager& ToyEffectManager();
  static seafront::PeopleManager& PeopleManager();
  static seafront::VendingMachineManager& VendingMachineManager();
  static seafront::ShopManager& ShopManager();
  static seafront::ContactUsManager& ContactUsManager();
  static seafront::ResetManager& ResetManager();

 private:
  struct ManagerContainer;

  static ManagerContainer& Managers() { return *Instance().curManagerContainer; }

  std::unique_ptr<ManagerContainer> curManagerContainer;
};

}  // namespace seafront
