/*
 * Checks how lists, backgrounds, fills, title bars and particles adapt to screens of other shapes
 * than the design's. A test restarts the stage on a given screen, shows a small XML scene, lets
 * the adapter code act on it and compares the resulting rectangles, scales or material values. The
 * expected numbers follow from three screens: the design's 1080 x 1920, a taller one and a wider
 * one.
 */
#include "platform/widgets/ParticleSystem.h"
#include "platform/widgets/Sprite.h"
#include "support/StageTest.h"
#include "support/doubles/TestAtlas.h"
#include "ui/adaptation/AdapterUtils.h"
#include "ui/adaptation/TopCommonView.h"

namespace seafront {
namespace {

constexpr Vec2 kDesignScreen{1080, 1920};
constexpr Vec2 kTallScreen{1080, 2340};
constexpr Vec2 kWideScreen{1440, 1920};

class Adaptation : public StageTest {
 protected:
  // The sprite has to be in the atlas before a scene looks one up, so it is added here and not in
  // the tests that use it.
  Adaptation() { AddTestSprites(host.resources, {"test_dot"}); }

  // The new size is set before the restart, so that whatever reads the screen while starting up
  // already finds it.
  void ShowOn(Vec2 screen, const std::string& xml) {
    host.screenSize = screen;
    Restart();
    Show(xml);
  }

  // The area and the list are 1000 units high around 0, so both reach from -500 to 500, and the
  // content hangs by its top edge from the list's top at 500.
  void ShowListOn(Vec2 screen) {
    ShowOn(screen, R"(<Widget name="Back" size="900 1100"/><Widget name="Area" size="800 1000"/>
                      <ScrollView name="List" clip="800 1000" endPadding="0">
                        <Widget name="Content" size="800 3000" pivot="0.5 1" at="0 500"/></ScrollView>)");
  }

  static ScrollView& List() { return At("List").Get<ScrollView>(); }
  static Widget& WidgetAt(std::string_view path) { return At(path).Get<Widget>(); }
  /// The list's clip as its parent sees it.
  static Rect View() { return At("List").LocalTransform().Bounds(List().Area()); }
};

TEST_F(Adaptation, ListsStayAsTheyAreUnlessTheScreenIsTaller) {
  for (const Vec2 screen : {kDesignScreen, kWideScreen}) {
    ShowListOn(screen);
    EXPECT_EQ(AdapterUtils::IsAdaptToWidth(), screen == kWideScreen);
    // The added height is what the screen has beyond 1920 once its width is scaled to 1080. The
    // wide screen is 1080 * 1920 / 1440 = 1440 units high, hence -480. Neither 0 nor a negative
    // value may shrink a list.
    EXPECT_NEAR(AdapterUtils::GetAddHight(), screen == kWideScreen ? -480 : 0, 0.001);
    AdapterUtils::AdaptScrollView(List(), WidgetAt("Area"), true);
    AdapterUtils::AdaptScrollView(List(), WidgetAt("Back"), WidgetAt("Area"));
    EXPECT_EQ(View(), Rect::Around({}, {800, 1000}));
    EXPECT_EQ(WidgetAt("Back").Height(), 1100);
  }
}

TEST_F(Adaptation, AListGrowsDownwardsAndStillStartsAtItsTop) {
  ShowListOn(kTallScreen);
  // This is 1920 / 2340, the factor that undoes a stretch to the tall screen's height.
  EXPECT_FLOAT_EQ(AdapterUtils::GetRevertScaleValue(), 0.8205128F);
  AdapterUtils::AdaptScrollView(List(), WidgetAt("Area"), true);
  List().ResetPosition();
  // The tall screen adds 2340 - 1920 = 420 units. The top stays at 500 and the bottom goes from
  // -500 to -920, which makes the list 1420 high and moves the area's centre down by half of 420,
  // to -210.
  EXPECT_NEAR(View().max.y, 500, 0.01);
  EXPECT_NEAR(View().min.y, -920, 0.01);
  EXPECT_NEAR(At("List").Position().y, 0, 0.01);
  EXPECT_NEAR(List().Range(), 3000 - 1420, 0.01);
  EXPECT_EQ(WidgetAt("Area").Height(), 1420);
  EXPECT_NEAR(At("Area").Position().y, -210, 0.01);
}

TEST_F(Adaptation, AListWithABackgroundGrowsBothWays) {
  ShowListOn(kTallScreen);
  AdapterUtils::AdaptScrollView(List(), WidgetAt("Back"), WidgetAt("Area"));
  List().ResetPosition();
  // Here the 420 units are shared between both ends: 500 + 210 = 710. The background grows by the
  // same 420, from 1100 to 1520.
  EXPECT_NEAR(View().max.y, 710, 0.01);
  EXPECT_NEAR(View().min.y, -710, 0.01);
  EXPECT_NEAR(ScreenPositionOf("Content").y, 710, 0.01);
  EXPECT_EQ(WidgetAt("Back").Height(), 1520);
}

TEST_F(Adaptation, AScrollAdapterKeepsTheTopEdge) {
  Show(R"(<Widget name="Frame" size="700"/>
          <ScrollView name="List" clip="800 1000" component="UIScrollAdapter" adapterWidget="../Frame"/>)");
  Wait(150ms);
  // The list takes the frame's height of 700 but keeps its own width of 800, so the bottom edge
  // comes up to 500 - 700 = -200.
  EXPECT_EQ(View(), (Rect{{-400, -200}, {400, 500}}));
}

TEST_F(Adaptation, BackgroundsAndFillsFollowTheScreensShape) {
  struct Case {
    Vec2 screen, size, scale;
    float contentScale, fill;
  };
  // The background's scale is the screen's size over the design's, 2340 / 1920 = 1.21875 or 1440 /
  // 1080 = 1.3333. Texts are scaled back on the tall screen alone, by the inverse of the first.
  for (const Case& expected : {Case{kDesignScreen, {1080, 1920}, {1, 1}, 1, 0.9F},
                               Case{kTallScreen, {1080, 2340}, {1, 1.21875F}, 0.8205128F, 0.8F},
                               Case{kWideScreen, {1440, 1920}, {1.3333334F, 1}, 1, 0.9F}}) {
    ShowOn(expected.screen, R"(<Widget name="Sized" size="1080 1920" component="ScreenAdpater"/>
        <Sprite name="Fill" sprite="test_dot" type="filled" fill="0.9" component="SoftClip"/>
        <UIBackgroundAdjustor name="Back" revertWidget="Content">
          <Node name="Content"><Label name="Text" active="false"/><Label name="Kept" tag="NoScale"/></Node>
        </UIBackgroundAdjustor>)");
    EXPECT_LE(Distance(WidgetAt("Sized").Size(), expected.size), 1);
    EXPECT_LT(Distance(At("Back").Scale(), expected.scale), 1e-5);
    // Text is inactive and has to be scaled back all the same, while Kept is exempt through its
    // tag.
    EXPECT_NEAR(At("Text").Scale().y, expected.contentScale, 1e-5);
    EXPECT_EQ(At("Kept").Scale() * At("Content").Scale(), Vec2(1));
    EXPECT_NEAR(At("Fill").Get<Sprite>().FillAmount(), expected.fill, 1e-5);
  }
}

TEST_F(Adaptation, ANotchMovesThePiecesThatGoWithTheShownTitle) {
  Show(
      R"(<TopCommonView name="Bar"><Node name="Currency" field="_CommonCurrencyGo"/><Node name="Close" field="_CloseGo"/>
            <Node name="One" field="_TitleGo1"/><Node name="Two" field="_TitleGo2"/></TopCommonView>)");
  // The results are absolute positions: asking for the shop twice gives -52 again, not -104, so an
  // adjustment must not add to the one before.
  const auto adjust = [](WindowID id) {
    At("Bar").Get<TopCommonView>().AdjustScreen(id);
    return Vec2(At("Currency").Position().y, At("Close").Position().y);
  };
  EXPECT_EQ(adjust(WindowID::ShopView), Vec2(0, 0));
  host.device.info.model = "iPhone12,5";
  EXPECT_EQ(adjust(WindowID::MainView), Vec2(0, 0));
  EXPECT_EQ(adjust(WindowID::ShopView), Vec2(-52, 0));
  // With the second title hidden, the close button moves as well.
  At("Two").SetActive(false);
  EXPECT_EQ(adjust(WindowID::ShopView), Vec2(-52, -40));
}

TEST_F(Adaptation, ParticlesAreOrderedAndClippedWithTheirPanel) {
  Show(R"(<Panel name="Panel" at="0 480" clip="960 480" depth="100" sortingOrder="7">
            <Node component="UIEffectSortingLayer UIRenderQueAdjuster EffectClipImpl" uiPanel="..">
              <For each="i" from="1" to="3"><ParticleSystem name="P" sprites="test_dot"/></For>
            </Node></Panel>)");
  const auto systems = At("Panel").AllInChildren<ParticleSystem>();
  // The expected queues are the panel's depth of 100 on top of the original ones, except for the
  // last: its distance of 15 from 3000 comes out as 5.
  const std::array queues{3000, 3002, 3015};
  const std::array adjusted{3100, 3102, 3105};
  // Using at() here makes the test fail if fewer than three systems were found; the loop below can
  // then index without a check.
  for (size_t i = 0; i < queues.size(); ++i) systems.at(i)->GetMaterial().SetRenderQueue(queues[i]);
  Step(2);
  for (size_t i = 0; i < queues.size(); ++i) {
    const Material& material = systems[i]->GetMaterial();
    EXPECT_EQ(material.RenderQueue(), adjusted[i]);
    EXPECT_EQ(systems[i]->SortingOrder(), 8);
    EXPECT_EQ(material.GetShader(), Material::Shader::ClippedAdditive);
    // The clip reaches from 240 to 720 upwards and from -480 to 480 across. Divided by 960, half
    // the screen's height, this gives 0.25 to 0.75 and -0.5 to 0.5; both axes use the same
    // divisor.
    const std::array area{-0.5F, 0.25F, 0.5F, 0.75F};
    for (int side = 0; side < 4; ++side) EXPECT_NEAR(material.GetVector("_Area")[side], area[side], 1e-5);
  }
}

}  // namespace
}  // namespace seafront
