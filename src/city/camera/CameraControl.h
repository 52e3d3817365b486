#pragma once

#include "core/base/BuildingType.h"
#include "core/base/ComponentBase.h"
#include "platform/input/Gestures.h"
#include "platform/scene/Camera.h"
#include "ui/resources/ResourcesHelper.h"

namespace seafront {

/// Lets the player drag and zoom the map camera, and holds it on a facility while that facility's window is open.
///
/// It must start after the `CameraComponent`, so that it hears messages second and adopts that piece's jumps.
class CameraControl final : public ComponentBase {
 public:
  /// Whether the player may move the camera now.
  static bool IsCanMove();
  static void SetTouchActive(bool active) { Gestures::Current().SetEnabled(active); }

 private:
  void OnComponentAwake() override;
  void OnComponentDestroy() override { Gestures::Current().Unsubscribe(*this); }
  void OnComponentUpdate() override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  void On_Swipe(const Gesture& gesture);
  void On_SwipeEnd(const Gesture& gesture);
  void On_PinchIn(const Gesture& gesture);
  void On_PinchOut(const Gesture& gesture);
  void On_PinchEnd(const Gesture& gesture);
  void OnTouchStart2Fingers(const Gesture& gesture);
  float GetCurrCameraMaxSize() const;
  void SynchronizePostion() { constraint = mapCamera->Object().Position(); }
  void UpdatePositionByView(BuildingType facility);

  Vec2 constraint{};  // Where the camera glides to.
  Ref<Camera> mapCamera;
  float screenScale = 1;
  float currMaxSize = ResourcesHelper::CAMERA_MAX_SIZE;
  bool isShowBuildingView = false;
};

}  // namespace seafront
