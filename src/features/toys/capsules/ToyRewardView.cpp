/*
 * Runs the reveal as a chain in which each finished step starts the next: opening animation,
 * rattle, leaving animation, ball drop, fade, count-up. A tap then pays the first capsule, removes
 * it, and either shows the next one or closes the window. Each capsule holds its reward from the
 * moment the window opens, so whatever has not been tapped is paid when the window is destroyed.
 */
#include "features/toys/capsules/ToyRewardView.h"

#include <utility>

#include "core/base/InstanceManager.h"
#include "features/toys/ToyManager.h"
#include "features/toys/ToyTypes.h"
#include "features/toys/ToyWindowContexts.h"
#include "platform/animation/Tween.h"
#include "platform/base/Format.h"
#include "platform/templates/Fields.h"
#include "ui/sound/SoundManager.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

constexpr float kEmptyCloseDelay = 0.01F;
constexpr float kCardFadeFrom = 0.5F;
constexpr float kCardFadeSeconds = 0.5F;

/// Commits all that was drawn for the toy, however much of it the card has counted in by then.
PendingReward HoldCopies(BaseToySaveModel& toy) {
  // The total is fixed now, because the card later moves copies from waiting to held. With 10 held
  // and 4 waiting it is 14; if the card has brought the record to 13 by the time of payment, 1
  // copy is left to commit, and at 14 none.
  return PendingReward([toy = &toy, total = toy.TotalHadNums + toy.WaitUseNums] {
    toy->WaitUseNums = total - toy->TotalHadNums;
    InstanceManager::ToyManager().FireReward(toy);
  });
}

// Legend capsules are yellow and special ones pink; any other rarity falls through to blue.
const char* CapsuleColor(int rarity) {
  if (rarity == static_cast<int>(ToyRarityType::Legent_Rarity)) return "yellow";
  return rarity == static_cast<int>(ToyRarityType::Special_Rarity) ? "pink" : "blue";
}

}  // namespace

void ToyRewardView::Bind(Fields& fields) {
  fields.Required("_Animation", animation);
  fields.Required("_BgGo", bgGo);
  fields.Required("_VipContent", vipContent);
  fields.Required("_RealContent", realContent);
  fields.Required("_BallContent", ballContent);
  fields.Required("ToyRewardContentComponent", card);
  fields.Required("ToyRewardAniListenerComponent", machine);
  fields.Required("_BallIconFull", ballIconFull);
  fields.Required("_BallIconHalfOfColor", ballIconHalfOfColor);
  fields.Required("_BallIconHalfOfWhite", ballIconHalfOfWhite);
  fields.Required("_CloudPS", cloud);
  fields.Method("VipAnimationFinishCallback", [this] { VipAnimationFinishCallback(); });
  fields.Method("VipLeaveAnimationFinishCallback", [this] { VipLeaveAnimationFinishCallback(); });
  fields.Method("VipBallAnimationFinishCallback", [this] { VipBallAnimationFinishCallback(); });
}

void ToyRewardView::OnShowWindow(const WindowContext& context) {
  const auto& draw = ContextAs<ToyRewardBaseContextData>(context);
  machine->SetToyRewardView(*this, draw.toyLotteryType);
  ballContent->SetActive(false);
  ToyManager& collection = InstanceManager::ToyManager();
  for (const auto& [rarity, toys] : draw.ToyRewardDic) {
    for (BaseToySaveModel* toy : toys) {
      // HoldCopies has to see the record before the card counts anything in, or its total would
      // rest on a changed `WaitUseNums`.
      capsules.push_back({toy, HoldCopies(*toy)});
      if (!collection.HasItBeenObtained(toy->ToyId)) collection.UpdateNewGetToyIdList(true, toy->ToyId);
    }
  }
  // An empty draw has no first capsule to show, so neither the tap handler nor the animation is
  // started and the window closes after a brief delay.
  if (capsules.empty()) {
    Delay(kEmptyCloseDelay, CloseView);
    return;
  }
  bgGo->OnClick([this] { OnClickBg(); });
  PlayStartAnimation();
}

void ToyRewardView::OnDestroyWindow() {
  WindowBase::OnDestroyWindow();
  // The count must be stopped before payment, since the card's routine writes to the same record
  // that Pay commits.
  card->StopAllRoutines();
  for (Capsule& capsule : capsules) capsule.copies.Pay();
}

void ToyRewardView::PlayStartAnimation() { animation->Play("VIPToyAnimation"); }

void ToyRewardView::VipAnimationFinishCallback() { machine->StartShanke(); }

void ToyRewardView::LeaveAnimation() { animation->Play("VIPToyLeaveAnimation"); }

// Entered from the leaving animation for the first capsule and directly from OnClickBg for each
// later one. It needs at least one capsule, as `at(0)` throws otherwise. The card is filled while
// hidden and appears only after the ball has dropped.
void ToyRewardView::VipLeaveAnimationFinishCallback() {
  BaseToySaveModel& toy = *capsules.at(0).toy;
  realContent->SetActive(false);
  card->SetData(toy);
  SetBallSprite(toy);
  vipContent->SetActive(false);
  ballContent->SetActive(true);
  animation->Play("VIPToyBallDownAnimation");
}

void ToyRewardView::VipBallAnimationFinishCallback() {
  SoundManager::Instance().PlayOneShot(AudioClipType::GetToy);
  realContent->SetActive(true);
  cloud->Object().SetActive(true);
  cloud->Play();
  auto& fade = realContent->Get<TweenAlpha>();
  // Counting starts and taps are accepted only once the card has faded in, so a tap during the
  // drop or the fade does nothing.
  fade.SetOnFinished([this] {
    card->StartLevelUp();
    isEnableClick = true;
  });
  fade.Run(kCardFadeFrom, 1, kCardFadeSeconds);
}

void ToyRewardView::SetBallSprite(const BaseToySaveModel& toy) {
  const char* color = CapsuleColor(toy.Row().ToyRarityType);
  ballIconFull->SetSpriteName(Format("{0}_ball_icon", color));
  ballIconHalfOfColor->SetSpriteName(Format("{0}_half_icon", color));
  ballIconHalfOfWhite->SetSpriteName("white_half_icon");
}

void ToyRewardView::OnClickBg() {
  // Clears the flag as it tests it, so a quick second tap cannot pay and remove the next capsule
  // before its card has been shown.
  if (!std::exchange(isEnableClick, false)) return;
  card->StopAllRoutines();
  // A tap may interrupt the count; Pay commits what the card had not reached. It must come before
  // the pop, which destroys the capsule together with its reward.
  capsules.front().copies.Pay();
  capsules.pop_front();
  capsules.empty() ? CloseView() : VipLeaveAnimationFinishCallback();
}

void ToyRewardView::CloseView() { GameUIUtils::CloseWindow(WindowID::ToyRewardView); }

}  // namespace seafront
