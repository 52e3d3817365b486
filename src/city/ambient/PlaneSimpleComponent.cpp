/*
 * Flies a plane in, parks it and flies it out again on two repeating timers. Both the start of the
 * component and a stage change of the stock exchange lead to StartWhenDue, which decides whether
 * the timers may run. A reset stops them and hides the plane until the next stage change that
 * qualifies.
 */
#include "city/ambient/PlaneSimpleComponent.h"

#include "city/buildings/BuildingManager.h"
#include "core/base/BuildingType.h"
#include "core/base/InstanceManager.h"
#include "platform/templates/Fields.h"

namespace seafront {
namespace {

constexpr int kLastStageWithoutPlane = 15;
constexpr float kFlightInterval = 30;
constexpr float kFirstArrival = 2;
constexpr float kFirstDeparture = 18;
constexpr float kArrivalSeconds = 6;
constexpr float kDepartureSeconds = 12;
constexpr float kParkingSeconds = 0.5F;

}  // namespace

void PlaneSimpleComponent::Bind(Fields& fields) {
  fields.Required("_TweenPosition", tweenPosition);
  fields.Required("_StaticLook", staticLook);
  fields.Required("_MovingLook", movingLook);
  fields.Optional("PathVector", pathVector);
}

void PlaneSimpleComponent::OnComponentInit() {
  Object().SetPosition(pathVector.at(0));
  staticLook->SetActive(false);
  movingLook->SetActive(false);
  StartWhenDue();
}

std::vector<MessageName> PlaneSimpleComponent::AddMessage() {
  return {MessageName::BuildingChangePotAction, MessageName::ResetAction};
}

void PlaneSimpleComponent::HandleMessage(const MessageBody& body) {
  if (body.name == MessageName::ResetAction) return Stop();
  if (body.Get<BuildingType>(0) == BuildingType::StockExchange) StartWhenDue();
}

void PlaneSimpleComponent::StartWhenDue() {
  const auto* stage = InstanceManager::BuildingManager().GetBuildingChangeConfig(BuildingType::StockExchange, 1);
  // Stage index 15 still holds the plane back and 16 lets it fly. The flag keeps a later stage
  // change from adding a second pair of timers.
  if ((stage != nullptr && stage->PotIndex <= kLastStageWithoutPlane) || isPlalying) return;
  isPlalying = true;
  // Arrival runs from second 2 to 8 and departure from 18 to 30, so the plane is gone before the
  // next arrival at 32.
  Repeat(kFirstArrival, kFlightInterval, [this] { Fly(pathVector.at(0), {0, 0}, kArrivalSeconds); });
  Repeat(kFirstDeparture, kFlightInterval, [this] { Fly({0, 0}, pathVector.at(1), kDepartureSeconds); });
}

void PlaneSimpleComponent::Stop() {
  CancelCalls();
  // Without this StartWhenDue would refuse to start again.
  isPlalying = false;
  Object().SetActive(false);
  Object().SetPosition(pathVector.at(0));
}

void PlaneSimpleComponent::Fly(Vec2 from, Vec2 to, float seconds) {
  Object().SetActive(true);
  ShowLook(true);
  tweenPosition->SetOnFinished([this] { Delay(kParkingSeconds, [this] { ShowLook(false); }); });
  tweenPosition->Run(from, to, seconds);
}

void PlaneSimpleComponent::ShowLook(bool isFlying) {
  movingLook->SetActive(isFlying);
  staticLook->SetActive(!isFlying);
}

}  // namespace seafront
