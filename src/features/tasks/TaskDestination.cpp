/*
 * Takes the player to where a task can be done. GoToTask chooses by task type between opening a
 * window and sending a message that moves the camera. Building targets fall back in stages: the
 * building's window, then a look at the building, then the next block.
 */
#include "features/tasks/TaskDestination.h"

#include "city/buildings/BuildingManager.h"
#include "city/buildings/CityManager.h"
#include "city/map/Blocks.h"
#include "city/vending/VendingMachineManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "features/tasks/TaskType.h"
#include "ui/windows/GameUIUtils.h"
#include "ui/windows/ManagerWindowContextData.h"

namespace seafront::inline Challenge {

namespace {

constexpr int kShopBoxSection = 2;

void LookAtBuilding(int id) { MessageManager::Instance().SendMessage(MessageName::TaskMoveCameraToBuiling, id); }

void LookTowardsBlock(int cityId) {
  const int current = CommonDataHandler::Instance().CurrentCityId();
  // When a later block is wanted but the next is not on offer, the camera turns to the highest
  // building that can be unlocked.
  if (cityId > current && !Blocks::IsNextOnOffer())
    return LookAtBuilding(IdOf(InstanceManager::CityManager().GetCanUnlockBuildingMaxType()));
  // Looks one block ahead at most: from city 3, a target of 5 becomes 4, while a target of 2 stays
  // 2.
  MessageManager::Instance().SendMessage(MessageName::TaskMoveCameraToBlock, std::min(cityId, current + 1));
}

void LookTowardsBuilding(int id) {
  // Ids are compared by size, so this relies on building ids rising in unlocking order.
  if (id <= static_cast<int>(InstanceManager::CityManager().GetCanUnlockBuildingMaxType())) return LookAtBuilding(id);
  LookTowardsBlock(CommonDataHandler::Instance().CurrentCityId() + 1);
}

void OpenBuildingWindow(int id) {
  auto& buildings = InstanceManager::BuildingManager();
  if (!buildings.BuildingIsUnlock(static_cast<BuildingType>(id))) return LookTowardsBuilding(id);
  // The building is selected before its window is shown.
  buildings.ChangeBuilding(static_cast<BuildingType>(id));
  GameUIUtils::ShowWindow(WindowID::BuildingView);
}

Vec2 FirstFullVendingMachine() {
  const auto& places = VendingMachineManager::VendingMachinePosition;
  for (size_t i = 0; i < places.size(); ++i) {
    // Machines are numbered from 1 but places from 0, so places[0] belongs to machine 1.
    if (InstanceManager::VendingMachineManager().HaveReward(static_cast<int>(i) + 1)) return places[i];
  }
  // With no reward waiting, the first place serves, so the list must not be empty.
  return places.front();
}

}  // namespace

void GoToTask(const ChallengeConfigModel& row) {
  using enum TaskType;
  // There is no default: a type without a case leaves window and camera alone.
  switch (static_cast<TaskType>(row.ChallengeType)) {
    case BuildingUpLv:
    case BuildingSeatAdd:
    case UpBuildingWaitingCount: return OpenBuildingWindow(row.TargetBuildId);
    case FoodGetCount:
      return MessageManager::Instance().SendMessage(MessageName::TaskMoveCameraToVendingMachine,
                                                    FirstFullVendingMachine());
    case BuildingPeopleCount:
    case CreatBuilding: return LookTowardsBuilding(row.TargetBuildId);
    case BuyPlot: return LookTowardsBlock(row.ChallengeCityId);
    case HotelLvUpCount: return GameUIUtils::ShowWindow(WindowID::HotelView);
    case ADLvUpCount:
    case XingXiaoCount:
      return GameUIUtils::ShowWindow(WindowID::ManagerView, ManagerWindowContextData(ManagerPanelType::Market));
    case OpenBoxCount: return GameUIUtils::ShowWindow(WindowID::ShopView, ContextWith(kShopBoxSection));
    case EmployPeople:
    case UpCashier: return GameUIUtils::ShowWindow(WindowID::TollStationView);
  }
}

}  // namespace seafront::inline Challenge
