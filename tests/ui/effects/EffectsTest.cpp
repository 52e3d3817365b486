/*
 * Runs visual effects on small scenes written as markup and checks what they leave on sprites,
 * positions, materials and callbacks. A test shows the scene, advances it by steps or painted
 * pictures, and finds the nodes again by name. Callbacks add to a counter, with 100 for those that
 * must not run, so one number tells which of them ran. Markup attributes that start with an
 * underscore set the component's fields, and field binds a child to one.
 */
#include "core/messages/MessageManager.h"
#include "platform/templates/Template.h"
#include "platform/widgets/ParticleSystem.h"
#include "platform/widgets/ScenePainter.h"
#include "support/StageTest.h"
#include "support/doubles/TestAtlas.h"
#include "ui/effects/BallShakeSprite.h"
#include "ui/effects/LongProssHelp.h"
#include "ui/effects/ProgressContent.h"
#include "ui/prices/WidgetLooks.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Effects : public StageTest {
 protected:
  Effects() { AddTestSprites(host.resources, {"test_1", "test_2", "test_3"}); }

  /// The values that `read` goes through, frame by frame.
  template <class Read>
  auto ChangesIn(Duration time, const Read& read) {
    // The list starts with the value before the first step and grows only when the value differs
    // from the last entry. Equal frames in a row thus give one entry, while a return to an earlier
    // value is listed again.
    std::vector<decltype(read())> values{read()};
    for (Duration passed{}; passed < time; passed += Duration(1.0 / 60)) {
      Step();
      if (values.back() != read()) values.push_back(read());
    }
    return values;
  }
};

TEST_F(Effects, AShakeJoltsOnceAStepIgnoresASecondStartAndCanBeStopped) {
  auto& shake = Show(R"(<BallShakeSprite name="Ball" at="100 0"/>)").At("Ball").Get<BallShakeSprite>();
  int done = 0;
  shake.StartShakeSprite([&] { ++done; }, 0.1F, 0.04F, 10);
  // This start must be ignored while the first shake runs. Otherwise its 500 could throw the ball
  // beyond the limit of 10, and its callback would add 100.
  shake.StartShakeSprite([&] { done += 100; }, 0.1F, 0.04F, 500);
  const auto places = ChangesIn(1s, [] { return At("Ball").Position(); });
  EXPECT_EQ(places.size(), 3U);
  for (const Vec2 place : places) EXPECT_LE(Distance(place, {100, 0}), 10);
  EXPECT_FALSE(shake.GetAnimationStatus());

  // The earlier shake has ended, so this one is accepted; stopping it must also drop its callback,
  // or done would be 101.
  shake.StartShakeSprite([&] { done += 100; }, 0.1F);
  shake.StopShakeSprite();
  Wait(1s);
  EXPECT_EQ(done, 1);
}

TEST_F(Effects, FrameAnimationsLoopAndBurstOnTheLastPicture) {
  Show(R"(<Sprite name="A" sprite="test_1" component="ChangeSpriteEffect" _NamePrefix="test_" _MaxImageCount="3"/>)");
  // Five entries are four changes in 2.3 s, which fits a change about every half second. After
  // test_3 the numbering wraps to test_1.
  EXPECT_THAT(ChangesIn(2.3s, [] { return SpriteOf("A"); }),
              ElementsAre("test_1", "test_2", "test_3", "test_1", "test_2"));

  Show(R"(<Sprite name="B" sprite="test_3" component="DelayShowHideEffect" _NamePrefix="test_">
            <ParticleSystem name="Burst" field="_ParticleSystem" sprites="test_1" burst="1"/></Sprite>)");
  // The picture changes between 3.9 s and 4.1 s, and the burst has to start with that change, not
  // before.
  Wait(3.9s);
  EXPECT_EQ(SpriteOf("B"), "test_1");
  EXPECT_FALSE(At("Burst").Get<ParticleSystem>().IsPlaying());
  Wait(0.2s);
  EXPECT_EQ(SpriteOf("B"), "test_2");
  EXPECT_TRUE(At("Burst").Get<ParticleSystem>().IsPlaying());
}

TEST_F(Effects, BlinkingShowsFirstAndStopsWhenDisabled) {
  Show(R"(<ShowHideEffect name="Sign"><Sprite name="Lamp" field="_EffectSprites" enabled="false"/></ShowHideEffect>)");
  const auto lit = [] { return At("Lamp").Get<Sprite>().Enabled() ? 1 : 0; };
  EXPECT_THAT(ChangesIn(1.6s, lit), ElementsAre(0, 1, 0, 1));
  At("Sign").SetActive(false);
  // The lamp's own enabled flag is read, not its visibility in the scene, so it stays at 1 where
  // the blinking left it.
  EXPECT_THAT(ChangesIn(2s, lit), ElementsAre(1));
}

TEST_F(Effects, AMoverTurnsAtItsWayPointsAndJumpsBack) {
  Show(R"(<Sprite name="Boat" component="MoveAnimation" _Speed="50" _IsOneWay="true" _WayPoints="105 0, 100 100"
                  _NameIndex="test_" _EffectSprite="."/>)");
  // The boat is still 5 short of the way point at 105, but that counts as reached: the picture has
  // already moved on to test_2.
  Step();
  EXPECT_EQ(At("Boat").Position(), Vec2(100, 0));
  EXPECT_EQ(SpriteOf("Boat"), "test_2");
  Step(2);
  EXPECT_EQ(At("Boat").Position(), Vec2(0, 0));
  EXPECT_EQ(SpriteOf("Boat"), "test_1");
}

TEST_F(Effects, ASweepLastsThirtyPicturesAndReturnsAfterItsPause) {
  Show(R"(<Sprite name="Gold" sprite="test_1" component="FlowLight FlowLightHelpTool"/>)");
  const Material& material = At("Gold").Get<Sprite>().GetMaterial();
  ScenePainter painter;
  const auto sweepsAfter = [&](int pictures) {
    // Painting without stepping shows that the sweep is counted in pictures: 29 leave it on and
    // the 30th ends it. The pause after it is measured in time and ends between 1.4 s and 1.6 s.
    for (int i = 0; i < pictures; ++i) painter.Paint({108, 192});
    return material.GetFloat("_IsOpenFlowLight") != 0;
  };
  EXPECT_TRUE(sweepsAfter(29));
  EXPECT_FALSE(sweepsAfter(1));
  Wait(1.4s);
  EXPECT_FALSE(sweepsAfter(1));
  Wait(0.2s);
  EXPECT_TRUE(sweepsAfter(1));
  EXPECT_FLOAT_EQ(material.GetFloat("_FlowLightOffset"), -0.9F);
  EXPECT_FLOAT_EQ(material.GetFloat("_YOffset"), 0.6F);
}

TEST_F(Effects, AWonBoxPopsUpAndFliesIntoItsContainer) {
  Show(
      R"(<CommonAnimaComponent><Node name="Box" field="_BoxAnimaGo" active="false"><Node name="Container" at="300 -600"/>
            <Sprite name="Icon" field="_BoxAnimaIcon">
              <TweenScale enabled="false"/><TweenAlpha enabled="false"/><TweenPosition enabled="false"/>
            </Sprite></Node></CommonAnimaComponent>)");
  // The first flight leaves the icon moved and scaled, so the second round proves that both are
  // reset before it shows again.
  for (int round = 0; round < 2; ++round) {
    MessageManager::Instance().SendMessage(MessageName::ShowRewardBoxAnima, "test_2");
    Wait(0.25s);
    EXPECT_EQ(SpriteOf("Icon"), "test_2");
    EXPECT_EQ(At("Icon").Scale(), Vec2(1));
    EXPECT_EQ(At("Icon").Position(), Vec2(0));
    Wait(0.25s);
    // Halfway to the container at x = 300, a quarter of a second after the icon was still at rest.
    EXPECT_NEAR(At("Icon").Position().x, 150, 15);
    Wait(0.25s);
    EXPECT_FALSE(IsShown("Box"));
  }
}

TEST_F(Effects, ABarFillsOnceWhateverIsAskedMeanwhile) {
  Show(R"(<ProgressContent name="Bar" active="false"><Sprite field="_BackGroupUISprite"/>
            <Sprite name="Fill" field="_IconUISprite" type="filled"/></ProgressContent>)");
  auto& bar = At("Bar").Get<ProgressContent>();
  int done = 0;
  bar.StartProgress(2, [&] {
    // Asked from inside the completion callback, when the bar has just filled; this request must
    // be ignored too.
    bar.StartProgress(1, [&] { done += 100; });
    ++done;
  });
  Wait(1s);
  bar.StartProgress(9, [&] { done += 100; });
  // One second of the first two gives 0.5. Had the request for 9 been accepted, the bar would not
  // be half full here.
  EXPECT_NEAR(At("Fill").Get<Sprite>().FillAmount(), 0.5, 0.02);
  Wait(1.1s);
  EXPECT_EQ(done, 1);
  bar.HideProgress();
  EXPECT_FALSE(IsShown("Bar"));
  // With false the bar is shown without running: it stays empty and the callback does not come,
  // even after three times the given duration.
  bar.ShowProgress(false, 1, [&] { done += 100; });
  Wait(3s);
  EXPECT_EQ(At("Fill").Get<Sprite>().FillAmount(), 0);
  EXPECT_EQ(done, 1);
}

TEST_F(Effects, AHeldButtonRepeatsEverFasterUntilItTurnsGrey) {
  Template::Load("Music/SoundManager")->Instantiate().Get<SoundManager>().Init();
  Show(R"(<Sprite name="Buy" sprite="test_1" size="200" touch="true" component="LongProssHelp"/>)");
  auto& button = At("Buy").Get<Sprite>();
  int repeats = 0;
  At("Buy").Get<LongProssHelp>().SetCallBack([&] {
    // The 40th call passes false and greys the button, which ends the repeats although the hold
    // goes on.
    SetBtnState(button, ++repeats < 40);
    return true;
  });
  host.audio.played.clear();

  Hold("Buy", 1.05s);
  EXPECT_EQ(repeats, 0);
  Hold("Buy", 0.7s);  // The time towards the first repeat carries over.
  EXPECT_EQ(repeats, 1);
  EXPECT_THAT(host.audio.played, ElementsAre("Audio/Upgrade_Success"));
  Hold("Buy", 10s);
  EXPECT_EQ(repeats, 40);
  EXPECT_TRUE(button.IsSetGray());
  EXPECT_FALSE(CanTap("Buy"));
  // Still switched off by the second argument, but the third keeps it open to taps.
  SetBtnState(button, false, true);
  EXPECT_TRUE(CanTap("Buy"));

  auto& hold = At("Buy").Get<LongProssHelp>();
  hold.SetCallBack([&] {
    ++repeats;
    // Ending the press inside the callback leaves it at this one repeat, and returning false keeps
    // the sound from playing.
    hold.SetIsPrssing(false);  // As a button does that finds its purchase no longer possible.
    return false;
  });
  host.audio.played.clear();
  Hold("Buy", 1s);
  EXPECT_EQ(repeats, 41);
  EXPECT_THAT(host.audio.played, IsEmpty()) << "a repeat that bought nothing";
}

}  // namespace
}  // namespace seafront
