/*
 * Walks a new player through the tutorial and pictures its stages in order. ShowForcedSteps
 * photographs the seven opening conversations; ShowTutorialTasks hears them out without pictures
 * and goes on to the purchases. Picture names start with a running number so that they sort in the
 * order of play.
 */
#include <fmt/core.h>

#include "gallery/Gallery.h"
#include "support/Newcomer.h"

namespace seafront {
namespace {

void ReadConversation(Studio& game, int number) {
  game.RunUntil([] { return Driver::IsShown("GuideView/Box"); });
  game.Wait(600ms);
  // One tap comes before the picture and one after it, so the box is caught between the two.
  game.TapAt({});
  game.Snap(fmt::format("{:02}-words", number));
  game.TapAt({});
}

void ShowForcedSteps(Studio& game) {
  game.Launch();
  game.RunUntil([] { return Driver::IsShown("GuideView"); });
  game.SnapAfter(3s, "00-arrival");
  for (int number = 1; number <= 7; ++number) ReadConversation(game, number);
  game.SnapAfter(2s, "08-first-task");
}

/// Each task by way of the map, where the guide's tab points.
void ShowTutorialTasks(Studio& game) {
  game.Launch();
  for (int conversation = 1; conversation <= 7; ++conversation) Newcomer(game).HearGuideOut();
  game.Wait(2s);
  game.Tap("TaskItemView/Accept");
  // The number starts at 7, the last opening conversation. The first purchase gives 07a to 07d,
  // then the increment below makes the talk after its claim 08-words.
  for (int number = 7; const auto& [window, purchase] : Newcomer::kTutorialPurchases) {
    game.Wait(2s);
    game.Snap(fmt::format("{:02}a-tab", number));
    game.TapAt(Driver::ScreenPositionOf("GuideTabs/Hand"));
    // Money has to come in first, as the purchase is tapped only once; the wait is limited to two
    // minutes.
    game.RunUntil([purchase] { return Newcomer::CanAfford(purchase); }, 2min);
    game.Wait(1s);
    game.Snap(fmt::format("{:02}b-window", number));
    game.Tap(purchase);
    game.Wait(1s);
    game.Snap(fmt::format("{:02}c-bought", number));
    game.Tap(std::string(window) + "/Close");
    game.Wait(1s);
    game.Snap(fmt::format("{:02}d-done", number));
    game.Tap("TaskBar/Slot1");
    game.Wait(500ms);
    game.Tap("TaskItemView/Claim");
    ReadConversation(game, ++number);
  }
  game.SnapAfter(2s, "12-over");
}

}  // namespace

const Shots kTutorialShots{{"tutorial-forced", ShowForcedSteps}, {"tutorial-tasks", ShowTutorialTasks}};

}  // namespace seafront
