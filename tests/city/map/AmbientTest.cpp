/*
 * Builds small pieces of map scenery from markup and checks where they are after a given time or
 * gesture. Moving objects are compared with a tolerance, since frames need not fall exactly on the
 * moments asked for.
 */
#include "city/ambient/SetTrackPathUtil.h"
#include "city/map/MapComponents.h"
#include "platform/templates/ComponentTypes.h"
#include "support/StageTest.h"

namespace seafront {
namespace {

class Ambient : public StageTest {
 protected:
  Ambient() { RegisterMapComponents(ComponentTypes::Current()); }
};

TEST_F(Ambient, AGliderRunsItsTwoLegsAndStartsOverWhenShownAgain) {
  Show(
      R"(<WayPointEffect name="Glider" _Duration="2" _AniPoints="0 0, 100 0, 100 100"><TweenPosition/></WayPointEffect>)");
  Node& glider = At("Glider");
  // The duration holds for one leg: after 3 seconds the second leg is half done.
  Wait(3s);
  EXPECT_NEAR(Distance(glider.Position(), {100, 50}), 0, 3);
  glider.SetActive(false);
  glider.SetActive(true);
  Wait(1500ms);  // Past the moment at which the old leg would have ended.
  EXPECT_NEAR(Distance(glider.Position(), {75, 0}), 0, 3);
}

TEST_F(Ambient, AnOrbitTakesFiveAndAHalfSeconds) {
  Show(R"(<MotionOfAnObject name="Moon"/>)");
  Wait(5.483s / 4);
  EXPECT_NEAR(Distance(At("Moon").Position(), {0, 210}), 0, 6);
}

TEST_F(Ambient, ABulletLandsOnItsTarget) {
  Show(R"(<Node name="Target" at="9600 0"/><Bullet name="Shot" target="../Target"/>)");
  Wait(500ms);
  // In mid-flight the bullet has left the straight line between the two, which both lie at y 0.
  EXPECT_GT(At("Shot").WorldPosition().y, 1);
  Wait(2s);
  EXPECT_NEAR(Distance(At("Shot").WorldPosition(), At("Target").WorldPosition()), 0, 0.3);
}

TEST_F(Ambient, ATrackIsCopiedToItsMarkersAndBack) {
  Show(
      R"(<SetTrackPathUtil name="Track" _InputParent="." _OutputTarget="5 6"><Node/><Node at="1 2"/></SetTrackPathUtil>)");
  auto& track = At("Track").Get<SetTrackPathUtil>();
  // The first marker is moved to the track's single point, 5 6, while the second has no point and
  // stays at 1 2; then both are read back.
  track.GetChildsPath();
  track.FillTargetConfig();
  EXPECT_THAT(track.outputTarget.PosDefineModelList, testing::ElementsAre(Vec2{5, 6}, Vec2{1, 2}));
}

TEST_F(Ambient, APictureIsDraggedAndPinchedWithinItsLimits) {
  Show(R"(<Widget name="Canvas" size="1000 1000">
            <Widget name="Picture" size="400 400" touch="true" component="MapController" image="." canvas=".."/>
          </Widget>)");
  Drag("Picture", {200, 100});
  EXPECT_NEAR(Distance(At("Picture").Position(), {200, 100}), 0, 15);
  Pinch(100);
  EXPECT_NEAR(At("Picture").Scale().x, 2, 0.1);
  Pinch(-300);
  // The lower limit is met exactly, so no tolerance is needed.
  EXPECT_EQ(At("Picture").Scale(), Vec2(0.5F));
}

}  // namespace
}  // namespace seafront
