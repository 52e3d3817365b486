/*
 * Starts, suspends, quits and restarts the whole game on a simulated device and checks what the
 * save holds afterwards. The tests move time themselves, through `Step`, `Suspend`,
 * `QuitAndRestart` or single frames of a chosen length, so stamps and ticks can be compared
 * exactly.
 */
#include "app/GameManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/GameTimeManager.h"
#include "platform/scene/Scene.h"
#include "platform/templates/ComponentTypes.h"
#include "support/MessageLog.h"
#include "support/Play.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

using StartUp = Play;

TEST_F(StartUp, OnlyTheFirstStartGrantsAndASecondControllerChangesNothing) {
  Launch();
  const std::int64_t firstLogin = TimeUtils::GetCurrentUTSeconds();
  EXPECT_TRUE(Saved().Cash().IsBiggerAndNotEquals({}));
  EXPECT_TRUE(host.device.keptAwake);
  // Emptied, so that a second grant after the restart would show.
  Saved().SetCash({});
  QuitAndRestart(1h);
  // The node that carries the second controller must go as a whole, and the start must not be
  // counted again.
  Scene::Create("Second").Attach(ComponentTypes::Current().Find("GameController")->make());
  Step();
  EXPECT_EQ(Scene::Find("Second"), nullptr);
  EXPECT_EQ(Scene::FindAll<GameManager>().size(), 1U);
  EXPECT_EQ(Scene::FindAll<SoundManager>().size(), 1U);
  EXPECT_EQ(Saved().Cash(), BigNumber());
  EXPECT_EQ(Saved().OpenAppCount(), 2);
  EXPECT_EQ(Saved().FirstLoginTime(), firstLogin);
  EXPECT_FALSE(Saved().IsUpgradeUser());
}

TEST_F(StartUp, ASaveOfAnOlderVersionIsMigrated) {
  // An older stored version marks the player as upgraded; a newer or unreadable one does not. City
  // 4 falls back to 2 from 2.2.9 but stays from 2.3.0.
  const struct {
    const char* stored;
    int cityId;
    bool upgraded;
    int cityIdAfter;
  } cases[] = {{"2.2.9", 4, true, 2},
               {"2.2.9", 2, true, 2},
               {"2.3.0", 4, true, 4},
               {"2.4.0", 4, false, 4},
               {"garbage", 4, false, 4}};
  host.device.info.applicationVersion = "2.3.1";
  for (const auto& [stored, cityId, upgraded, cityIdAfter] : cases) {
    SCOPED_TRACE(stored);
    host.store.Clear();
    Launch();
    Saved().SetInstallVersion(stored);
    Saved().SetCurrentCityId(cityId);
    QuitAndRestart();
    EXPECT_EQ(Saved().IsUpgradeUser(), upgraded);
    EXPECT_EQ(Saved().CurrentCityId(), cityIdAfter);
    EXPECT_EQ(Saved().InstallVersion(), "2.3.1");
    Quit();
  }
}

TEST_F(StartUp, TheTickFallsBehindLongFramesAndNeverCatchesUp) {
  host.resources.Override("Scenes/Main.xml", "<Node/>");
  Launch();
  GameTimeManager& clock = GameTimeManager::Instance();
  MessageLog ticks{MessageName::EggFrenzyCountdownUpdate};
  std::string pattern;
  // The tick comes with the third frame, at 1.2 seconds, and the remaining 0.2 is dropped: carried
  // over, it would bring the next tick to the fifth frame, not the sixth. Five seconds at once
  // still give one tick.
  for (const float seconds : {0.4F, 0.4F, 0.4F, 0.4F, 0.4F, 0.4F, 5.0F, 0.4F}) {
    RunningEngine().Frame(seconds);
    clock.UpdateTime();
    pattern += std::to_string(ticks.Take().size());
  }
  EXPECT_EQ(pattern, "00100110");
  EXPECT_EQ(Saved().UsingTime(), 3);
}

TEST_F(StartUp, TheLoadingFigureStopsAtAHundredPercentWhateverTheFrames) {
  Launch();
  std::string shown;
  for (int frame = 0; IsShown("LoadingView"); ++frame) {
    ASSERT_LT(frame, 400);
    shown = TextOf("LoadingView/Bar");
    ASSERT_LE(std::stoi(shown), 100) << shown;
    Step();
  }
  EXPECT_EQ(shown, "100%");

  QuitAndRestart();
  RunningEngine().Frame(5);
  EXPECT_EQ(TextOf("LoadingView/Bar"), "100%");
}

TEST_F(StartUp, LeavingIsStampedOnlyOnceTheTutorialIsOver) {
  Launch();
  RunUntil([] { return !IsShown("LoadingView"); });
  Suspend(1min);
  EXPECT_EQ(Saved().OfflineStamp(), 0);
  GameManager::SkipGuide();
  const std::int64_t left = TimeUtils::GetCurrentUTSeconds();
  Suspend(1min);
  EXPECT_EQ(Saved().OfflineStamp(), left);
  // Quitting stamps the time after the minute of suspension; the hour passes while the game is
  // closed.
  QuitAndRestart(1h);
  EXPECT_EQ(Saved().OfflineStamp(), left + 60);
}

}  // namespace
}  // namespace seafront
