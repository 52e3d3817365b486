/*
 * Plays the tutorial by reading the screen and touching it through the Game harness.
 * FinishTutorial tests for the end, lets TouchWhatIsAsked make one touch at most, lets 30 frames
 * pass and begins again. No progress is kept between touches: each choice is read afresh from the
 * screen and the managers, so play can go on after a restart.
 */
#include "support/Newcomer.h"

#include "core/base/InstanceManager.h"
#include "features/tasks/ChallengeManager.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Error.h"
#include "screens/tutorial/GuideManager.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

constexpr int kFramesBetweenTouches = 30;
// 720 touches with 30 frames after each are 21600 frames, or 360 seconds at 60 frames a second.
constexpr int kMostTutorialTouches = 720;  // Six minutes.
constexpr int kMostMapDrags = 12;
constexpr float kNearTheMiddle = 220;
constexpr std::string_view kLitPrice = "[753A0B]";

}  // namespace

void Newcomer::HearGuideOut() {
  game.RunUntil([] { return Driver::IsShown("GuideView/Box"); });
  game.TapAt({});
  game.TapAt({});
}

void Newcomer::FinishTutorial(const std::function<void()>& watch) {
  for (int touches = 0; !IsTutorialOver(); ++touches) {
    if (touches == kMostTutorialTouches) {
      Raise("stranded at guide index {}, in {}", InstanceManager::GuideManager().CurrentGuideIndex(),
            NameOf(GameUIUtils::GetCurrentTopWindow()));
    }
    TouchWhatIsAsked();
    for (int frame = 0; frame < kFramesBetweenTouches; ++frame) {
      // Runs before the step, so when it restarts the game the step already belongs to the new
      // run.
      if (watch) watch();
      game.Step();
    }
  }
}

void Newcomer::TouchWhatIsAsked() {
  if (Driver::IsShown("GuideView")) return game.TapAt({});
  for (const char* button :
       {"CashShortageView/Close", "TaskItemView/Accept", "TaskItemView/Claim", "TaskItemView/Go"}) {
    // Asks for reach and not just for sight, because Tap throws on a covered button.
    if (Driver::CanTap(button)) return game.Tap(button);
  }
  for (const auto& [window, purchase] : kTutorialPurchases) {
    if (!Driver::IsShown(window)) continue;
    const std::string close = std::string(window) + "/Close";
    if (InstanceManager::ChallengeManager().GetCurDoingTasks().front().IsComplete()) {
      if (Driver::CanTap(close)) game.Tap(close);
      // While Close is out of reach the turn passes without a touch, and the next turn looks
      // again.
      return;
    }
    if (CanAfford(purchase)) game.Tap(purchase);
    return;
  }
  if (Driver::IsShown("TaskBar/Slot1") && Driver::CanTap("TaskBar/Slot1")) game.Tap("TaskBar/Slot1");
}

void Newcomer::PanTo(std::string_view path) {
  for (int drag = 0; drag < kMostMapDrags; ++drag) {
    const Vec2 offset = Driver::ScreenPositionOf(path);
    if (Distance(offset, {}) < kNearTheMiddle) return;
    // Drags against the offset by 0.4 of it, 400 units at most: an offset of (500, 0) gives (-200,
    // 0), while (1200, 0) would give -480 and is held to -400.
    game.DragAt({}, MoveTowards({}, -offset * 0.4F, 400));
    game.Wait(600ms);
    // A drag that moved the object by less than 10 units means that the map has reached its edge.
    if (Distance(offset, Driver::ScreenPositionOf(path)) < 10) return;
  }
}

bool Newcomer::CanAfford(const std::string& button) { return Driver::CanTap(button) && ShowsLitPrice(button); }

bool Newcomer::ShowsLitPrice(const std::string& button) {
  return Driver::TextOf(button + "/Price").starts_with(kLitPrice);
}

bool Newcomer::IsTutorialOver() {
  // The index alone is not enough: the slots must also be within reach, so a window still covering
  // them keeps the tutorial going.
  return InstanceManager::GuideManager().CurrentGuideIndex() == GuideManager::kAllSteps &&
         Driver::CanTap("TaskBar/Slot0") && Driver::CanTap("TaskBar/Slot1") && Driver::CanTap("TaskBar/Slot2");
}

}  // namespace seafront
