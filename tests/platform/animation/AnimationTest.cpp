/*
 * Runs tweens, clips and curves frame by frame and compares the node with the value due at that
 * time. Build puts the markup inside a Bell, whose Ring method the markup can call by name, so the
 * count of rings shows how often an end or an event was reported. Tenths then moves the time on in
 * steps of 6 frames.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/Tween.h"
#include "platform/templates/ComponentTypes.h"
#include "platform/templates/Template.h"
#include "support/RunTest.h"

namespace seafront {
namespace {

class Bell : public Component {
 public:
  int rings = 0;

 private:
  void Bind(Fields& fields) override {
    // Publishes the method under the name that onFinished and call use in the markup.
    fields.Method("Ring", [this] { ++rings; });
  }
};

class AnimationTest : public RunTest {
 protected:
  Node& Build(const std::string& inside) {
    ComponentTypes::Current().Add<Bell>();
    host.resources.Override("Test.xml", R"(<Bell at="10 0">)" + inside + "</Bell>");
    return Template::Load("Test")->Instantiate();
  }
  void Tenths(int count) {
    // Six frames make a tenth of a second at 60 frames a second.
    for (int i = 0; i < count * 6; ++i) engine->Frame();
  }
};

TEST_F(AnimationTest, ATweenWaitsRunsEndsExactlyAndMayRestartItself) {
  // The delay of 0.49 s is over at the 30th frame, and the tween counts from that frame: after 60
  // frames it is exactly halfway, at 10 + 50 = 60, and after 90 it stands on its end.
  Node& node = Build(R"(<TweenPosition by="100 0" delay="0.49" duration="1" onFinished="Ring"/>)");
  Tenths(5);
  EXPECT_EQ(node.Position().x, 10);
  Tenths(5);
  EXPECT_NEAR(node.Position().x, 60, 0.01);
  Tenths(5);
  EXPECT_EQ(node.Position().x, 110);
  EXPECT_EQ(node.Get<Bell>().rings, 1);

  auto& tween = node.Get<TweenPosition>();
  tween.delay = 0;
  tween.SetOnFinished([&tween] {
    // The callback clears itself while it runs and then still uses its capture, so the tween must
    // keep the running function alive. Clearing it first also stops the second run from starting a
    // third.
    tween.SetOnFinished({});
    tween.Run({5, 5}, {7, 7}, 0.1F);
  });
  tween.Run({0, 0}, {1, 1}, 0.1F);
  Tenths(1);
  // The first run ended within these frames, and the new one has already put the node at its
  // start.
  EXPECT_EQ(node.Position(), Vec2(5, 5));
  Tenths(2);
  EXPECT_EQ(node.Position(), Vec2(7, 7));
  EXPECT_FALSE(tween.Enabled());
}

TEST_F(AnimationTest, TweensLoopAndSwing) {
  Node& node =
      Build(R"(<TweenRotation from="0" to="100" repeat="loop"/><TweenAlpha from="0" to="1" repeat="pingPong"/>)");
  // After 1.2 s the loop is 0.2 into its second round, while the swing is on its way back from 1
  // and has reached 0.8.
  Tenths(12);
  EXPECT_NEAR(node.Rotation(), 20, 0.01);
  EXPECT_NEAR(node.Alpha(), 0.8, 0.001);
}

TEST_F(AnimationTest, ClipsShowKeysRaiseEventsOnceAndQueue) {
  Node& node = Build(R"(<Node name="Box"/><Animation>
      <Clip name="Rise"><Track target="Box" property="y" keys="0: 0; 1: 100 @in"/><Event time="1" call="Ring"/></Clip>
      <Clip name="Blink" loop="true" length="0.4"><Track target="Box" property="active" keys="0: false; 0.15: true"/></Clip>
      </Animation>)");
  auto& animation = node.Get<Animation>();
  animation.Play("Rise");
  animation.PlayQueued("Blink");
  Tenths(5);
  // The easing "in" is quadratic here: half the time gives a quarter of the way.
  EXPECT_NEAR(node.At("Box").Position().y, 25, 0.01);
  // At 1.1 s Rise has ended and the queued Blink is 0.1 s in, before its key at 0.15. At 1.7 s it
  // is 0.3 s into its second round and shows the box.
  Tenths(6);
  EXPECT_EQ(node.At("Box").Position().y, 100);
  EXPECT_FALSE(node.At("Box").ActiveSelf());
  Tenths(6);
  EXPECT_TRUE(node.At("Box").ActiveSelf());
  EXPECT_TRUE(animation.IsPlaying("Blink"));
  EXPECT_EQ(node.Get<Bell>().rings, 1);
  EXPECT_THROW(animation.Play("Nothing"), std::runtime_error);
}

TEST(Curve, EasingsEndWhereTheyShouldAndPointsAreNotOvershot) {
  for (const char* name : {"linear", "in", "out", "inOut", "back", "backIn", "bounce", "elastic", "step"}) {
    EXPECT_NEAR(Curve::Parse(name)->Evaluate(0), 0, 1e-6) << name;
    EXPECT_NEAR(Curve::Parse(name)->Evaluate(1), 1, 1e-6) << name;
  }
  const Curve hill = *Curve::Parse("0 0, 0.2 1, 0.8 1, 1 0");
  EXPECT_FLOAT_EQ(hill.Evaluate(0.3F), 1);
  // A straight line would give 0.75 here. The curve is smoothed and lies above that, but must not
  // pass the point at 1.
  EXPECT_THAT(hill.Evaluate(0.15F), testing::AllOf(testing::Gt(0.75), testing::Lt(1)));
  // Points whose times run backwards are refused.
  EXPECT_FALSE(Curve::Parse("1 0, 0 1"));
}

}  // namespace
}  // namespace seafront
