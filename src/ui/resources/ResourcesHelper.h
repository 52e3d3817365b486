#pragma once

#include "platform/base/Runtime.h"
#include "platform/base/Screen.h"
#include "platform/scene/Node.h"

namespace seafront {

/// Layout, camera and id constants shared by the map, the camera, the pools and the windows.
class ResourcesHelper {
 public:
  /// How far the map camera may go. The map window writes these.
  struct MapBounds {
    float max_x_left = 0;
    float max_x_Right = 0;
    float max_y_up = 0;
    float max_y_down = 0;
  };

  static constexpr float originWidth = Screen::kDesignSize.x;
  static constexpr float originHeight = Screen::kDesignSize.y;
  static constexpr Vec2 initOffset{-2752, -1826};
  static constexpr float CAMERA_MAX_SIZE = 1.5F;
  static constexpr float CAMERA_MIN_SIZE = 0.9F;
  static constexpr float MAP_BOTTOM_ADD_LENGTH = 810;
  /// Where pooled objects wait, far off screen.
  static constexpr Vec2 RECYCLE_POS{5000, 8000};
  /// Divides service and travel times during the developers' speed test.
  static constexpr float TEST_SPEED_ADD = 50;
  static constexpr int TOY_LEVEL_MAX = 10;
  static constexpr int BLOCK_COUNT_MAX = 10;
  static constexpr int BuildingBaseId = 1001;
  static constexpr int TollStationId = 1017;
  static constexpr int FirstCityMaxBuildingId = 1005;

  static MapBounds& Bounds() { return Runtime::Get<MapBounds>(); }
  static float MapRootScale();
  static Node& UIPopUpWindowRoot();

 private:
  Ref<Node> mapRoot;
  Ref<Node> popUpWindowRoot;
};

}  // namespace seafront
