/*
 * Builds small scenes from XML text, draws them with the real painter and compares pixel colours,
 * draw calls, sizes or error texts with the expected ones. Show restarts the engine and loads the
 * markup as the scene "Stage"; ColorsAt then takes a screenshot and reduces chosen points to short
 * colour codes. Objects are looked up only after Show, because each call replaces the scene.
 * Points are in scene units, with the origin at the centre of the screen and y upwards.
 */
#include <fmt/core.h>

#include "platform/desktop/Screenshot.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ParticleSystem.h"
#include "platform/widgets/ScenePainter.h"
#include "platform/widgets/Sprite.h"
#include "support/RunTest.h"
#include "support/samplers/WidgetSampler.h"

namespace seafront {
namespace {

/// Looks at pixels that the real renderer drew, over black.
class Drawing : public RunTest {
 protected:
  void Show(std::string_view content) {
    Restart();
    // The content lands on the second line of the file, which the test of broken widgets relies
    // on. The polygon at layer -9 lies below it, so a point that nothing covers reads 000.
    host.resources.Override("Stage.xml", fmt::format(R"(<Node><Panel name="Root" component="ScreenRoot">
        <Camera name="Camera"/><Polygon stretch="both" color="#000" layer="-9"/>{}</Panel></Node>)",
                                                     content));
    engine->LoadScene("Stage");
  }

  /// The colours at these screen points as "RGB" in one hexadecimal digit each, apart by spaces.
  static std::string ColorsAt(const std::vector<Vec2>& points) {
    // At a quarter of the size, the point {100, 60} is read 25 pixels to the right of the centre
    // and 15 above it.
    constexpr float kScale = 0.25F;
    const Bitmap shot = TakeScreenshot(kScale);
    std::string colors;
    for (const Vec2 point : points) {
      const auto* pixel = shot.At(shot.width / 2 + static_cast<int>(point.x * kScale),
                                  shot.height / 2 - static_cast<int>(point.y * kScale));
      // Rounds each channel to the nearest hexadecimal digit, as the digits stand 17 apart: 102
      // gives 110 / 17 = 6, and 255 gives 263 / 17 = 15, or F.
      colors += fmt::format(" {:X}{:X}{:X}", (pixel[0] + 8) / 17, (pixel[1] + 8) / 17, (pixel[2] + 8) / 17);
    }
    // Drops the space before the first colour. At least one point is needed, since substr(1)
    // throws on an empty string.
    return colors.substr(1);
  }
};

TEST_F(Drawing, PutsTheRightThingOnTop) {
  constexpr const char* kRed = R"(Sprite sprite="white" size="200" color="#F00")";
  constexpr const char* kBlue = R"(Sprite sprite="white" size="200" color="#00F")";
  // Each case overlaps both colours at the centre and lets another rule decide: order in the file,
  // depth, layer, nesting, panel order, sorting by y, hidden nodes, cameras or particles. Red
  // often has the larger number at a weaker rule, so that a mixed-up precedence shows.
  for (const char* blueOnTop : {
           R"(<{red}/><{blue}/>)",
           R"(<{blue} depth="1"/><{red}/>)",
           R"(<{blue} layer="1"/><{red} depth="5"/>)",
           R"(<Panel><{blue}/></Panel><{red} layer="5"/>)",
           R"(<Panel depth="2"><{blue}/></Panel><Panel depth="1"><{red}/></Panel>)",
           R"(<Panel sortingOrder="1"><{blue}/></Panel><Panel depth="9"><{red}/></Panel>)",
           R"(<Panel layer="1"><{blue}/></Panel><Panel sortingOrder="9"><{red}/></Panel>)",
           R"(<Panel sortByY="true"><{blue} at="0 -10"/><{red} depth="3"/></Panel>)",
           R"(<Panel sortByY="true"><Node sortGroup="true" at="0 -10"><{blue} at="0 50"/></Node><{red}/></Panel>)",
           R"(<{blue}/><{red} enabled="false"/><Node active="false"><{red}/></Node><Node alpha="0"><{red}/></Node>)",
           R"(<{blue}/><Panel cameraLayer="1" sortingOrder="9"><Camera order="-1"/><{red}/></Panel>)",
           R"(<ParticleSystem sprites="white" size="200" colors="#00F" burst="1" playOnEnable="true" sortingOrder="3"/>
              <Panel sortingOrder="2"><{red}/></Panel>)",
       }) {
    // The patterns come from a table, so fmt::runtime is needed in place of the check at compile
    // time. A pattern may leave out one of the named arguments.
    Show(fmt::format(fmt::runtime(blueOnTop), fmt::arg("red", kRed), fmt::arg("blue", kBlue)));
    EXPECT_EQ(ColorsAt({{0, 0}}), "00F") << blueOnTop;
  }
}

TEST_F(Drawing, ClipsFillsAndBlends) {
  host.resources.Override("Material/Right.json",
                          R"({"shader": "Custom/ScrollClipAdditive", "vectors": {"_Area": [0, -1, 1, 1]}})");
  host.resources.Override(
      "Material/Lit.json",
      R"({"shader": "Custom/FlowLight", "floats": {"_IsOpenFlowLight": 1, "_FlowLightOffset": 0.625}})");
  const std::vector<Vec2> clockwiseFromTopRight{{100, 100}, {100, -100}, {-100, -100}, {-100, 100}};
  // The sprite reaches 200 units from the centre, so each point stands for one quarter of it.
  // Alphas multiply: 0.5 * 0.8 = 0.4 of white is 102, which reads 666. The two clips leave x from
  // 0 and y from 0 upwards, hence only the top right quarter.
  for (const auto& [content, colors] : std::vector<std::pair<const char*, const char*>>{
           {R"(<{} fill="0.5"/>)", "000 000 FFF FFF"},
           {R"(<{} fill="0.5" fillDirection="vertical" invert="true"/>)", "FFF 000 000 FFF"},
           {R"(<{} fill="0.2" fillDirection="radial"/>)", "FFF 000 000 000"},
           {R"(<{} fill="0.7" fillDirection="radial" invert="true"/>)", "000 FFF FFF FFF"},
           {R"(<Panel clip="400" clipCentre="200 0"><Panel clip="400" clipCentre="0 200"><{}/></Panel></Panel>)",
            "FFF 000 000 000"},
           {R"(<Node alpha="0.5"><{} alpha="0.8"/></Node>)", "666 666 666 666"},
           {R"(<{} color="#F00" gray="true" alpha="0.8"/>)", "666 666 666 666"},
           {R"(<{} color="#0F0" material="Gray"/>)", "999 999 999 999"},
           {R"(<{0} color="#F00"/><{0} color="#0F0" material="Right"/>)", "FF0 FF0 F00 F00"},
           {R"(<{} color="#F00" material="Lit"/>)", "FAA F00 F00 F00"},
           {R"(<Polygon points="0 0, 0 200, 200 200, 200 -200, -200 -200, -200 0"/>)", "FFF FFF FFF 000"},
       }) {
    Show(fmt::format(fmt::runtime(content), R"(Sprite sprite="white" size="400")"));
    EXPECT_EQ(ColorsAt(clockwiseFromTopRight), colors) << content;
  }
}

TEST_F(Drawing, LeavesOutOnlyWhatAnOpaquePageHidesEntirely) {
  // The screen shows 1080 by 1920 units, so a height of 1900 leaves a strip of 10 at the top and
  // the bottom. The turned square reaches 1414 along x plus y, but a corner of the screen lies at
  // 540 + 960 = 1500.
  const std::pair<const char*, bool> pages[] = {
      {R"(<Sprite sprite="white" stretch="both"/>)", true},
      {R"(<Sprite sprite="page_sky" stretch="both"/>)", true},
      {R"(<Sprite sprite="cloud" stretch="both"/>)", false},
      {R"(<Sprite sprite="white" size="1080 1900"/>)", false},
      {R"(<Sprite sprite="white" stretch="both" alpha="0.98"/>)", false},
      {R"(<Sprite sprite="white" stretch="both" color="#FFFFFF80"/>)", false},
      {R"(<Sprite sprite="white" size="2000" rotation="45"/>)", false},
      {R"(<Sprite sprite="white" size="2000" type="filled" fillDirection="radial" fill="0.9"/>)", false},
      {R"(<Panel clip="500 500"><Sprite sprite="white" size="2000"/></Panel>)", false},
  };
  for (const auto& [page, hides] : pages) {
    Show(page);
    engine->Frame();
    ScenePainter painter;
    const auto batches = painter.Paint({540, 960}).Batches();
    // If the page hides the backdrop, the first batch is the page itself, which is textured.
    // Otherwise the plain black polygon still comes first.
    EXPECT_EQ(batches.front().paint.program == Paint::Program::Textured, hides) << page;
  }
}

TEST_F(Drawing, FollowsTheCameraAndChangesMadeByCode) {
  Show(R"(<Sprite name="Box" sprite="white" size="100" color="#0F0" at="400 0"/>)");
  Scene::At("Camera").SetPosition({200, 0});
  Scene::At("Camera").Get<Camera>().SetSize(2);
  // The box is 200 units from the camera, and size 2 halves that to 100 on the screen. Its half
  // height of 50 becomes 25, so the point at 60 misses it until the height is 400.
  EXPECT_EQ(ColorsAt({{100, 0}, {100, 60}}), "0F0 000");
  auto& box = Scene::At("Box").Get<Sprite>();
  box.SetHeight(400);
  box.SetGray();
  EXPECT_EQ(ColorsAt({{100, 60}}), "999");
  box.SetSpriteName("no_such_sprite");
  // A bad name set by code is reported as an error and the sprite draws nothing, whereas the same
  // mistake in a scene file makes loading throw.
  EXPECT_TRUE(host.TakeError("Root/Box: unknown sprite \"no_such_sprite\""));
  EXPECT_EQ(ColorsAt({{100, 0}}), "000");
}

TEST_F(Drawing, ShowsTextInItsColoursWithItsOutline) {
  Show(R"(<Label name="Text" text="I" fontSize="600" weight="black" color="#0F0" outline="60" outlineColor="#00F"/>)");
  EXPECT_EQ(ColorsAt({{0, 0}, {0, 250}, {0, -250}, {0, 320}}), "0F0 00F 00F 000");
  // The colour in the markup takes the place of the label's own green.
  Scene::At("Text").Get<Label>().SetText("[FF0000]I[-]");
  EXPECT_EQ(ColorsAt({{0, 0}}), "F00");
}

TEST_F(Drawing, AListTakesTwoCallsAndACounterPaintsNoNewGlyphsForLong) {
  Show(R"(<For each="i" from="0" to="9"><Sprite sprite="button_blue" size="600 120" at="0 ${i * 150 - 700}">
      <Label name="Count" text="0" outline="3"/></Sprite></For>)");
  ScenePainter painter;
  auto& label = Scene::At("Count").Get<Label>();
  // The numbers 100 to 199 use all ten digits, so one run needs every glyph that the other does.
  const auto countUp = [&] {
    for (int number = 100; number < 200; ++number) {
      label.SetText(std::to_string(number));
      EXPECT_EQ(painter.Paint({540, 960}).DrawCalls(), 4);  // Two are the backdrop and its rim.
    }
    return Runtime::Get<GlyphAtlas>().Revision();
  };
  // Both runs must end at the same atlas revision, whichever is evaluated first: the later one
  // finds its glyphs already there.
  EXPECT_EQ(countUp(), countUp());
}

TEST_F(Drawing, SizesFollowTheContentUnlessGiven) {
  Show(R"(<Sprite name="Free" sprite="white"/><Sprite name="Fixed" sprite="white" size="50 20"/>
      <Sprite name="Wide" sprite="white" width="40"/><Label name="Text" align="left" width="500"/>)");
  // The return type is spelled out because plain auto would return a copy, and changes would miss
  // the widget in the scene.
  const auto sprite = [](const char* name) -> Sprite& { return Scene::At(name).Get<Sprite>(); };
  // With only a width given, the height follows the shape of the square white sprite.
  EXPECT_EQ(sprite("Wide").Size(), Vec2(40));
  for (const char* name : {"Free", "Fixed"}) sprite(name).SetSpriteName("icon_star");
  EXPECT_EQ(sprite("Free").Size(), sprite("Free").Frame()->size);
  EXPECT_EQ(sprite("Fixed").Size(), Vec2(50, 20));
  // Gives up the fixed 50 by 20 for the sprite's own size, which "Free" has followed all along.
  sprite("Fixed").MakePixelPerfect();
  EXPECT_EQ(sprite("Fixed").Size(), sprite("Free").Size());

  auto& label = Scene::At("Text").Get<Label>();
  label.SetText("One");
  const float oneLine = label.Height();
  label.SetText("One\nTwo");
  // Two lines are more than twice as high as one because of the gap between them.
  EXPECT_GT(label.Height(), 2 * oneLine);
  EXPECT_EQ(label.TextBounds().min.x, 0);
}

TEST_F(Drawing, AnchorsUseTheWidgetAboveOrATallScreen) {
  host.screenSize = {540, 1170};
  Show(R"(<Node at="0 100"><Widget name="Bar" anchor="top" stretch="x" margin="10 0 30 0" height="200" at="0 -100">
      <Node name="Corner" anchor="bottomRight" at="-5 5"/></Widget></Node>)");
  // 540 by 1170 pixels show 1080 by 2340 units. The margins leave 1080 - 10 - 30 = 1040, and as
  // they differ, the centre moves to (10 - 30) / 2 = -10.
  EXPECT_EQ(Scene::At("Bar").Get<Widget>().Size(), Vec2(1040, 200));
  // Positions are relative to the parent: the top edge at 1170, less 100 for "at" and 100 for the
  // node's own offset, gives 970.
  EXPECT_EQ(Scene::At("Bar").Position(), Vec2(-10, 970));
  // Measured from the bar's own corner at (520, -100), not from the screen's.
  EXPECT_EQ(Scene::At("Corner").Position(), Vec2(515, -95));
}

TEST_F(Drawing, ParticlesRunOutAndCanBePlayedAgain) {
  Show(R"(<ParticleSystem name="Puff" sprites="white" burst="4" rate="10" duration="1" life="2"/>)");
  auto& puff = Scene::At("Puff").Get<ParticleSystem>();
  const auto run = [&](int frames) {
    while (frames-- > 0) engine->Frame();
  };
  for (int round = 0; round < 2; ++round) {
    run(5);
    // In the first round nothing has started it yet; in the second it must have run out.
    EXPECT_FALSE(puff.IsPlaying());
    puff.Play();
    run(90);
    // A burst of 4 and 10 more during the one second make 14. After 90 frames emission is over,
    // but the oldest particles are still within their life of 2 seconds.
    EXPECT_NEAR(puff.ParticleCount(), 14, 1);
    run(95);
  }
  puff.Play();
  puff.Object().SetActive(false);
  // Play has no effect on an inactive object.
  puff.Play();
  EXPECT_FALSE(puff.IsPlaying());
}

TEST_F(Drawing, BrokenWidgetsNameFileAndLine) {
  for (const char* broken :
       {R"(<Sprite sprite="nothing"/>)", R"(<Texture texture="nothing"/>)", R"(<Sprite material="nothing"/>)",
        R"(<Polygon points="0 0, 1 1, 0 0"/>)", R"(<ParticleSystem/>)", R"(<Node stretch="x"/>)",
        R"(<Widget anchor="top" margin="1 2"/>)", R"(<Label fontSize="0"/>)"}) {
    EXPECT_THAT([&] { Show(broken); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Stage.xml:2")))
        << broken;
  }
}

TEST_F(Drawing, TheSamplerDrawsWithoutErrorAtAnySize) {
  ShowWidgetSampler(*engine, host.resources);
  // The width is rounded to whole pixels: 1080 * 0.33 = 356.4 gives 356.
  for (const float scale : {0.33F, 1.0F}) EXPECT_EQ(TakeScreenshot(scale).width, std::lround(1080 * scale));
}

}  // namespace
}  // namespace seafront
