#include "core/save/CommonDataHandler.h"
#include "platform/widgets/Widget.h"
#include "services/network/NetworkLoadingUtil.h"
#include "services/social/FacebookLoginManager.h"
#include "services/social/UserBasicInfo.h"
#include "support/CityState.h"
#include "support/Play.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

class SettingsPlay : public Play {
 protected:
  SettingsPlay() {
    StartInCity(*this);
    Wait(2s);
  }

  void OpenSettings() {
    Tap("MainView/SettingBtn");
    Wait(400ms);
  }

  // The id is set before the window opens, since the account part is shown only to a player who
  // has one.
  void OpenSettingsWithUserId() {
    CommonDataHandler::Instance().SetUserId("player-7");
    OpenSettings();
  }

  // Clears the record of sounds just before the tap, so only what this tap plays is counted.
  bool TapIsHeard(std::string_view path) {
    Wait(1s);
    host.audio.played.clear();
    Tap(path);
    return std::ranges::count(host.audio.played, "Audio/Toggle_Switch") > 0;
  }

  // Answers a login that the test has already asked for with a tap. The token is put in place
  // first, so that it is there when the answer arrives, and it lasts one hour of the host's clock.
  void AcceptLogin() {
    network.token = {"token", host.clock.UtcNow() + 1h};
    network.answerLogin({});
  }

  RecordingSocial& network = host.services.social;
};

TEST_F(SettingsPlay, SwitchesAreSavedAndHeardOnlyWhileEffectsAreOn) {
  OpenSettings();
  EXPECT_TRUE(TapIsHeard("SettingView/Music/On"));
  // The sound follows the state before the tap: switching effects off is still heard, while
  // switching them on again is silent.
  EXPECT_TRUE(TapIsHeard("SettingView/Sound/On"));
  EXPECT_FALSE(CommonDataHandler::Instance().GameSourceState());
  EXPECT_FALSE(TapIsHeard("SettingView/Sound/Off"));

  QuitAndRestart();
  Wait(6s);
  OpenSettings();
  EXPECT_TRUE(IsShown("SettingView/Sound/On") && IsShown("SettingView/Music/Off"));
  EXPECT_FALSE(IsShown("SettingView/Sound/Off") || IsShown("SettingView/Music/On"));
}

TEST_F(SettingsPlay, APlayerWithoutAnIdHasTheLinksButNoAccount) {
  OpenSettings();
  EXPECT_EQ(TextOf("SettingView/Version"), "v" + host.device.info.applicationVersion);
  EXPECT_FALSE(IsShown("SettingView/Account") || IsShown("SettingView/UserId"));
  Tap("SettingView/SocialPage");
  EXPECT_THAT(host.device.openedUrls, testing::ElementsAre("https://social.example/seafront"));
  Tap("SettingView/Language");
  EXPECT_EQ(GameUIUtils::GetCurrentTopWindow(), WindowID::LanguageSelectView);
}

TEST_F(SettingsPlay, TheAccountLiesInsideTheCardWhichKeepsNoRoomForItWithout) {
  const auto height = [](std::string_view path) { return At(path).Get<Widget>().Height(); };
  // The account lies between these two, so the distance shows how much room the card keeps for it.
  const auto gapBelowLinks = [&] {
    return ScreenPositionOf("SettingView/SocialPage").y - ScreenPositionOf("SettingView/Version").y;
  };
  OpenSettingsWithUserId();
  // Positions are centres and y grows upwards, so a card of height 800 centred on 0 has its bottom
  // at -400.
  const float bottom = ScreenPositionOf("SettingView/Card").y - height("SettingView/Card") / 2;
  EXPECT_GT(ScreenPositionOf("SettingView/Version").y - height("SettingView/Version") / 2, bottom);
  for (const char* path : {"SettingView/Account", "SettingView/UserId/Plate"}) {
    EXPECT_GT(ScreenPositionOf(path).y - height(path) / 2, ScreenPositionOf("SettingView/Version").y) << path;
    EXPECT_LT(ScreenPositionOf(path).y + height(path) / 2, ScreenPositionOf("SettingView/SocialPage").y) << path;
  }
  const float withAccount = gapBelowLinks();
  Tap("SettingView/Close");
  Wait(1s);
  CommonDataHandler::Instance().SetUserId("");
  OpenSettings();
  // More than the account's own height must go: with a gap of 300 and an account of 120, the new
  // gap has to be under 180.
  EXPECT_LT(gapBelowLinks(), withAccount - height("SettingView/Account"));
}

TEST_F(SettingsPlay, HelpPagesWrapBothWaysAndFastTapsLeaveOneInView) {
  OpenSettings();
  Tap("SettingView/Help");
  Wait(400ms);
  // The page in view stands at x 0 and the other two wait 1300 to either side. The sign is
  // dropped, as wrapping may leave a page on either side. The dot stands at -65, 0 or 65 for the
  // first, second and third page.
  const auto expectPage = [this](std::string_view shown, float dotX) {
    Wait(300ms);
    for (const std::string page : {"Visitors", "Growth", "Extras"}) {
      EXPECT_EQ(std::abs(At("HelpView/" + page).Position().x), page == shown ? 0 : 1300) << page;
    }
    EXPECT_EQ(At("HelpView/Current").Position().x, dotX);
  };
  // One step left of the first page wraps to the last, and the step right wraps back.
  Tap("HelpView/Left");
  expectPage("Extras", 65);
  Tap("HelpView/Right");
  expectPage("Visitors", -65);
  // Five steps right and one left make four, and four steps round three pages end one past
  // Visitors, at Growth. The taps come without waiting for the slide, so two pages could be left
  // in view.
  for (const char* arrow : {"Right", "Right", "Left", "Right", "Right", "Right"}) Tap(std::string("HelpView/") + arrow);
  expectPage("Growth", 0);

  Tap("HelpView/Close");
  Wait(400ms);
  Tap("SettingView/Close");
  RunUntil([] { return Find("SettingView") == nullptr; });
}

TEST_F(SettingsPlay, CopyingTheIdTwiceShowsOneToast) {
  OpenSettingsWithUserId();
  EXPECT_EQ(TextOf("SettingView/UserId"), "player-7");
  Tap("SettingView/UserId");
  Tap("SettingView/UserId");
  // The second tap has had time to add a toast of its own by now.
  Wait(300ms);
  EXPECT_EQ(host.device.clipboard, "player-7");
  EXPECT_EQ(Count("ToastView"), 1U);
  EXPECT_EQ(TextOf("ToastView"), "Copied!");
}

TEST_F(SettingsPlay, ALoginCountsFromItsNameUntilItExpiresOrIsEnded) {
  OpenSettingsWithUserId();
  Tap("Account/LogIn");
  EXPECT_THAT(network.permissions, testing::ElementsAre("public_profile", "email"));
  AcceptLogin();
  // An accepted login is not enough: the window changes over only when the profile brings a name.
  EXPECT_TRUE(IsShown("Account/LoggedOut"));
  network.answerProfile({.name = "Sandy"});
  EXPECT_EQ(TextOf("Account/LoggedIn/Name"), "Sandy");
  EXPECT_FALSE(IsShown("Account/LoggedOut"));

  // The limit is inclusive: at exactly one hour the token still counts, and just past it no longer
  // does.
  MoveClock(1h);
  EXPECT_TRUE(FacebookLoginManager::Instance().IsHadLogin());
  MoveClock(2ms);
  EXPECT_FALSE(FacebookLoginManager::Instance().IsHadLogin());

  Tap("Account/LogOut");
  // A profile answer that arrives after logging out must not log the player in again.
  network.answerProfile({.name = "Too late"});
  EXPECT_TRUE(IsShown("Account/LoggedOut"));
  EXPECT_EQ(UserBasicInfo::Instance().GetUserName(), std::nullopt);
  EXPECT_EQ(UserBasicInfo::Instance().GetUserAccessToken(), "");
  EXPECT_EQ(CommonDataHandler::Instance().FacebookExpiration(), 0);
}

TEST_F(SettingsPlay, AFailedLoginEmptiesTheTokenAndAnAnswerMayOutliveTheWindow) {
  // Something has to be there for the failed login to empty.
  UserBasicInfo::Instance().SetUserAccessToken("stale");
  OpenSettingsWithUserId();
  Tap("Account/LogIn");
  network.answerLogin({.cancelled = true});
  EXPECT_EQ(UserBasicInfo::Instance().GetUserAccessToken(), "");
  EXPECT_EQ(TextOf("ToastView"), ToastConst::Get().NETWORK_ERROR);

  Tap("Account/LogIn");
  Tap("SettingView/Close");
  RunUntil([] { return Find("SettingView") == nullptr; });
  // Both answers arrive with the window gone, so handling them must not depend on its widgets.
  AcceptLogin();
  network.answerProfile({.name = "Sandy"});
  EXPECT_TRUE(FacebookLoginManager::Instance().IsHadLogin());
}

TEST_F(SettingsPlay, OnlyAFailedRequestEndsItsSpinnerWithAToast) {
  // Success goes first, because a toast from the failed request could still be showing in the next
  // pass.
  for (const bool isSuccess : {true, false}) {
    NetworkLoadingUtil::ShowLoadingView();
    EXPECT_TRUE(IsOpen(WindowID::NetLoadingView));
    NetworkLoadingUtil::CloseLoading(isSuccess);
    Wait(400ms);
    EXPECT_FALSE(IsShown("NetLoadingView"));
    EXPECT_EQ(IsShown("ToastView"), !isSuccess);
  }
}

}  // namespace
}  // namespace seafront
