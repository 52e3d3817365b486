/*
 * Plays the tutorial from the first launch to its end and checks that it survives hasty taps,
 * restarts and kills. Seven conversations raise the saved index from 0 to 6, then each of four
 * tasks adds one when its reward is claimed. The Newcomer helper plays the routine parts and calls
 * back along the way, which lets a test save, quit or open a window in the middle. Moment names
 * the situation at such a point by index and task.
 */
#include <fmt/core.h>

#include <map>
#include <set>

#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "features/tasks/ChallengeManager.h"
#include "platform/base/Time.h"
#include "platform/localization/Localization.h"
#include "platform/text/Markup.h"
#include "screens/tutorial/BaseGuideStep.h"
#include "screens/tutorial/Conversation.h"
#include "screens/tutorial/GuideManager.h"
#include "support/MessageLog.h"
#include "support/Newcomer.h"
#include "support/Play.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

// Nothing is launched during set-up, so each test calls Launch itself or goes through
// PassForcedSteps.
class Tutorial : public Play {
 protected:
  static int SavedIndex() { return Saved().CurrentCompleteTriggleGuideIndex(); }
  static std::string Words() { return TextOf("GuideView/Box/Words"); }

  /// Tells apart the situations in which a player can leave the tutorial.
  static std::string Moment() {
    // Needs at least one running task, because front() on an empty list is undefined. A typical
    // result is "index 6, task 2 done".
    const auto& task = InstanceManager::ChallengeManager().GetCurDoingTasks().front();
    return fmt::format("index {}, task {}{}", SavedIndex(), task.taskId, task.IsComplete() ? " done" : "");
  }

  void WaitForWords() {
    RunUntil([] { return IsShown("GuideView/Box"); });
  }

  // Ends with the first task accepted and its window dismissed. The two seconds before the tap
  // cover the camera's move, after which the task window opens.
  void PassForcedSteps() {
    Launch();
    for (int conversation = 1; conversation <= 7; ++conversation) player.HearGuideOut();
    Wait(2s);
    Tap("TaskItemView/Accept");
    Wait(1s);
  }

  Newcomer player{*this};
};

TEST_F(Tutorial, TheForcedStepsTellSevenConversationsAndChangeNothingButTheIndex) {
  Launch();
  const BigNumber cash = Saved().Cash();
  // Has to exist before the conversations end, so that it can catch the message whenever it is
  // sent.
  MessageLog handOver{MessageName::GuideComplete6};
  // Pairs each conversation with the index saved while it is on screen. The first two share index
  // 0, so the index moves on only after the second.
  for (const auto& [conversation, index] : std::map<int, int>{{1, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}}) {
    SCOPED_TRACE(conversation);
    WaitForWords();
    EXPECT_EQ(SavedIndex(), index);
    EXPECT_EQ(IsShown("GuideView/Box/Smile"), index == 0 || index == 2);
    const std::string whole = BaseGuideStep::GetWords(conversation);
    // Checks that the typing is still under way; otherwise the tap below would dismiss the text
    // instead of completing it.
    EXPECT_NE(Words(), whole);
    // The first tap only completes the text, unless the typing has done so by itself.
    conversation % 2 == 0 ? TapAt({}) : Wait(5s);
    EXPECT_EQ(Words(), whole);
    TapAt({});
  }
  EXPECT_EQ(SavedIndex(), 6);
  EXPECT_THAT(handOver.Take(), testing::IsEmpty()) << "the camera moves first";
  Wait(1500ms);
  EXPECT_EQ(handOver.Take().size(), 1U);
  EXPECT_EQ(GameUIUtils::GetCurrentTopWindow(), WindowID::TaskItemView);
  EXPECT_EQ(Saved().Cash(), cash);
  EXPECT_EQ(At("MainMapView").Scale(), Vec2(1));
  EXPECT_FALSE(IsShown("GuidePuppets/Car") || IsShown("GuidePuppets/Visitor"));
}

TEST_F(Tutorial, TapsInEveryOtherFrameSkipNoStepAndKeepThePuppetsInView) {
  Launch();
  std::vector<int> indexes{0};
  while (!IsShown("MainView")) {
    // Bounds the loop by game time, so a tutorial that gets stuck fails here instead of running
    // forever.
    ASSERT_LT(Time::Now(), 60);
    TapAt({});
    // Records changes only. A skipped step would leave a gap in the sequence from 0 to 6.
    if (SavedIndex() != indexes.back()) indexes.push_back(SavedIndex());
    for (const char* puppet : {"GuidePuppets/Car", "GuidePuppets/Visitor"}) {
      if (!IsShown(puppet)) continue;
      ASSERT_TRUE(Rect::Around({}, {1080, 1920}).Contains(ScreenPositionOf(puppet)))
          << puppet << " at " << SavedIndex();
    }
  }
  EXPECT_THAT(indexes, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6));
}

TEST_F(Tutorial, TheVersionOfTheFirstStartIsKept) {
  Launch();
  WaitForWords();
  EXPECT_EQ(Saved().GuideStartVersion(), host.device.Info().applicationVersion);
  // Stores a version that differs from the running one, so that overwriting it at the restart
  // would show.
  Saved().SetGuideStartVersion("0.1");
  QuitAndRestart();
  WaitForWords();
  EXPECT_EQ(Saved().GuideStartVersion(), "0.1");
}

TEST_F(Tutorial, EachTabLeadsToItsTaskAndEachClaimBringsTheGuideBack) {
  PassForcedSteps();
  // The index starts at 6, where the forced steps end, and is raised in the check after each
  // claim, so the first claim expects 7.
  for (int index = 6; const auto& [window, purchase] : Newcomer::kTutorialPurchases) {
    SCOPED_TRACE(window);
    ASSERT_EQ(Count("GuideTabs/Hand"), 1U);
    EXPECT_TRUE(IsShown("GuideTabs/Hand"));
    TapAt(ScreenPositionOf("GuideTabs/Hand"));
    // The player may have to earn the price first, for which a minute is allowed.
    RunUntil([purchase] { return Newcomer::CanAfford(purchase); }, 1min);
    Wait(500ms);
    EXPECT_FALSE(IsShown("GuideTabs/Hand")) << "a tap there would close the window";
    Tap(purchase);
    EXPECT_EQ(Count("GuideTabs/Hand"), 0U) << "it goes before the claim";
    Press(std::string(window) + "/Close");
    Press("TaskBar/Slot1");
    Tap("TaskItemView/Claim");

    WaitForWords();
    EXPECT_EQ(SavedIndex(), ++index) << "passed before any tap";
    player.HearGuideOut();
    Wait(2s);
    EXPECT_EQ(GameUIUtils::GetCurrentTopWindow(), WindowID::MainView);
  }
  EXPECT_EQ(Count("GuideTabs/Hand"), 0U);
  EXPECT_TRUE(Newcomer::IsTutorialOver());
}

TEST_F(Tutorial, CanBeFinishedFromEverySaveThatAKillLeaves) {
  std::map<std::string, KeyValueStore::Entries> saves;
  Launch();
  // The callback can run several times in one situation; try_emplace keeps the first save of each.
  player.FinishTutorial([&] { saves.try_emplace(Moment(), host.store.All()); });
  // The sum is 6 + 4 * 3 + 1 = 19.
  EXPECT_EQ(saves.size(), 19U) << "six forced steps; four tasks, running, done and claimed; the end";

  for (const auto& [moment, save] : saves) {
    SCOPED_TRACE(moment);
    // The game is stopped before the store is restored, so the old session cannot write over the
    // restored save.
    Kill();
    host.store.Restore(save);
    Launch();
    EXPECT_NO_THROW(player.FinishTutorial());
  }
}

TEST_F(Tutorial, CanBeFinishedByAPlayerWhoQuitsOnceInEverySituation) {
  std::set<std::string> seen;
  Launch();
  player.FinishTutorial([&] {
    const WindowID top = GameUIUtils::GetCurrentTopWindow();
    // insert reports true only for a situation not seen before. Without that, the game would quit
    // again after every restart and never get to the end. The top window is part of the key, so
    // one moment can count several times.
    if (top != WindowID::Loading && seen.insert(fmt::format("{} {}", Moment(), static_cast<int>(top))).second)
      QuitAndRestart(5s);
  });
}

TEST_F(Tutorial, AWindowOpenedJustBeforeTheGuideReturnsIsStillThereAfterwards) {
  PassForcedSteps();
  player.FinishTutorial([&] {
    // Acts at one point only: the second task is running, the index is not yet raised, and the
    // button can be reached.
    if (Moment() != "index 6, task 2" || !CanTap("MainView/ManagerBtn")) return;
    Tap("MainView/ManagerBtn");
    player.HearGuideOut();
    Wait(2s);
    // The press needs the manager window to be there still after the guide has spoken.
    Press("ManagerView/Close");
  });
}

TEST_F(Tutorial, EveryConversationIsTypedWholeAndFitsItsCardInEveryLanguage) {
  Launch();
  WaitForWords();
  Label& label = At("GuideView/Box/Words").Get<Label>();
  for (const char* language : {"English", "German", "French", "Japanese", "ChineseTraditional", "Vietnamese", "Thai",
                               "Indonesian", "Portuguese"}) {
    Localization::SetLanguage(language);
    // Seven conversations belong to the forced steps and four to the tasks.
    for (int number = 1; number <= 11; ++number) {
      const std::string words = BaseGuideStep::GetWords(number);
      // The last keystroke must hold the whole text. Comparing without markup leaves aside how the
      // tags are split while typing.
      EXPECT_EQ(Markup::Parse(Conversation::FilterString(words).Keystrokes().back()).plain, Markup::Parse(words).plain);
      label.SetText(words);
      // The layout's size equals the nominal size only if the text fits without being shrunk.
      EXPECT_EQ(label.Layout().fontSize, label.FontSize()) << "it would shrink while it is typed: " << words;
    }
  }
}

}  // namespace
}  // namespace seafront
