/*
 * Opens dialogs by window id, lets time pass with Wait or Step, and then checks which nodes are
 * left and what they say. Text reaches a window through its context or a helper such as ShowToast,
 * and localized text comes from a table that a test may replace first. The last test takes a
 * baseline after a few openings and compares component and heap counts with it after a thousand
 * more.
 */
#include <malloc.h>

#include "core/messages/MessageManager.h"
#include "platform/scene/Scene.h"
#include "support/WindowTest.h"
#include "ui/dialogs/NetLoadingView.h"
#include "ui/dialogs/Toast.h"

namespace seafront {
namespace {

using DialogsTest = WindowTest;

TEST_F(DialogsTest, ANewToastReplacesTheOldOneAndHasItsOwnTwoSeconds) {
  ShowToast("First");
  // The second toast is 1.9 s old at 3.4 s, long after the first one's two seconds ran out, so a
  // leftover timer of the first would show here. Another 500 ms takes it past its own limit.
  Wait(1500ms);
  ShowToast("Sun# sea");
  Wait(1900ms);
  EXPECT_EQ(Count("ToastView"), 1);
  EXPECT_EQ(TextOf("ToastView"), "Sun, sea");
  Wait(500ms);
  EXPECT_EQ(Find("ToastView"), nullptr);

  Open(WindowID::ToastView);
  EXPECT_FALSE(GameUIUtils::HasShowWindow(WindowID::ToastView)) << "a toast with nothing to say";
}

TEST_F(DialogsTest, TheNetworkWaitClosesItselfOnlyWhenAsked) {
  GameUIUtils::ShowWindow(WindowID::NetLoadingView, NetLoadingeWindowContextData(true));
  // The two waits bracket the close between 2.9 s and 3.1 s.
  Wait(2900ms);
  EXPECT_TRUE(GameUIUtils::HasShowWindow(WindowID::NetLoadingView));
  Wait(200ms);
  EXPECT_FALSE(GameUIUtils::HasShowWindow(WindowID::NetLoadingView));

  Open(WindowID::NetLoadingView);
  Wait(10s);
  EXPECT_TRUE(GameUIUtils::HasShowWindow(WindowID::NetLoadingView));
}

TEST_F(DialogsTest, EveryButtonClosesItsDialog) {
  using enum WindowID;
  // Only the first entry spells out std::pair; the type of the list is deduced from it and the
  // other braces follow.
  for (const auto& [id, button] : {std::pair{WarningView, "Close"},
                                   {CommonTipView, "Close"},
                                   {TwoBtnTipView, "Close"},
                                   {TwoBtnTipView, "Confirm"}}) {
    Open(id, ContextWith(std::string("Common_Free"), 7));
    Tap(button);
    Wait(300ms);
    EXPECT_EQ(Find("Dialog"), nullptr) << button;
  }
}

TEST_F(DialogsTest, OnlyTheOneButtonTipFollowsAChangeOfLanguage) {
  // A comma would end the column, so the table writes it as #: "Ja# jetzt" is shown as "Ja,
  // jetzt".
  Localization::Load("KEY,English,German\nTip,Yes# now,Ja# jetzt\n");
  // Kept as a copy, so that the last check compares with the text from before the change.
  const std::string networkError = ToastConst::Get().NETWORK_ERROR;
  Open(WindowID::CommonTipView, ContextWith(std::string("Tip")));
  Open(WindowID::TwoBtnTipView, ContextWith(std::string("Tip"), 1));
  Localization::SetLanguage("German");
  EXPECT_EQ(TextOf("CommonTipView/Card"), "Ja, jetzt");
  EXPECT_EQ(TextOf("TwoBtnTipView/Card"), "Yes, now");
  EXPECT_EQ(ToastConst::Get().NETWORK_ERROR, networkError);
}

TEST_F(DialogsTest, TheLanguageWindowsEntriesChooseTheLanguageThatTheyName) {
  Show(R"(<PopupList component="LocalizationController" items="English, German, Thai"/>)");
  Open(WindowID::LanguageSelectView);
  // Thai is third among the items on offer, yet its entry is number 6: entries are not numbered by
  // their place in that list.
  EXPECT_EQ(TextOf("Language6"), "ไทย");
  Tap("Language6");
  EXPECT_EQ(TextOf("Ribbon"), "ภาษา");
  EXPECT_TRUE(IsShown("Language6/On"));
  EXPECT_FALSE(IsShown("Language0/On"));
}

TEST_F(DialogsTest, AThousandOpeningsLeaveNothingBehind) {
  host.resources.Override("Windows/ShopView.xml", R"(<Window component="WarningView" style="page" _WindowID="ShopView">
      <Use template="Common/Page" title="Common_Buy"><Texture texture="HeadIcon/head_icon"/><Use template="Common/Glory"/></Use>
    </Window>)");
  const auto openAndClose = [this](int times) {
    for (int i = 0; i < times; ++i) {
      GameUIUtils::ShowWindow(WindowID::ShopView);
      RunningEngine().Frame(i % 2 == 0 ? 0.5F : 0.02F);  // Every other one closes while it is still opening.
      // ASSERT_TRUE returns from the lambda alone, which must therefore return void.
      ASSERT_TRUE(MessageManager::Instance().HasMessageListener(MessageName::CashChangeAction));
      GameUIUtils::CloseWindow(WindowID::ShopView);
      RunningEngine().Frame(0.5F);
    }
    Step(2);
  };
  const auto componentCount = [] { return Scene::Current().Top().AllInChildren<Component>(Inactive::Include).size(); };
  // Ten rounds first, so that what is allocated once and kept does not count as growth.
  openAndClose(10);
  const size_t components = componentCount();
  const size_t heap = mallinfo2().uordblks;

  openAndClose(1000);
  EXPECT_EQ(Find("ShopView"), nullptr);
  EXPECT_EQ(componentCount(), components);
  EXPECT_EQ(Scene::Current().JobCount(), 0);
  EXPECT_FALSE(MessageManager::Instance().HasMessageListener(MessageName::CashChangeAction));
  EXPECT_LT(mallinfo2().uordblks, heap + 16 * 1000) << "the smallest allocation takes more than 16 bytes";
}

}  // namespace
}  // namespace seafront
