/*
 * Plays the helicopter's visit as a chain of glides between four waypoints, each glide starting
 * the next stage when it arrives. `PlaneManager` owns the state and sends one message for both
 * arrival and departure; its flag tells which is meant. In return this component reports when the
 * hover begins and when the far end is reached.
 */
#include "city/helicopter/PlaneComponent.h"

#include "city/Glide.h"
#include "city/helicopter/PlaneManager.h"
#include "core/base/InstanceManager.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

constexpr float kFlightSpeed = 1230;
// 1230 / 6 = 205, so the default climb of 199 units takes as long as 1194 units of flight.
constexpr float kLiftSpeed = kFlightSpeed / 6;
constexpr float kRotorVolume = 0.7F;
constexpr float kSettleTime = 0.5F;
constexpr float kPauseAfterLift = 0.01F;

}  // namespace

void PlaneComponent::Bind(Fields& fields) {
  fields.Required("_TweenPosition", tweenPosition);
  fields.Required("_StaticGo", staticGo);
  fields.Required("_MovingGo", movingGo);
  fields.Required("_ParticleSystemGo", particleSystemGo);
  fields.Required("_BubbloeGo", bubbloeGo);
  fields.Required("_BubbleIcon", bubbleIcon);
  fields.Optional("PathVector", pathVector);
  // `Move` indexes the path by waypoint without a check, so a template's list must have exactly
  // four entries.
  if (pathVector.size() != kWaypointCount) fields.Fail("PathVector needs four points");
}

void PlaneComponent::OnComponentInit() {
  InstanceManager::PlaneManager();
  Object().SetPosition(pathVector[kFarStart]);
  staticGo->SetActive(false);
  movingGo->SetActive(false);
  ShowGift(false);
}

std::vector<MessageName> PlaneComponent::AddMessage() {
  return {MessageName::PlaneAnimationStateChangeAction, MessageName::ResetAction};
}

void PlaneComponent::HandleMessage(const MessageBody& body) {
  CancelCalls();  // Whatever the last flight still had to do is overtaken.
  if (body.name == MessageName::ResetAction) return Reset();
  // The flag is read now, so the manager has to change it before it sends the message.
  InstanceManager::PlaneManager().IsNeedShowPlane() ? FlyIn() : Leave();
}

void PlaneComponent::FlyIn() {
  SoundManager::Instance().StartRepeatShot(AudioClipType::Helicopter, RepeatAudioSourceType::Helicopter, kRotorVolume);
  ShowLook(true);
  Move(kFarStart, kHover, kFlightSpeed, [this] { Hover(); });
}

void PlaneComponent::Hover() {
  PlaneManager& manager = InstanceManager::PlaneManager();
  // The call draws a new gift, so it is made once per visit. It must also precede `PlaneCome`,
  // which enables the click on that gift.
  bubbleIcon->SetSpriteName(manager.GetPlaneRewardType() == ItemType::Cash ? "cash_box_1" : "goldbrick_2");
  ShowGift(true);
  // A departure within this half second cancels the call, which would otherwise show the hovering
  // look during the lift.
  Delay(kSettleTime, [this] { StaticAction(); });
  manager.PlaneCome();
}

void PlaneComponent::Leave() {
  Move(kHover, kLifted, kLiftSpeed, [this] { Delay(kPauseAfterLift, [this] { FlyAway(); }); });
  ShowGift(false);
  ShowLook(true);
}

void PlaneComponent::FlyAway() {
  Move(kLifted, kFarEnd, kFlightSpeed, [this] {
    StaticAction();
    // After an accepted gift the manager holds back the next visit until this report.
    InstanceManager::PlaneManager().ShipArriveOriginPoint();
  });
}

void PlaneComponent::StaticAction() {
  SoundManager::Instance().StopRepeatShot(RepeatAudioSourceType::Helicopter);
  ShowLook(false);
}

void PlaneComponent::ShowLook(bool flying) {
  staticGo->SetActive(!flying);
  movingGo->SetActive(flying);
}

void PlaneComponent::ShowGift(bool shown) {
  bubbloeGo->SetActive(shown);
  particleSystemGo->SetActive(shown);
}

void PlaneComponent::Move(Waypoint start, Waypoint end, float speed, std::function<void()> arrived) {
  // `Reset` deactivates the object, so a new flight has to wake it first.
  Object().SetActive(true);
  Glide(*tweenPosition, pathVector[start], pathVector[end], speed, std::move(arrived));
}

void PlaneComponent::Reset() {
  // Stops a glide under way, which could otherwise carry the object off the starting point set
  // below.
  tweenPosition->SetEnabled(false);
  StaticAction();
  ShowGift(false);
  Object().SetActive(false);
  Object().SetPosition(pathVector[kFarStart]);
}

}  // namespace seafront
