/*
 * Runs the toll-station window with its lane rows, fast-through row, summary and tutorial pointer.
 * Opening the window fills them all, and messages then refresh only some: a new lane redraws the
 * rows, station activity the summary and the pointer, and a cash change the pointer alone. The
 * window keeps no copy of the station's state but asks TollStationManager each time.
 */
#include "screens/toll/TollStationView.h"

#include "city/toll/TollStationManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "features/tasks/ChallengeManager.h"
#include "platform/templates/Fields.h"
#include "screens/toll/TollStationFastThroughItem.h"
#include "screens/toll/TollStationUpgradeItemView.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/localization/UILocalizeKey.h"
#include "ui/resources/ResourcesHelper.h"

namespace seafront {
namespace {

// The tutorial's last task is to build a second lane.
constexpr int kSecondLaneGuideStep = 9;
constexpr int kSecondLaneTask = 4;

// Positions count from 0, so the number of built lanes is also the index of the next one. With
// lanes 0 to 2 built, row 3 can be built if the station has a new point, and row 4 is locked.
// Without a new point, row 3 is locked too.
TollStationItemType FaceOfLane(int position) {
  const TollStationManager& station = InstanceManager::TollStationManager();
  if (station.PointHaveBuild(position)) return TollStationItemType::Builded;
  const bool isNext = position == station.BuiltPointNum() && station.IsHaveNewPoint();
  return isNext ? TollStationItemType::WaitBuild : TollStationItemType::Lock;
}

}  // namespace

void TollStationView::Bind(Fields& fields) {
  fields.Required("_CloseGo", closeGo);
  fields.Required("_CloseGo2", closeGo2);
  fields.Required("_CarPosiontNumUILabel", carPosiontNumUILabel);
  fields.Required("_VisitorsUILabel", visitorsUILabel);
  fields.Required("_FastThroughItem", fastThroughItem);
  fields.Required("_StationItems", stationItems);
  fields.Required("_GuideGo", guideGo);
}

void TollStationView::OnShowWindow(const WindowContext& /*context*/) {
  closeGo->OnClick(Closer());
  closeGo2->OnClick(Closer());
  fastThroughItem->UpdateItem();
  UpdateLanes();
  UpdateSummary();
  UpdateGuidePointer();
  MessageManager::Instance().SendMessage(MessageName::UpdateBuildingShowPostion, ResourcesHelper::TollStationId);
}

std::vector<MessageName> TollStationView::AddMessage() {
  return {MessageName::TollStationDoingAcion, MessageName::CreateTollStationPointAction, MessageName::CashChangeAction};
}

void TollStationView::HandleMessage(const MessageBody& body) {
  // Every row is redrawn, not just the new lane's, since building lane 3 can also turn row 4 from
  // locked to buildable.
  if (body.name == MessageName::CreateTollStationPointAction) return UpdateLanes();
  if (body.name == MessageName::TollStationDoingAcion) UpdateSummary();
  UpdateGuidePointer();
}

void TollStationView::UpdateLanes() {
  // A row's place in the bound list is its lane index, so the order of that list matters.
  for (int position = 0; position < std::ssize(stationItems); ++position) {
    stationItems[position]->UpdateItem(FaceOfLane(position), position);
  }
}

void TollStationView::UpdateSummary() {
  const TollStationManager& station = InstanceManager::TollStationManager();
  carPosiontNumUILabel->SetText(station.GetTicketAmount());
  SetUILocalize(visitorsUILabel, UILocalizeKey::TollStation_Charge_Desc, station.GetVisitors());
}

void TollStationView::UpdateGuidePointer() {
  // All three conditions must hold at once. The index is tested for equality because a follow-up
  // step counts as passed once it shows: 9 means that the step at index 8 has been started and the
  // one at index 9 has not.
  guideGo->SetActive(InstanceManager::TollStationManager().IsEnableCreateNewPoint() &&
                     CommonDataHandler::Instance().CurrentCompleteTriggleGuideIndex() == kSecondLaneGuideStep &&
                     !InstanceManager::ChallengeManager().HasFinishTaskById(kSecondLaneTask));
}

}  // namespace seafront
