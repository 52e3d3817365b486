/*
 * Checks routes and edge points on one hand-made area, then the refusal of bad outline files.
 * Outlines nest: one inside another cuts a wall out of it, and one apart from it is ground of its
 * own that no route reaches.
 */
#include "platform/navigation/WalkableArea.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace seafront {
namespace {

WalkableArea::Outline Box(float left, float bottom, float right, float top) {
  return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

float LengthOf(const std::vector<Vec2>& route) {
  float length = 0;
  for (size_t i = 1; i < route.size(); ++i) length += Distance(route[i - 1], route[i]);
  return length;
}

/// A square with two walls in it, and an island to its right.
class WalkableAreaTest : public testing::Test {
 protected:
  WalkableArea area{{Box(0, 0, 100, 100), Box(20, 10, 30, 80), Box(60, 30, 70, 95), Box(200, 0, 220, 20)}};
};

TEST_F(WalkableAreaTest, RouteIsTheShortestWayRoundTheWalls) {
  EXPECT_THAT(area.Route({5, 5}, {95, 5}), testing::ElementsAre(Vec2{5, 5}, Vec2{95, 5}));

  const std::vector<Vec2> route = area.Route({10, 75}, {80, 85});
  // The way passes over the top of both walls. Point count and length are compared, not the
  // points, so a route may turn slightly off the exact corners.
  const std::vector<Vec2> expected{{10, 75}, {20, 80}, {60, 95}, {70, 95}, {80, 85}};
  EXPECT_EQ(route.size(), expected.size());
  EXPECT_NEAR(LengthOf(route), LengthOf(expected), 1.5F);
}

TEST_F(WalkableAreaTest, ThereIsNoRouteIntoAWallOrOverToTheIsland) {
  EXPECT_THAT(area.Route({5, 5}, {25, 50}), testing::IsEmpty());
  EXPECT_THAT(area.Route({5, 5}, {210, 10}), testing::IsEmpty());
}

TEST_F(WalkableAreaTest, FromAnywhereTheEdgePointIsWalkableAndTheRouteStaysInside) {
  for (float x = -20; x <= 120; x += 5) {  // The grid hits edges and corners exactly.
    for (float y = -20; y <= 120; y += 5) {
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      ASSERT_TRUE(area.Contains(area.ClosestEdgePoint({x, y})));
      const std::vector<Vec2> route = area.Route({x, y}, {45, 50});
      ASSERT_GE(route.size(), 2U);
      // Starts at the second leg, because the first may lead in from a start outside the square or
      // inside a wall.
      for (size_t i = 2; i < route.size(); ++i) {
        for (float t = 0; t < 1; t += 0.05F) ASSERT_TRUE(area.Contains(Lerp(route[i - 1], route[i], t)));
      }
    }
  }
  // The point lies in the first wall, 2 from its left edge and 8 from its right, so the left one
  // wins.
  EXPECT_NEAR(Distance(area.ClosestEdgePoint({22, 50}), {20, 50}), 0, 0.5F);
}

TEST(WalkableAreaFile, MalformedOutlinesAreRefused) {
  for (const char* text : {"", "{}", R"({"outlines": []})", R"({"outlines": [[[0, 0], [1, 1]]]})",
                           R"({"outlines": [[[0, 0], [0, 0], [9, 0], [9, 9]]]})"}) {
    EXPECT_ANY_THROW(WalkableArea::FromJson(text)) << text;
  }
}

}  // namespace
}  // namespace seafront
