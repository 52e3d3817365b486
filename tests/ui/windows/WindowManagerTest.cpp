/*
 * Opens and closes windows built from small templates and checks order, stacking, animation and
 * navigation. Define writes a template whose window notes its hooks and messages in a journal; the
 * test opens it through GameUIUtils and compares the journal with the expected lines. The fixture
 * registers the component types and then loads a scene with the window manager. Templates must be
 * defined before their window is opened, and a Ref shows whether a window's node still exists.
 */
#include <fmt/core.h>

#include "platform/base/EnumNames.h"
#include "platform/scene/Scene.h"
#include "platform/templates/ComponentTypes.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "support/RunTest.h"
#include "ui/windows/GameUtility.h"
#include "ui/windows/UICenterMasterManager.h"
#include "ui/windows/WindowBase.h"
#include "ui/windows/WindowComponents.h"

namespace seafront {
namespace {

using testing::ElementsAre;
using enum WindowID;

// The journal belongs to the running program, so windows can write to it without knowing the test.
struct WindowJournal : std::vector<std::string> {
  static void Note(std::string line) { Runtime::Get<WindowJournal>().push_back(std::move(line)); }
  // Empties the journal as it returns it, so each check sees only the lines since the previous
  // one.
  static std::vector<std::string> Take() { return std::exchange(Runtime::Get<WindowJournal>(), {}); }
};

// Writes one line for each hook or message. It listens to the announcements of every window, not
// just its own, so a line may come from any open window of this kind.
class NotingWindow : public WindowBase {
  void OnCreatWindow() override { WindowJournal::Note("create"); }
  void OnShowWindow(const WindowContext& context) override {
    // A window may be shown without a context, and then there is no parameter to read.
    WindowJournal::Note(context ? fmt::format("show {}", context->Parameter<int>(0)) : "show");
  }
  void OnWindowHideShow(const WindowContext& /*context*/) override { WindowJournal::Note("show again"); }
  void OnStartWindow() override { WindowJournal::Note("start"); }
  void OnDestroyWindow() override { WindowJournal::Note("destroy"); }
  std::vector<MessageName> AddMessage() override { return {MessageName::OnWindowShow, MessageName::OnWindowClose}; }
  void HandleMessage(const MessageBody& body) override {
    WindowJournal::Note(fmt::format("{} {}", NameOf(body.name), NameOf(body.Get<WindowID>(0))));
  }
};

class WindowManagerTest : public RunTest {
 protected:
  WindowManagerTest() {
    // Both registrations come before LoadScene, as the scene and the later templates refer to
    // components by name.
    RegisterWindowComponents(ComponentTypes::Current());
    ComponentTypes::Current().Add<NotingWindow>();
    host.resources.Override("Scenes/Test.xml", R"(<Node><Node name="Map"/>
        <UICenterMasterManager UIRoot="." UIRoot_Map="../Map"/></Node>)");
    engine->LoadScene("Scenes/Test");
  }

  // The attributes go on the window element itself, and inside becomes its children.
  void Define(WindowID id, std::string_view attributes = "", std::string_view inside = "") {
    host.resources.Override(fmt::format("Windows/{}.xml", NameOf(id)),
                            fmt::format(R"(<Window component="NotingWindow" _WindowID="{}" {}>{}</Window>)", NameOf(id),
                                        attributes, inside));
  }
  // Dereferences the window found, so it is only for windows that do open and stay; tests of
  // refused ones call ShowWindow directly.
  static UIWindowBase& Open(WindowID id) {
    GameUIUtils::ShowWindow(id);
    return *Manager().GetGameWindow(id);
  }
  static UICenterMasterManager& Manager() { return UICenterMasterManager::Instance(); }
  static std::vector<std::pair<int, int>> DepthsAndOrders(const UIWindowBase& window) {
    std::vector<std::pair<int, int>> all;
    // The window's own panel comes first, followed by those inside it.
    for (const Panel* panel : window.Object().AllInChildren<Panel>())
      all.emplace_back(panel->Depth(), panel->SortingOrder());
    return all;
  }
};

TEST_F(WindowManagerTest, HooksAndMessagesComeInOrderAndEveryRequestIsAnnounced) {
  Define(ShopView);
  GameUIUtils::ShowWindow(ShopView, ContextWith(3));
  engine->Frame();
  EXPECT_THAT(WindowJournal::Take(), ElementsAre("create", "show 3", "OnWindowShow ShopView", "start"));

  // The window is already open, so no hook runs again, but the request is still announced. So is
  // the one for a window that cannot be opened, while closing a window that is not open is not
  // announced.
  GameUIUtils::ShowWindow(ShopView);
  GameUIUtils::ShowWindow(ToyLotteryView);
  EXPECT_TRUE(host.TakeError("no control power of ToyLotteryView")) << "a window without an entry is named";
  GameUIUtils::CloseWindow(HelpView);
  EXPECT_THAT(WindowJournal::Take(), ElementsAre("OnWindowShow ShopView", "OnWindowShow ToyLotteryView"));

  Define(HelpView);
  GameUIUtils::ShowWindow(HelpView);
  // Discards the lines of opening the help window.
  WindowJournal::Take();
  GameUIUtils::CloseWindow(ShopView);
  // The closed window no longer listens when its closing is announced, so the single line comes
  // from the help window.
  EXPECT_THAT(WindowJournal::Take(), ElementsAre("destroy", "OnWindowClose ShopView")) << "heard by the help window";
  GameUIUtils::CloseWindow(HelpView);
  // No window is left to note the last announcement.
  EXPECT_THAT(WindowJournal::Take(), ElementsAre("destroy"));
  EXPECT_EQ(GameUIUtils::GetCurrentTopWindow(), Invaild);
}

TEST_F(WindowManagerTest, EachWindowIsStackedAboveItsLayer) {
  Define(ShopView, "", R"(<Panel depth="9"/><Panel depth="4" sortingOrder="2"/>)");
  Define(HelpView);
  Define(ToastView, R"(_WindowType="PopUp" _ColliderMode="WithBg")", R"(<Panel depth="1"/>)");
  using Pair = std::pair<int, int>;
  // Inner panels are renumbered in the order of their depths: 4 becomes 11 and 9 becomes 12, above
  // the window's own 10. The inner sorting order of 2 is added to 22.
  EXPECT_THAT(DepthsAndOrders(Open(ShopView)), ElementsAre(Pair(10, 22), Pair(12, 22), Pair(11, 24)));
  EXPECT_THAT(DepthsAndOrders(Open(ToastView)), ElementsAre(Pair(150, 150), Pair(151, 150)));
  // Opened after the toast, yet placed right above the shop, whose highest depth is 12: each layer
  // is counted on its own.
  EXPECT_THAT(DepthsAndOrders(Open(HelpView)), ElementsAre(Pair(13, 44)));

  const auto& mask = Scene::At("ToastView(Clone)/WindowBg/WindowColliderBg(Cool)").Get<Sprite>();
  EXPECT_EQ(mask.SpriteName(), "Mask02");
  EXPECT_EQ(mask.Size(), Vec2(1620, 2880));

  GameUIUtils::CloseWindow(HelpView);
  EXPECT_EQ(GameUIUtils::GetCurrentTopWindow(), ToastView);
}

TEST_F(WindowManagerTest, ACloseWaitsOnlyForTweensThatPlay) {
  constexpr std::string_view kSteps = R"(<Node name="Card"/><With component="WindowAnimation">
      <Close tweenObj="Card" animType="Scale" duration="0.5"/></With>)";
  Define(ShopView, R"(CloseWindowAnima="true")", kSteps);
  // Held as a Ref, because the node is to be checked after its destruction.
  const Ref<Node> closing = Open(ShopView).Object();
  closing->At("Card").OnClick([] {});
  GameUIUtils::CloseWindow(ShopView);
  // Closing removes the click at once, so taps during the animation do nothing.
  EXPECT_FALSE(closing->At("Card").Listeners().click);

  // The first shop is still shrinking, so this is a second window under the same id.
  const Ref<Node> second = Open(ShopView).Object();
  // A tween on an inactive card does not play, so this window has nothing to wait for and goes
  // first. The other one lasts its 0.5 s: alive at 0.4 s, gone at 0.6 s.
  second->At("Card").SetActive(false);
  GameUIUtils::CloseWindow(ShopView);
  engine->Frame(0.4F);
  EXPECT_TRUE(closing);
  EXPECT_FALSE(second);
  engine->Frame(0.2F);
  EXPECT_FALSE(closing);
}

// Closes itself from within its show hook, before its opening has finished.
class SelfClosingWindow : public WindowBase {
  void OnShowWindow(const WindowContext& /*context*/) override { Closer()(); }
};

TEST_F(WindowManagerTest, ADisturbedCloseStillEnds) {
  ComponentTypes::Current().Add<SelfClosingWindow>();
  constexpr std::string_view kAnimated = R"(OpenWindowAnima="true" CloseWindowAnima="true")";
  constexpr std::string_view kSteps = R"(<Node name="Card"/><With component="WindowAnimation">
      <Open tweenObj="Card" animType="Scale" duration="0.2"/><Close tweenObj="Card" animType="Alpha" duration="0.2"/>
      </With>)";
  host.resources.Override(
      "Windows/HelpView.xml",
      fmt::format(R"(<Window component="SelfClosingWindow" _WindowID="HelpView" {}>{}</Window>)", kAnimated, kSteps));
  GameUIUtils::ShowWindow(HelpView);

  Define(ShopView, kAnimated, kSteps);
  Node& shop = Open(ShopView).Object();
  // Closes right after the opening, whose tween has had no frame to run.
  GameUIUtils::CloseWindow(ShopView);
  // Stops the closing tween midway; the window must be destroyed even though that tween cannot
  // finish.
  shop.At("Card").SetActive(false);

  for (int frame = 0; frame < 30; ++frame) engine->Frame();
  EXPECT_TRUE(Scene::FindAll<UIWindowBase>().empty());
  // Only the shop writes to the journal, so this proves that it was destroyed exactly once.
  EXPECT_EQ(std::ranges::count(WindowJournal::Take(), "destroy"), 1);
}

TEST_F(WindowManagerTest, ABrokenTemplateIsRefusedAndLeavesNothing) {
  // Without a value the override makes the file missing. The next template exists but carries the
  // id of another window.
  host.resources.Override("Windows/ShopView.xml", std::nullopt);
  host.resources.Override("Windows/HelpView.xml", R"(<Window component="NotingWindow" _WindowID="ToastView"/>)");
  GameUIUtils::ShowWindow(ShopView);
  GameUIUtils::ShowWindow(HelpView);
  // Gives the refused window a frame to disappear before the scene is searched.
  engine->Frame();
  EXPECT_TRUE(host.TakeError("[window instance is null.]ShopView"));
  EXPECT_TRUE(host.TakeError("[BaseWindowId :ToastView != shownWindowId :HelpView]"));
  EXPECT_EQ(GameUIUtils::GetCurrentTopWindow(), Invaild);
  EXPECT_TRUE(Scene::FindAll<UIWindowBase>().empty());
}

// Sets its modes in the create hook, which runs before the window is shown, so that they apply to
// its first showing.
class HidingWindow : public WindowBase {
  void OnCreatWindow() override {
    windowData.showMode = UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = UIWindowNavigationMode::NormalNavigation;
  }
};

TEST_F(WindowManagerTest, ANavigatingWindowHidesOthersAndBringsThemBack) {
  ComponentTypes::Current().Add<HidingWindow>();
  host.resources.Override("Windows/HelpView.xml", R"(<Window component="HidingWindow" _WindowID="HelpView"/>)");
  Define(MainMapView, R"(_WindowType="Fixed")");
  Define(MainView);
  const auto& map = Open(MainMapView);
  const auto& main = Open(MainView);
  auto& help = Open(HelpView);
  // The map is of the Fixed type and stays, while the ordinary main window is hidden.
  EXPECT_TRUE(map.IsShown());
  EXPECT_FALSE(main.Object().ActiveSelf() || GameUIUtils::HasShowWindow(MainView));

  // Return logic that answers true takes over the close, so the window stays open until the logic
  // is removed.
  help.RegisterReturnLogic([] { return true; });
  GameUIUtils::CloseWindow(HelpView);
  EXPECT_TRUE(help.IsShown());

  help.RegisterReturnLogic({});
  GameUIUtils::CloseWindow(HelpView);
  EXPECT_FALSE(help.IsShown());
  EXPECT_EQ(Manager().GetCurrentShownWindow(), MainView);
  // Going back has used up the one step that opening the help window recorded.
  EXPECT_EQ(Manager().BackSequenceLength(), 0U);
  // A window that was only hidden comes back through OnWindowHideShow, not through a new
  // OnShowWindow.
  EXPECT_THAT(WindowJournal::Take(), testing::Contains("show again"));
}

}  // namespace
}  // namespace seafront
