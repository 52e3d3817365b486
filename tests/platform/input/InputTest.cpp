/*
 * Follows touches from the raw finger calls up to clicks, presses, drags and gestures. First it
 * settles which collider a touch hits, then which events that object hears and in what order,
 * including when the object is switched off or destroyed under the finger. The gesture tests
 * listen through a separate object whose lifetime ends the subscription. Finger calls take effect
 * when the next frame runs, so tests that use them directly call Step before they check.
 */
#include "platform/input/Input.h"

#include "platform/base/Error.h"
#include "platform/input/Gestures.h"
#include "platform/input/HitTest.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Widget.h"
#include "support/StageTest.h"

namespace seafront {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Touching : public StageTest {
 protected:
  // Shows one button that writes its presses, releases and clicks into a common list, so that
  // their order can be compared.
  Node& ShowButton() {
    Show(R"(<Widget name="Button" size="400 200" touch="true" press="true"/>)");
    Node& button = At("Button");
    button.OnClick([this] { heard.emplace_back("click"); });
    button.OnPress([this](bool pressed) { heard.emplace_back(pressed ? "press" : "release"); });
    return button;
  }

  std::vector<std::string> heard;
};

TEST_F(Touching, WhatIsDrawnLastTakesTheTouch) {
  // In each scene Top must take a touch at the centre. Layer outranks depth, and a panel's own
  // order outranks the depth within it. An alpha of 0 does not stop a touch, while a scale of 0,
  // an inactive object or a clip elsewhere does. In the last scene the 110 units are doubled and
  // turned upright, so they reach from y = 210 down to -10.
  const std::vector<std::string> scenes{
      R"(<Widget touch="true"/><Widget name="Top" touch="true"/>)",
      R"(<Widget name="Top" depth="1" touch="true"/><Widget touch="true"/>)",
      R"(<Widget name="Top" layer="1" touch="true"/><Widget depth="9" touch="true"/>)",
      R"(<Widget depth="5" touch="true"><Node name="Top" touch="50 50"/></Widget>)",
      R"(<Panel depth="1"><Widget name="Top" touch="true"/></Panel><Widget depth="9" touch="true"/>)",
      R"(<Panel sortingOrder="1"><Node name="Top" touch="9"/></Panel><Panel depth="9"><Node touch="9"/></Panel>)",
      R"(<Widget name="Top" touch="true" alpha="0"/><Panel cameraLayer="1" depth="9"><Node touch="99"/></Panel>)",
      R"(<Panel sortByY="true"><Widget name="Top" at="0 -10" touch="true"/><Widget touch="true"/></Panel>)",
      R"(<Panel sortByY="true"><Node at="0 -20" sortGroup="true"><Widget name="Top" at="0 40" touch="true"/></Node>
         <Widget touch="true"/></Panel>)",
      R"(<Widget name="Top" touch="true"/><Widget touch="false"/><Widget touch="true" active="false"/>
         <Widget touch="true" scale="0"/><Node touch="10" touchCentre="50 0"/>)",
      R"(<Widget name="Top" touch="true"/><Panel clip="20 20" clipCentre="40 0"><Panel><Node touch="99"/></Panel></Panel>)",
      R"(<Node name="Top" at="0 100" rotation="90" scale="-2 1" touch="110 10"/>)",
  };
  for (const std::string& scene : scenes) {
    Node& stage = Show(scene);
    const Collider* hit = ColliderAt({});
    EXPECT_EQ(hit != nullptr ? hit->Object().Name() : "nothing", "Top") << scene;
    stage.Destroy();
  }
}

TEST_F(Touching, ATapPressesReleasesAndClicksAfterTheHook) {
  Node& button = ShowButton();
  Input::Current().SetClickHook([this] { heard.emplace_back("hook"); });
  Tap("Button");
  EXPECT_THAT(heard, ElementsAre("press", "release", "hook", "click"));
  // The button is still shrunk just after the tap and grows back over the following frames.
  EXPECT_LT(button.Scale().x, 1);
  Wait(1s);
  EXPECT_EQ(button.Scale(), Vec2(1));
}

TEST_F(Touching, ADragASecondFingerOrALostFocusCancelsTheClick) {
  Vec2 dragged{};
  ShowButton().OnDrag([&](Vec2 delta) { dragged += delta; });
  DragAt({}, {120, 0}, 50ms);
  // The sum is exact, so no part of the movement is lost before the drag is recognised.
  EXPECT_EQ(dragged, Vec2(120, 0));
  Pinch(0);
  // The finger lifted after the cancel adds nothing: the release came with the cancel, and no
  // click follows.
  Input::Current().FingerDown(0, {});
  Input::Current().CancelTouches();
  Input::Current().FingerUp(0, {});
  Step();
  EXPECT_THAT(heard, ElementsAre("press", "release", "press", "release", "press", "release"));
}

TEST_F(Touching, APressEndsWhenItsColliderGoes) {
  Node& button = ShowButton();
  Input::Current().FingerDown(0, {});
  Step();
  // The finger is still down, so the release heard next comes from the collider being switched
  // off.
  button.Get<Collider>().SetEnabled(false);
  Step();
  EXPECT_THAT(heard, ElementsAre("press", "release"));
  button.Get<Collider>().SetEnabled(true);
  // Ends the old touch, so that the next one is a new press.
  Input::Current().FingerUp(0, {});
  Input::Current().FingerDown(0, {});
  Step();
  // A destroyed object hears no release, which is why the list ends with a press.
  button.Destroy();
  Step();
  Input::Current().FingerUp(0, {});
  Step();
  EXPECT_THAT(heard, ElementsAre("press", "release", "press"));
}

TEST_F(Touching, AListenerMayClearItselfDestroyItsObjectAndRaise) {
  Node& button = ShowButton();
  button.OnPress({});
  // The listener replaces itself, destroys its object and only then uses the text it captured. The
  // running function must outlive both steps; the text is long enough to need its own memory, so
  // using it too late would be noticed.
  button.OnClick([&, text = std::string(100, 'x')] {
    button.OnClick([this] { heard.emplace_back("too late"); });
    button.Destroy();
    heard.push_back(text);
    Raise("no such row");
  });
  // Both taps are queued before the frame runs. The second finds the object gone, so neither the
  // new listener nor a second text is heard.
  for (int tap = 0; tap < 2; ++tap) {
    Input::Current().FingerDown(0, {});
    Input::Current().FingerUp(0, {});
  }
  Step();
  EXPECT_THAT(heard, ElementsAre(std::string(100, 'x')));
  EXPECT_TRUE(host.TakeError("Button: no such row"));
}

TEST_F(Touching, TheHarnessSaysWhyItCannotTap) {
  Show(R"(<Widget name="Under" touch="true"/><Widget name="Lid" size="200" touch="true"/>
          <Widget name="Far" at="900 0" touch="true"/><Widget name="Off" active="false" touch="true"/>)");
  // Lid/Under fails because the two are siblings, not parent and child.
  for (const auto& [path, why] : std::map<std::string, std::string>{
           {"Stage/Under", "covered by UI Root/Stage(Clone)/Lid"},
           {"Far", "off the screen"},
           {"Off", "inactive"},
           {"Lid/Under", "no object"},
       }) {
    EXPECT_THAT([&] { Tap(path); }, ThrowsMessage<std::runtime_error>(HasSubstr(why)));
  }
}

class Gesturing : public StageTest {
 protected:
  using Kind = Gestures::Kind;

  Gesturing() {
    // The subscriptions belong to this object, so destroying it silences the listener.
    auto& owner = Scene::Create("Listener").Add<Widget>();
    for (const Kind kind :
         {Kind::Swipe, Kind::SwipeEnd, Kind::PinchIn, Kind::PinchOut, Kind::PinchEnd, Kind::TwoFingerStart}) {
      Gestures::Current().Subscribe(kind, owner, [this, kind](const Gesture& gesture) {
        // Repeats of a kind are recorded once, as a swipe reports every frame.
        if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);
        pinched += gesture.deltaPinch;
        last = gesture;
      });
    }
  }

  std::vector<Kind> kinds;
  float pinched = 0;
  Gesture last;
};

TEST_F(Gesturing, ASwipeReportsItsDirectionAndMovementPerFrame) {
  // A plain tap must not start a swipe.
  TapAt({});
  EXPECT_THAT(kinds, testing::IsEmpty());
  for (const auto& [by, direction] : std::vector<std::pair<Vec2, SwipeDirection>>{
           {{-300, 10}, SwipeDirection::Left},
           {{300, 0}, SwipeDirection::Right},
           {{0, 300}, SwipeDirection::Up},
           {{0, -300}, SwipeDirection::Down},
           {{300, 150}, SwipeDirection::Diagonal},
       }) {
    kinds.clear();
    DragAt({}, by, 500ms);
    EXPECT_THAT(kinds, ElementsAre(Kind::Swipe, Kind::SwipeEnd));
    EXPECT_EQ(last.swipe, direction);
    // 500 ms are 30 frames, so a swipe of 300 units moves about 10 in each.
    EXPECT_NEAR(Length(last.deltaPosition), Length(by) / 30, 2.5);
  }
}

TEST_F(Gesturing, TwoFingersAndTheWheelPinchWithoutSwiping) {
  Pinch(-300);
  EXPECT_THAT(kinds, ElementsAre(Kind::TwoFingerStart, Kind::PinchIn, Kind::PinchEnd));
  // Fingers closing by 300 add up to a positive 300; the direction is in the kind. The sum is set
  // back to zero for the wheel.
  EXPECT_NEAR(std::exchange(pinched, 0), 300, 0.01);

  kinds.clear();
  Wheel(2);
  // The wheel has no fingers to lift, so its pinch ends after some time without a turn.
  Wait(1s);
  EXPECT_THAT(kinds, ElementsAre(Kind::TwoFingerStart, Kind::PinchOut, Kind::PinchEnd));
  EXPECT_NEAR(pinched, 120, 0.01);
}

TEST_F(Gesturing, NothingIsHeardWhileSwitchedOffOrOnceTheOwnerIsGone) {
  Gestures::Current().SetEnabled(false);
  DragAt({}, {300, 0});
  // Switched on again before the owner goes, so the silence during the pinch is due to the missing
  // owner alone.
  Gestures::Current().SetEnabled(true);
  Scene::At("Listener").Destroy();
  Step();
  Pinch(100);
  EXPECT_THAT(kinds, testing::IsEmpty());
}

}  // namespace
}  // namespace seafront
