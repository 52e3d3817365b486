/*
 * Follows launch and level events from the helpers to the attribution and social services, which
 * are recording fakes in two tests and the offline services in the third. The fakes belong to the
 * host, so their lists grow across restarts and show what was sent over several launches. What may
 * be sent again depends on data in CommonDataHandler, which outlives a run.
 */
#include "core/save/CommonDataHandler.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/OfflineServices.h"
#include "services/analytics/AdjustHelper.h"
#include "services/analytics/RecordPointUtils.h"
#include "services/social/FacebookLoginHandle.h"
#include "support/RunTest.h"

namespace seafront {
namespace {

using testing::ElementsAre;
using testing::Pair;

class LaunchEventsTest : public RunTest {
 protected:
  LaunchEventsTest() {
    host.device.info.platform = DevicePlatform::Android;
    host.resources.Override("Config/AttributionTokens.json",
                            R"({"Android": {"APP_TOKEN": "app", "OPEN_APP_1": "one", "OPEN_APP_5": "five",
                                            "OPEN_APP_10": "ten", "level_1_1002": "bar"}})");
  }
};

TEST_F(LaunchEventsTest, OnlyTheFirstFifthAndTenthLaunchAreReported) {
  for (int launch = 1; launch <= 11; ++launch) {
    FacebookLoginHandle::Init();
    // The count is stored before the point is recorded, since it decides the event: 1, 5 and 10
    // send one, while 2 or 11 send none. The social service finishes its setup last, and its
    // events must still arrive.
    CommonDataHandler::Instance().SetOpenAppCount(launch);
    RecordPointUtils::AdjustOpenAppPoint();
    host.services.social.finishInitializing();
  }
  EXPECT_THAT(host.services.attribution.events, ElementsAre("one", "five", "ten"));
  EXPECT_THAT(host.services.social.events,
              ElementsAre(Pair("AppOpen_1+", 1), Pair("AppOpen_5+", 5), Pair("AppOpen_10+", 10)));
  EXPECT_EQ(host.services.social.activations, 11);
}

TEST_F(LaunchEventsTest, AnEventThatMayNotRepeatIsSentOncePerInstallation) {
  for (int launch = 0; launch < 2; ++launch) {
    Restart();
    AdjustHelper::Instance().Init();
    AdjustHelper::Instance().EventTrace(AdjustHelper::level_1_1002(), false);
    AdjustHelper::Instance().EventTrace("again", true);
  }
  // The second launch finds "bar" in the saved list and holds it back. The repeatable "again" is
  // sent twice but listed once.
  EXPECT_THAT(host.services.attribution.events, ElementsAre("bar", "again", "again"));
  EXPECT_THAT(CommonDataHandler::Instance().AdjustEventNameList(), ElementsAre("bar", "again"));

  EXPECT_EQ(host.services.attribution.config->appToken, "app");
  host.services.attribution.config->attributionChanged("device-7");
  EXPECT_EQ(CommonDataHandler::Instance().UserAndroidId(), "device-7");
}

TEST_F(LaunchEventsTest, OfflineEventsGoToTheLogAndALoginFailsInALaterFrame) {
  // The engine built below uses these services, and as a local they die before the fixture's
  // members. That is why the test ends by resetting the engine itself.
  OfflineServices offline;
  Host world = host.AsHost();
  world.services = offline.All();
  engine.emplace(world);
  // The new engine starts without the dispatcher, so it is added before the login whose answer is
  // due in a later frame.
  Scene::FindOrCreate("Queue").Add<MainThreadDispatcher>();

  bool failed = false;
  FacebookLoginHandle::Init();
  CommonDataHandler::Instance().SetOpenAppCount(1);
  FacebookLoginHandle::FBLogin([](const SocialAccessToken&) { ADD_FAILURE(); },
                               [&](bool cancelled, const std::string&) { failed = !cancelled; });
  EXPECT_FALSE(failed);
  engine->Frame();
  EXPECT_TRUE(failed);
  EXPECT_THAT(host.infos, testing::Contains(testing::HasSubstr("AppOpen_1+")));
  engine.reset();
}

}  // namespace
}  // namespace seafront
