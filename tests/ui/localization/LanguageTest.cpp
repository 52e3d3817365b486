/*
 * Checks how the language is chosen, kept and applied to labels. Start writes a small text table,
 * restarts the program and shows a controller with the languages on offer; Ask then requests a
 * language by message, as opposed to setting it directly. The host's store outlives a restart, so
 * a second Start acts as a later run on the same device. The window tests add a window manager to
 * the scene, since windows can be opened only with one.
 */
#include "core/messages/MessageManager.h"
#include "platform/controls/Toggle.h"
#include "platform/localization/Localization.h"
#include "platform/templates/ComponentTypes.h"
#include "support/StageTest.h"
#include "ui/localization/LanguageHelper.h"
#include "ui/localization/LanguageUtils.h"
#include "ui/localization/LanguagesType.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/windows/WindowBase.h"

namespace seafront {
namespace {

class Languages : public StageTest {
 protected:
  void Start(const std::string& items = "English, German, French, ChineseTraditional, Indonesian") {
    // The table has to be in place before Restart, so that the restarted program finds it.
    host.resources.Override("CSV/Localization/LocalizationDynamic.csv",
                            "KEY,English,German\nlevel,Level {0}# {1},{1}# Stufe {0}\nplain,Hello {0},Hallo {0}");
    Restart();
    // The raw string ends right after the opening quote of items, so the closing quote comes from
    // the ordinary string at the end.
    Show(R"(<Label name="Text"/><PopupList component="LocalizationController" items=")" + items + "\"/>");
  }

  static void Ask(LanguagesType language) {
    MessageManager::Instance().SendMessage(MessageName::ChangeLanguageAction, language);
  }
};

TEST_F(Languages, AFormattedLabelFollowsTheLanguagesOnOffer) {
  Start();
  auto& label = At("Text").Get<Label>();
  // The second argument looks like a placeholder with a #, but must be inserted as it is: neither
  // expanded again nor turned into a comma.
  SetUILocalize(label, "level", 7, std::string("#{0}"));
  EXPECT_EQ(label.Text(), "Level 7, #{0}");
  Step();
  Ask(LanguagesType::German);
  // Thai is not among the items, so the request changes nothing and German stays.
  Ask(LanguagesType::Thai);
  EXPECT_EQ(label.Text(), "#{0}, Stufe 7");
  SetUILocalize(label, "plain", "du");
  EXPECT_EQ(label.Text(), "Hallo du");
  SetUILocalize(label, "plain");
  EXPECT_EQ(label.Text(), "Hallo {0}");
}

TEST_F(Languages, OnlyTheFirstRunTakesTheDevicesLanguage) {
  struct Case {
    const char *code, *country, *language, *reported;
  };
  // The reported code does not simply follow the chosen language: zh without a country runs in
  // English but reports ZH.
  for (const Case& device : {Case{"de", "AT", "German", "DE"}, Case{"id", "", "Indonesian", "IN"},
                             Case{"zh", "TW", "ChineseTraditional", "EN"}, Case{"zh", "CN", "English", "EN"},
                             Case{"zh", "", "English", "ZH"}, Case{"hu", "HU", "English", "EN"}}) {
    // An empty store makes the next start a first run.
    host.store.Clear();
    host.device.info.language = device.code;
    host.device.info.country = device.country;
    Start();
    LanguageUtils::SetLanguage();
    EXPECT_EQ(Localization::Language(), device.language);
    EXPECT_EQ(LanguageHelper::Get2LetterISOCodeFromSystemLanguage(), device.reported);

    // French is now stored, so the same device setting no longer counts at the next start.
    Ask(LanguagesType::French);
    Start();
    LanguageUtils::SetLanguage();
    EXPECT_EQ(Localization::Language(), "French");
  }
}

TEST_F(Languages, AnyButtonDismissesTheIncomePopUpBeforeItActs) {
  class PlainWindow final : public WindowBase {
    void OnDestroyWindow() override {}
  };
  Start();
  ComponentTypes::Current().Add<PlainWindow>("PlainWindow");
  host.resources.Override("Windows/MainIncomeInfoView.xml",
                          R"(<Window component="PlainWindow" _WindowID="MainIncomeInfoView"/>)");
  Show(R"(<UICenterMasterManager UIRoot="." UIRoot_Map="."/>
          <Widget name="Card" touch="true"/><Widget name="Button" at="0 300" touch="true"/>)");
  const auto isOpen = [] { return GameUIUtils::HasShowWindow(WindowID::MainIncomeInfoView); };
  // Empty until the click, so a button that never fires fails the check as surely as one that
  // fires while the window is open.
  std::optional<bool> openWhenClicked;
  At("Button").OnClick([&] { openWhenClicked = isOpen(); });
  GameUIUtils::ShowWindow(WindowID::MainIncomeInfoView);
  Tap("Card");
  EXPECT_TRUE(isOpen());
  Tap("Button");
  EXPECT_EQ(openWhenClicked, false);
}

TEST_F(Languages, TheLanguageWindowSwitchesAtOnceAndForGood) {
  const auto open = [this] {
    Restart();
    Show(R"(<UICenterMasterManager UIRoot="." UIRoot_Map="."/>
            <PopupList component="LocalizationController" items="English, German"/>)");
    GameUIUtils::ShowWindow(WindowID::LanguageSelectView);
    Wait(1s);
    return At("LanguageSelectView").AllInChildren<Toggle>();
  };
  Tap(open().at(1)->Object());
  EXPECT_EQ(Localization::Language(), "German");
  // Drops what was not committed, so German survives only if the tap itself saved it.
  host.store.DropUncommitted();
  const auto toggles = open();
  EXPECT_TRUE(toggles.at(1)->Value());
  EXPECT_FALSE(toggles.at(0)->Value());
}

}  // namespace
}  // namespace seafront
