/*
 * Puts one large scene on the screen that lays out the widgets in rows, for a look by eye rather
 * than for checks. The scene and two materials that exist just for it are handed to the resources
 * as overrides under the paths of ordinary files. The engine then loads the scene by name and runs
 * for a number of frames, so that moving parts have something to show.
 */
#include "support/samplers/WidgetSampler.h"

#include "platform/Engine.h"
#include "platform/resources/Resources.h"

namespace seafront {
namespace {

// The material names SamplerSweep and SamplerClipped have to match the overrides in
// ShowWidgetSampler. Many items are edge cases: a fill of 0.04 leaves about 16 of a bar's 410
// units, less than the bar's height of 36; the Thai text has no spaces to wrap at; Autobahnkreuz
// is a single word in a width of 262 units, while the text beside it can wrap. The clipped panel
// is 420 x 340 units inside a well of 460 x 380, which leaves a rim of 20 on each side.
constexpr const char* kSamplerScene = R"(<Node>
<ScreenRoot name="UI Root">
  <Camera/>
  <Panel>
    <Sprite sprite="page_sky" stretch="both"/>
    <Sprite sprite="awning" type="tiled" anchor="top" stretch="x" pivot="0.5 1"/>
    <Sprite sprite="ribbon_red" size="760 160" at="0 800">
      <Label text="Every widget" fontSize="64" weight="black" outline="6" outlineColor="#8F2430" shadow="0 -5" at="0 16"/>
    </Sprite>

    <Node name="Sprites" at="0 620">
      <Sprite sprite="icon_cruise" at="-450 0"/>
      <Sprite sprite="icon_cruise" flip="horizontal" at="-310 0"/>
      <Sprite sprite="icon_gift" material="Gray" at="-170 0"/>
      <Sprite sprite="icon_gift" gray="true" at="-30 0"/>
      <Sprite sprite="icon_gift" alpha="0.5" rotation="20" at="110 0"/>
      <Sprite sprite="white_round" size="100 130" at="260 0"><Sprite sprite="icon_car" fit="true" stretch="both"/></Sprite>
      <Texture texture="HeadIcon/head_icon" size="128" at="420 0"/>
    </Node>

    <Node name="Fills" at="0 460">
      <Sprite sprite="bar_track" size="420 46" at="-290 44"><Sprite sprite="bar_green" stretch="both" margin="5" fill="0.6"/></Sprite>
      <Sprite sprite="bar_track" size="420 46" at="-290 -8"><Sprite sprite="bar_blue" stretch="both" margin="5" fill="0.3" invert="true"/></Sprite>
      <Sprite sprite="bar_track" size="420 46" at="-290 -60"><Sprite sprite="bar_yellow" stretch="both" margin="5" fill="0.04"/></Sprite>
      <Sprite sprite="icon_heart" fill="0.6" fillDirection="vertical" at="10 0"/>
      <Sprite sprite="white_ring" size="130" color="#35548F" fill="0.3" fillDirection="radial" at="150 0"/>
      <Sprite sprite="icon_wheel" fill="0.8" fillDirection="radial" at="290 0"/>
      <Sprite sprite="white_disc" size="130" color="#FF6B5E" fill="0.65" fillDirection="radial" invert="true" at="440 0"/>
    </Node>

    <Node name="Materials" at="0 270">
      <Sprite sprite="button_yellow" size="320 124" material="SamplerSweep" at="-350 0">
        <Label text="$1,234.56K" fontSize="44" color="#753A0B" weight="extraBold" at="0 6"/>
      </Sprite>
      <Polygon color="#27405F" size="340 170" at="10 0"/>
      <Sprite sprite="glow" color="#FF9A3C" material="Additive" size="190" at="-70 0"/>
      <Sprite sprite="rays" color="#22C1AE" material="SamplerClipped" size="300" at="90 0"/>
      <Polygon points="0 90, 25 30, 90 28, 40 -12, 56 -76, 0 -40, -56 -76, -40 -12, -90 28, -25 30" color="#9370E8" at="290 0"/>
      <Polygon points="-40 0, 0 40, 40 0, 0 -40" feather="30" color="#27405F80" at="460 0"/>
    </Node>

    <Sprite name="Scripts" sprite="card" size="1020 640" at="0 -170">
      <Node anchor="topLeft" at="40 -50">
        <Label align="left" color="#27405F" fontSize="30" weight="medium" text="Welcome to the seafront! The quick brown fox, 0123456789"/>
        <Label align="left" color="#27405F" at="0 -54" text="Größere Straße – Où êtes-vous ? – Atrações"/>
        <Label align="left" color="#27405F" at="0 -108" text="Chào mừng đến khu nghỉ dưỡng – Selamat datang"/>
        <Label align="left" color="#27405F" at="0 -162" text="海辺のリゾートへようこそ！ 歡迎來到海濱度假區"/>
        <Label align="left" color="#27405F" at="0 -216" text="Income [E5484D]x2[-] for [3F8FEA]4 [4DB65B]whole[-] hours[-] [no tag]"/>
        <Label align="left" valign="top" width="440" color="#27405F" at="0 -260" text="ยินดีต้อนรับสู่เมืองตากอากาศริมทะเลที่น่าอยู่ที่สุดของผู้จัดการ"/>
        <Label align="right" valign="top" width="440" color="#27405F" at="940 -260" text="A long text wraps at its width and keeps to the right"/>
      </Node>
      <Sprite sprite="well" size="290 130" at="-330 -220"><Label stretch="both" margin="14" fontSize="48" color="#27405F" text="Autobahnkreuz"/></Sprite>
      <Sprite sprite="well" size="290 130" at="0 -220"><Label stretch="both" margin="14" fontSize="48" color="#27405F" text="Wraps first, then shrinks to fit"/></Sprite>
      <Label text="LEVEL 99" fontSize="60" weight="black" color="#FFF7E4" gradient="#FFCE3D" outline="6" outlineColor="#753A0B" shadow="0 -5" rotation="8" at="330 -220"/>
    </Sprite>

    <Sprite sprite="well_dark" size="460 380" at="-270 -720"/>
    <Panel name="Clipped" clip="420 340" sortByY="true" at="-270 -720">
      <Sprite sprite="icon_hotel" scale="2" at="-130 -100"/>
      <Sprite sprite="icon_shop" scale="2" at="0 0"/>
      <Sprite sprite="icon_trophy" scale="2" at="130 100"/>
      <Label text="Clipped, and sorted by y" layer="1" outline="4" at="20 0"/>
    </Panel>
    <ParticleSystem sprites="particle_confetti, particle_star" colors="#FF6B5E, #FFCE3D, #9370E8" rate="70" loop="true"
                    playOnEnable="true" speed="500 800" spread="50" gravity="1000" spin="-300 300" size="24 44" at="270 -880"/>
  </Panel>
</ScreenRoot>
</Node>)";

// The particle system starts empty when the scene is enabled, so a picture of the first frame
// would show next to nothing of it.
constexpr int kFramesForParticles = 60;

}  // namespace

void ShowWidgetSampler(Engine& engine, Resources& resources) {
  // Both materials go in before the scene is loaded, because its sprites ask for them by name.
  resources.Override("Material/SamplerSweep.json",
                     R"({"shader": "Custom/FlowLight", "floats": {"_IsOpenFlowLight": 1, "_FlowLightOffset": 0.6}})");
  // The area is left, bottom, right and top, in units of half the screen's height, as the particle
  // test in AdaptationTest.cpp expects them. On a screen 1920 units high it reaches from 0 to 173
  // across and from 192 to 346 upwards. That lies inside the rays sprite, which is 300 units wide
  // around (90, 270), so the cut shows on all four sides.
  resources.Override("Material/SamplerClipped.json",
                     R"({"shader": "Custom/ScrollClipAdditive", "vectors": {"_Area": [0, 0.2, 0.18, 0.36]}})");
  // The path carries the extension, while LoadScene takes the bare name; the two have to stay in
  // step.
  resources.Override("Sampler.xml", kSamplerScene);
  engine.LoadScene("Sampler");
  for (int frame = 0; frame < kFramesForParticles; ++frame) engine.Frame();
}

}  // namespace seafront
