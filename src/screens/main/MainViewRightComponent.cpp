/*
 * Shows and hides the offer buttons of the right column as the ship and the building speed-up
 * change. Each handler compares the manager's state with functionTypeList, then appends or
 * withdraws its offer. The list's order decides the slots, so every change to it is followed by
 * UpdateFunctionPosition. A newly appended offer slides in from the right and then plays its scale
 * tween.
 */
#include "screens/main/MainViewRightComponent.h"

#include <fmt/format.h>

#include "city/helicopter/PlaneManager.h"
#include "city/ship/ShipManager.h"
#include "core/base/InstanceManager.h"
#include "features/buffs/BuildingSpeedUpManager.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Lists.h"
#include "platform/widgets/Sprite.h"
#include "screens/main/WindowOpener.h"
#include "services/offers/WatchVideoType.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

constexpr float kOfferSlideSeconds = 0.5F;
constexpr float kSpeedUpOfferVolume = 0.7F;

// These offers share one window, and the type in the context tells it which offer was pressed.
auto OfferOpener(WatchVideoType type) { return WindowOpener(WindowID::WatchVideoView, ContextWith(type)); }

}  // namespace

void MainViewRightComponent::Bind(Fields& fields) {
  using enum FunctionType;
  // Three fields per offer are looked up under names built from NameOf, so the template's field
  // names must agree with what it returns.
  for (const FunctionType type : {SpeedUp, Cruise, PassQuickly, Plane}) {
    Offer& offer = OfferOf(type);
    fields.Required(fmt::format("_{}Btn", NameOf(type)), offer.button);
    fields.Required(fmt::format("_{}TweenScale", NameOf(type)), offer.pop);
    fields.Required(fmt::format("_{}TweenPosition", NameOf(type)), offer.slide);
  }
}

void MainViewRightComponent::OnComponentInit() {
  using enum FunctionType;
  OfferOf(SpeedUp).button->OnClick(OfferOpener(WatchVideoType::SpeedUp));
  OfferOf(Cruise).button->OnClick(OfferOpener(WatchVideoType::Cruise));
  OfferOf(Plane).button->OnClick(OfferOpener(WatchVideoType::Plane));
  OfferOf(PassQuickly).button->OnClick(WindowOpener(WindowID::TollStationView));

  OfferOf(PassQuickly).Holder().SetActive(false);
  OfferOf(Cruise).Holder().SetActive(InstanceManager::ShipManager().ShouldDisplay());
  OfferOf(SpeedUp).Holder().SetActive(InstanceManager::BuildingSpeedUpManager().IsShowEntrance());
  OfferOf(Plane).Holder().SetActive(InstanceManager::PlaneManager().IsNeedShowPlane());
}

std::vector<MessageName> MainViewRightComponent::AddMessage() {
  return {MessageName::BuildingSpeedUpStateChangeAction, MessageName::ShipAnimationChangeAction};
}

void MainViewRightComponent::HandleMessage(const MessageBody& body) {
  if (body.name == MessageName::ShipAnimationChangeAction) {
    FollowShip();
  } else {
    // Only two messages are registered, so this branch means the speed-up. A third one added to
    // AddMessage would need its own test here.
    FollowSpeedUp();
  }
}

void MainViewRightComponent::FollowShip() {
  const auto& ship = InstanceManager::ShipManager();
  if (!ship.IsStarted() || !ship.ShouldDisplay()) {
    Withdraw(FunctionType::Cruise);
    return;
  }
  // The sprite to change sits on the button's first child. It is set before Append, so the button
  // slides in with the right icon; a stage other than these two leaves the sprite as it was.
  auto& icon = OfferOf(FunctionType::Cruise).button->Children().at(0)->Get<Sprite>();
  if (ship.ShipStage() == ShipManager::ReadyToCall) icon.SetSpriteName("icon_call_cruise");
  if (ship.ShipStage() == ShipManager::ReadyToDisembark) icon.SetSpriteName("icon_cruise");
  if (!IsListed(FunctionType::Cruise)) Append(FunctionType::Cruise);
}

void MainViewRightComponent::FollowSpeedUp() {
  const bool offered = InstanceManager::BuildingSpeedUpManager().IsShowEntrance();
  // Nothing to do when the list already agrees. This keeps the offer from being listed twice and
  // the sound from repeating on each message.
  if (offered == IsListed(FunctionType::SpeedUp)) return;
  if (offered) {
    Append(FunctionType::SpeedUp);
    SoundManager::Instance().PlayOneShot(AudioClipType::WorkSpeedUp, kSpeedUpOfferVolume);
  } else {
    Withdraw(FunctionType::SpeedUp);
  }
}

bool MainViewRightComponent::IsListed(FunctionType type) const { return Contains(functionTypeList, type); }

// Callers check IsListed first, as a duplicate would take a second slot. With one offer listed,
// slot is 1, and the new button slides from (300, -160) to (50, -160).
void MainViewRightComponent::Append(FunctionType type) {
  const size_t slot = functionTypeList.size();
  functionTypeList.push_back(type);
  UpdateFunctionPosition();
  OfferOf(type).Holder().SetActive(true);
  StartPositionAnimation(type, targetPosition.at(slot), originPosition.at(slot));
}

// Safe to repeat, since erasing an absent type changes nothing. With Cruise and SpeedUp listed,
// withdrawing Cruise moves SpeedUp from (50, -160) up to (50, 0).
void MainViewRightComponent::Withdraw(FunctionType type) {
  OfferOf(type).Holder().SetActive(false);
  std::erase(functionTypeList, type);
  UpdateFunctionPosition();
}

void MainViewRightComponent::UpdateFunctionPosition() {
  for (size_t slot = 0; slot < functionTypeList.size(); ++slot) {
    const Offer& offer = OfferOf(functionTypeList[slot]);
    offer.Holder().SetPosition(originPosition.at(slot));
    // A button that is still sliding in must land in its new slot, or the next one would land on top of it.
    offer.slide->from = targetPosition.at(slot);
    offer.slide->to = originPosition.at(slot);
  }
}

void MainViewRightComponent::StartPositionAnimation(FunctionType type, Vec2 from, Vec2 to) {
  const Offer& offer = OfferOf(type);
  // The listener holds its own copy of the pop reference, because the local offer is gone by the
  // time the slide ends.
  offer.slide->SetOnFinished([pop = offer.pop] { pop->Restart(); });
  offer.slide->Run(from, to, kOfferSlideSeconds);
}

}  // namespace seafront
