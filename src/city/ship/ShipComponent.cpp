/*
 * Moves the cruise ship between the open sea and the pier and shows the look that fits each leg.
 * ShipManager decides when a ship comes; this component answers its messages and reports back
 * through ShipArrived, DisembarkPeople and ShipArriveAtOriginPoint. A normal trip goes from IDLE
 * to COMING, then CANCLICK if the ship waits at the pier, then LEFT and back to IDLE. The last
 * report matters most, since the manager's countdowns stand still until it comes.
 */
#include "city/ship/ShipComponent.h"

#include "city/Glide.h"
#include "city/ship/ShipManager.h"
#include "core/base/InstanceManager.h"
#include "platform/input/Collider.h"
#include "screens/tutorial/GuideManager.h"
#include "services/offers/WatchVideoType.h"
#include "ui/sound/SoundManager.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

constexpr float kShipSpeed = 410;
constexpr float kWhistleVolume = 0.5F;

}  // namespace

void ShipComponent::Bind(Fields& fields) {
  fields.Required("_TweenPosition", tweenPosition);
  fields.Required("_ComeGo", comeGo);
  fields.Required("_LeaveGo", leaveGo);
  fields.Required("_RemainGo", remainGo);
  fields.Required("_ShipBtn", shipBtn);
  fields.Required("_BubbleGo", bubbleGo);
  fields.Optional("PathVector", pathVector);
  // OpenSea and Pier index the list with no check of their own, so a path of any other length is
  // refused here.
  if (pathVector.size() != 2) fields.Fail("PathVector needs two points");
}

void ShipComponent::OnComponentInit() {
  ChangeState(SelfState::IDLE);
  Object().SetPosition(OpenSea());
  shipBtn->OnClick(ClickShipBtn);
  bubbleGo->OnClick(ClickShipBtn);
  // The first ship sails now if the guide is already done; otherwise GuideComplete6 sends it off.
  if (InstanceManager::ShipManager().IsStartGameAuto() && InstanceManager::GuideManager().IsGuideComplete()) {
    ComeAnimation();
  }
}

std::vector<MessageName> ShipComponent::AddMessage() {
  return {MessageName::ShipAnimationChangeAction, MessageName::ShipPepoleStateAction, MessageName::ResetAction,
          MessageName::GuideComplete6};
}

void ShipComponent::HandleMessage(const MessageBody& body) {
  switch (body.name) {
    case MessageName::ShipAnimationChangeAction: OnStageChanged(); break;
    case MessageName::ShipPepoleStateAction: OnVisitorsState(body.Get<bool>(0)); break;
    case MessageName::ResetAction: Reset(); break;
    case MessageName::GuideComplete6:
      if (InstanceManager::ShipManager().IsStartGameAuto()) ComeAnimation();
      break;
    default: break;
  }
}

// Sets all the looks from the state, so IDLE hides every one of them and nothing stays on from the
// state before.
void ShipComponent::ChangeState(SelfState state) {
  curState = state;
  for (const Ref<Node>& look : {bubbleGo, shipBtn, remainGo}) look->SetActive(state == SelfState::CANCLICK);
  comeGo->SetActive(state == SelfState::COMING);
  leaveGo->SetActive(state == SelfState::LEFT);
}

void ShipComponent::SetTappable(bool tappable) {
  shipBtn->Get<Collider>().SetEnabled(tappable);
  bubbleGo->Get<Collider>().SetEnabled(tappable);
}

void ShipComponent::ClickShipBtn() {
  GameUIUtils::ShowWindow(WindowID::WatchVideoView, ContextWith(WatchVideoType::Cruise));
}

void ShipComponent::OnStageChanged() {
  // A ship that is under way or at the pier takes no new orders. This also lets the manager
  // announce its later stages without starting a second trip.
  if (curState != SelfState::IDLE) return;
  const ShipManager::Stage stage = InstanceManager::ShipManager().ShipStage();
  if (stage == ShipManager::ReadyToCall || stage == ShipManager::CallToDisembark) SetTappable(false);
  if (stage == ShipManager::AutoCome || stage == ShipManager::CallToDisembark) ComeAnimation();
}

void ShipComponent::ComeAnimation() {
  ChangeState(SelfState::COMING);
  SoundManager::Instance().PlayOneShot(AudioClipType::Whistle, kWhistleVolume, false);
  Move(OpenSea(), Pier(), [this] { OnArrived(); });
}

// A called ship gets false from ShipArrived and unloads at once, still in its COMING look. A timed
// ship becomes tappable and waits. The first ship of a run takes both steps: it is shown at the
// pier and then unloads without a tap.
void ShipComponent::OnArrived() {
  ShipManager& manager = InstanceManager::ShipManager();
  if (manager.ShipArrived()) {
    ChangeState(SelfState::CANCLICK);
    SetTappable(true);
    if (!manager.IsStartGameAuto()) return;
  }
  manager.DisembarkPeople();
}

// With true the visitors are walking off and the ship stays at the pier, keeping its state, so
// OnStageChanged still ignores new stages. With false it sails away.
void ShipComponent::OnVisitorsState(bool walkingOff) {
  SetTappable(false);
  remainGo->SetActive(false);
  if (walkingOff) return bubbleGo->SetActive(false);
  ChangeState(SelfState::LEFT);
  Move(Pier(), OpenSea(), [this] {
    // Back to IDLE before the manager hears of it, so that a stage announced from then on finds a
    // ship ready to sail.
    ChangeState(SelfState::IDLE);
    InstanceManager::ShipManager().ShipArriveAtOriginPoint();
  });
}

void ShipComponent::Move(Vec2 start, Vec2 end, std::function<void()> arrived) {
  Object().SetActive(true);
  Glide(*tweenPosition, start, end, kShipSpeed, std::move(arrived));
}

void ShipComponent::Reset() {
  // The tween goes off before the ship is put back, so that a glide under way does not carry it
  // on. Move makes the object active again for the next trip.
  tweenPosition->SetEnabled(false);
  Object().SetActive(false);
  Object().SetPosition(OpenSea());
  ChangeState(SelfState::IDLE);
}

}  // namespace seafront
