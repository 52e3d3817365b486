/*
 * Connects taps on the map to windows, and keeps the two helicopter colliders in step with
 * PlaneManager. Handlers are attached once at awake; messages afterwards only change whether the
 * helicopter can be tapped, or clear the vending machines on a reset.
 */
#include "city/map/widgets/BuildClickComponent.h"

#include "city/helicopter/PlaneManager.h"
#include "city/vending/VendingMachineManager.h"
#include "core/base/InstanceManager.h"
#include "platform/templates/Fields.h"
#include "screens/tutorial/GuideManager.h"
#include "services/offers/WatchVideoType.h"
#include "ui/windows/BaseWindowContextData.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {

void BuildClickComponent::Bind(Fields& fields) {
  fields.Required("_HotelBtn", hotelBtn);
  fields.Required("_TollStationBtn", tollStationBtn);
  fields.Required("_PlaneBtnCollider", planeBtnCollider);
  fields.Required("_PlaneBubbleCollider", planeBubbleCollider);
}

std::vector<MessageName> BuildClickComponent::AddMessage() {
  return {MessageName::PlaneClickStateChangeAction, MessageName::ResetAction};
}

void BuildClickComponent::HandleMessage(const MessageBody& body) {
  if (body.name == MessageName::ResetAction) return InstanceManager::VendingMachineManager().Clear();
  // The state is asked of the manager, not taken from the message.
  SetPlaneClickable(InstanceManager::PlaneManager().IsEnableClick());
}

void BuildClickComponent::InitView() {
  hotelBtn->OnClick([] { OpenFacility(WindowID::HotelView); });
  tollStationBtn->OnClick([] { OpenFacility(WindowID::TollStationView); });
  // Collider and bubble share one handler, so a tap on either has the same effect.
  planeBtnCollider->Object().OnClick(OnPlaneBtnClick);
  planeBubbleCollider->Object().OnClick(OnPlaneBtnClick);
  // The helicopter starts out untappable until a state message arrives.
  SetPlaneClickable(false);
}

void BuildClickComponent::SetPlaneClickable(bool clickable) {
  planeBtnCollider->SetEnabled(clickable);
  planeBubbleCollider->SetEnabled(clickable);
}

void BuildClickComponent::OpenFacility(WindowID window) {
  // Hotel and toll station taps are ignored until the guide is complete.
  if (InstanceManager::GuideManager().IsGuideComplete()) GameUIUtils::ShowWindow(window);
}

// There is no guide check here; only the enabled colliders decide whether this runs.
void BuildClickComponent::OnPlaneBtnClick() {
  GameUIUtils::ShowWindow(WindowID::WatchVideoView, ContextWith(WatchVideoType::Plane));
  InstanceManager::PlaneManager().OnPlaneClick();
}

}  // namespace seafront
