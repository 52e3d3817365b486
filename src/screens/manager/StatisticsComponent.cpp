/*
 * Fills the statistics panel and lists one row per unlocked building. InitView draws everything
 * once; after that OnComponentFixedUpdate repeats only UpdateState, for the parking, queue and
 * hotel figures. A message redraws the total building income by itself. The row list is built once
 * and is not refreshed.
 */
#include "screens/manager/StatisticsComponent.h"

#include <algorithm>

#include "city/buildings/BuildingManager.h"
#include "city/hotel/HotelManager.h"
#include "city/toll/TollStationManager.h"
#include "city/traffic/CarManager.h"
#include "core/base/InstanceManager.h"
#include "core/time/GameTimeManager.h"
#include "core/time/TimeUtils.h"
#include "platform/base/Format.h"
#include "platform/templates/Fields.h"
#include "platform/templates/StyleColor.h"
#include "screens/manager/StatisticsItem.h"
#include "ui/adaptation/AdapterUtils.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/localization/UILocalizeKey.h"
#include "ui/resources/ResourceConst.h"
#include "ui/resources/ResourcePool.h"

namespace seafront {

namespace {

/// Green, orange or red, by the share of the toll lanes' places that is taken.
Color QueueLoadColor(float load) {
  // Each bound belongs to the lower band. With 9 cars waiting for 30 places the load is 0.3, which
  // gives loadBusy.
  return StyleColor(load <= 0.2F ? "loadLow" : load <= 0.4F ? "loadBusy" : "loadJammed");
}

void ShowPerMinute(const Ref<Label>& label, const auto& figure) {
  SetUILocalize(label, UILocalizeKey::INCOME_INFO, figure);
}

}  // namespace

void StatisticsComponent::Bind(Fields& fields) {
  fields.Required("_BuildingIncome", buildingIncome);
  fields.Required("_TicketsIncome", ticketsIncome);
  fields.Required("_ParkingIncome", parkingIncome);
  fields.Required("_PassengerFlow", passengerFlow);
  fields.Required("_TotalSeats", totalSeats);
  fields.Required("_TotalQueue", totalQueue);
  fields.Required("_TotalQueueItem", totalQueueItem);
  fields.Required("_HotelRooms", hotelRooms);
  fields.Required("_HotelRoomsTipGo", hotelRoomsTipGo);
  fields.Required("_Grid", grid);
  fields.Required("_ScrollView", scrollView);
  fields.Required("_DargScrollView", dargScrollView);
}

void StatisticsComponent::OnComponentInit() {
  AdapterUtils::AdaptScrollView(*scrollView, *dargScrollView, true);
  InitView();
}

void StatisticsComponent::OnComponentFixedUpdate() {
  // Compares clock seconds rather than counting steps: after an update at second 100, the next
  // comes at 105.
  if (GameTimeManager::Instance().CurrentUtcSeconds() - laseUpdateTime >= FIX_UPDATE_TIME) UpdateState();
}

void StatisticsComponent::InitView() {
  ShowBuildingIncome();
  totalSeats->SetText(FormatValue(InstanceManager::BuildingManager().GetAllSeats()));
  ShowPerMinute(ticketsIncome, InstanceManager::TollStationManager().GetProfitForMinutes());
  ShowPerMinute(passengerFlow, InstanceManager::HotelManager().GetVistorCountPerMinutes());
  UpdateState();
  ListBuildings();
}

// Shared by InitView and the message handler, so it touches the total only; the rows keep the
// figures they were made with.
void StatisticsComponent::ShowBuildingIncome() {
  ShowPerMinute(buildingIncome, InstanceManager::BuildingManager().GetAllBuildingIncome(TimeUtils::Minute_To_Second));
}

// Only adds rows and clears none, so a second call would list each building twice.
void StatisticsComponent::ListBuildings() {
  const auto& buildings = InstanceManager::BuildingManager();
  const auto ids = buildings.UnlockBuildingIdList();
  // True when the other building earns strictly more. Equal incomes count as neither less nor
  // more, so on a tie the building earlier in the list is picked.
  const auto earnsLess = [&buildings](int id, int other) {
    return buildings.GetBuildingIncome(static_cast<BuildingType>(other), TimeUtils::Minute_To_Second)
        .IsBiggerAndNotEquals(buildings.GetBuildingIncome(static_cast<BuildingType>(id), TimeUtils::Minute_To_Second));
  };
  // A lone building would be both least and best, so it gets neither mark.
  const bool compares = ids.size() > 1;
  // These iterators point into the local list of ids. With no buildings both are the end iterator,
  // but the loop then never runs, so they are not dereferenced.
  const auto least = std::ranges::min_element(ids, earnsLess);
  const auto best = std::ranges::max_element(ids, earnsLess);
  for (const int id : ids) {
    ResourcePool::CreateItem(ResourceConst::STATISTICS_ITEM, grid->Object())
        .Get<StatisticsItem>()
        .UpdateItem(buildings, static_cast<BuildingType>(id), compares && id == *least, compares && id == *best);
  }
  // Comes after the loop so that the layout takes in all the new rows.
  grid->Reposition();
}

void StatisticsComponent::UpdateState() {
  // Stamped on each call, including the one from InitView, so the next interval counts from here.
  laseUpdateTime = GameTimeManager::Instance().CurrentUtcSeconds();
  const auto& hotel = InstanceManager::HotelManager();
  const auto& toll = InstanceManager::TollStationManager();
  const int waiting = InstanceManager::CarManager().GetTotalQueueNums();
  ShowPerMinute(parkingIncome, hotel.GetProfitPerMinutes());
  totalQueue->SetText(FormatValue(waiting));
  // Both sides become float before dividing, as whole numbers would drop the fraction the colour
  // depends on. The places are those of one toll point times the points built: 10 by 2 makes 20,
  // and 6 waiting gives 0.3.
  totalQueueItem->SetTint(QueueLoadColor(static_cast<float>(waiting) /
                                         static_cast<float>(toll.MaxWaitNumbersByClos * toll.BuiltPointNum())));
  hotelRooms->SetText(FormatValue(hotel.LaveRooms()));
  hotelRoomsTipGo->SetActive(hotel.IsShowRedNode());
}

}  // namespace seafront
