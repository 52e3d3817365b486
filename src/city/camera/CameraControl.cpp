/*
 * Turns gestures and messages into a target point, `constraint`, towards which the frame update
 * glides the map camera. Swipes and shown facilities set that point; the remaining camera messages
 * reset it to where the camera already stands, which ends the glide. Zooming bypasses the target
 * and changes the camera's size at once, up to a limit worked out when two fingers touch down.
 * `IsCanMove` gates the player's moves, while `isShowBuildingView` keeps the glide running under a
 * facility window.
 */
#include "city/camera/CameraControl.h"

#include "city/buildings/BuildingManager.h"
#include "city/map/Blocks.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/wallet/GameDataManager.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"
#include "screens/tutorial/GuideManager.h"
#include "ui/adaptation/AdapterUtils.h"
#include "ui/windows/GameUIUtils.h"
#include "ui/windows/WindowID.h"

namespace seafront {
namespace {

constexpr float kScaleSpeed = 0.1F;
constexpr float kGlideStopDistance = 1;
constexpr float kGestureVerticalSpeed = 15;
constexpr float kGestureHorizontalSpeed = 20;
constexpr float kGlideRate = 5;
/// With this much room on every side the camera may zoom out all the way.
constexpr float kFreeMargin = 70;

// The axis across the swipe weighs 1, so a drag keeps mainly to its own direction: an `Up` swipe
// of (2, 10) becomes (2, 150). Directions without a case weigh both axes by 15.
Vec2 SwipeWeights(SwipeDirection direction) {
  switch (direction) {
    case SwipeDirection::Up:
    case SwipeDirection::Down: return {1, kGestureVerticalSpeed};
    case SwipeDirection::Left:
    case SwipeDirection::Right: return {kGestureHorizontalSpeed, 1};
    default: return Vec2(kGestureVerticalSpeed);
  }
}

/// Unlike `std::clamp` it allows a map smaller than the view.
float Confine(float value, float low, float high) { return value > high ? high : std::max(value, low); }

float ZoomOf(const Gesture& gesture) { return gesture.deltaPinch * Time::Delta() * kScaleSpeed; }

bool IsFacilityWindow(WindowID id) {
  return id == WindowID::BuildingView || id == WindowID::HotelView || id == WindowID::TollStationView;
}

}  // namespace

bool CameraControl::IsCanMove() {
  return GameDataManager::Instance().IsCanMove && GameUIUtils::GetCurrentTopWindow() == WindowID::MainView &&
         InstanceManager::GuideManager().IsGuideComplete();
}

void CameraControl::OnComponentAwake() {
  mapCamera = Scene::At("MainCamera").Get<Camera>();
  screenScale = AdapterUtils::GetRevertScaleValue();
  const auto subscribe = [this](Gestures::Kind kind, void (CameraControl::*handler)(const Gesture&)) {
    // The bound handler holds a bare `this`. Registering it under `*this` lets
    // `OnComponentDestroy` drop it by owner before the pointer dangles.
    Gestures::Current().Subscribe(kind, *this, std::bind_front(handler, this));
  };
  subscribe(Gestures::Kind::Swipe, &CameraControl::On_Swipe);
  subscribe(Gestures::Kind::SwipeEnd, &CameraControl::On_SwipeEnd);
  subscribe(Gestures::Kind::PinchIn, &CameraControl::On_PinchIn);
  subscribe(Gestures::Kind::PinchOut, &CameraControl::On_PinchOut);
  subscribe(Gestures::Kind::PinchEnd, &CameraControl::On_PinchEnd);
  subscribe(Gestures::Kind::TwoFingerStart, &CameraControl::OnTouchStart2Fingers);
}

// The glide covers a fixed share of the way with each physics step. Steps are rarer than frames, so the same curve is
// followed frame by frame; otherwise the whole picture would stand still in every sixth.
void CameraControl::OnComponentUpdate() {
  Node& camera = mapCamera->Object();
  // `IsCanMove` is false while a facility window is on top, so the flag has to let the glide
  // through. Within one unit of the target the camera rests where it is.
  if (Distance(camera.Position(), constraint) <= kGlideStopDistance || !(isShowBuildingView || IsCanMove())) return;
  // The share of the way left after one physics step, raised to the number of steps in this frame.
  // If a step were 0.02, it would be 1 - 5 * 0.02 = 0.9, and a frame of two steps would leave
  // 0.81.
  const float remaining = std::pow(1 - kGlideRate * Time::kFixedStep, Time::Delta() / Time::kFixedStep);
  camera.SetPosition(Lerp(constraint, camera.Position(), remaining));
}

std::vector<MessageName> CameraControl::AddMessage() {
  using enum MessageName;
  // A name added here without its own case in `HandleMessage` falls to the default there and stops
  // the glide.
  return {OnWindowClose,         ResetMoveCamera,
          ResetMoveCameraFinish, UnlockBuildingCameraMoveOver,
          BuildingChangeAction,  UpdateBuildingShowPostion,
          GuideComplete6,        GuideComplete7,
          GuideComplete8,        GuideComplete9,
          GuideComplete10,       TaskMoveCameraSynchronizePostion};
}

void CameraControl::HandleMessage(const MessageBody& body) {
  switch (body.name) {
    case MessageName::OnWindowClose:
      if (IsFacilityWindow(body.Get<WindowID>(0))) isShowBuildingView = false;
      return;
    case MessageName::ResetMoveCameraFinish:
    case MessageName::UnlockBuildingCameraMoveOver:
      // Without this, allowing movement again would let the next frame glide back to the target
      // from before the jump.
      SynchronizePostion();
      GameDataManager::Instance().IsCanMove = true;
      return;
    case MessageName::BuildingChangeAction:
    case MessageName::UpdateBuildingShowPostion: return UpdatePositionByView(Blocks::NamedIn(body));
    default: return SynchronizePostion();
  }
}

void CameraControl::On_Swipe(const Gesture& gesture) {
  // Comes ahead of the movement check, so a swipe closes this window even when the camera may not
  // move.
  GameUIUtils::CloseWindow(WindowID::MainIncomeInfoView);
  On_SwipeEnd(gesture);
}

void CameraControl::On_SwipeEnd(const Gesture& gesture) {
  if (!IsCanMove()) return;
  // Counts from the camera, not from the old target, so that distance not yet covered doesn't pile
  // up during a drag. The delta is subtracted to make the map follow the finger.
  const Vec2 wanted = mapCamera->Object().Position() - gesture.deltaPosition * SwipeWeights(gesture.swipe);
  const auto& bounds = ResourcesHelper::Bounds();
  constraint = {Confine(wanted.x, bounds.max_x_left, bounds.max_x_Right),
                Confine(wanted.y, bounds.max_y_down, bounds.max_y_up)};
}

void CameraControl::On_PinchIn(const Gesture& gesture) {
  if (IsCanMove()) mapCamera->SetSize(std::min(mapCamera->Size() + ZoomOf(gesture), currMaxSize));
}

void CameraControl::On_PinchOut(const Gesture& gesture) {
  if (IsCanMove()) mapCamera->SetSize(std::max(mapCamera->Size() - ZoomOf(gesture), ResourcesHelper::CAMERA_MIN_SIZE));
}

void CameraControl::On_PinchEnd(const Gesture& /*gesture*/) {
  mapCamera->SetSize(std::min(mapCamera->Size(), currMaxSize));
}

void CameraControl::OnTouchStart2Fingers(const Gesture& /*gesture*/) {
  // The limit is taken once per gesture; the pinch handlers compare against this stored value.
  if (IsCanMove()) currMaxSize = GetCurrCameraMaxSize();
}

float CameraControl::GetCurrCameraMaxSize() const {
  const auto& bounds = ResourcesHelper::Bounds();
  // Scales the target by the current size's share of the largest: at half that size, (200, 100) is
  // measured as (100, 50). The nearest map edge then decides the margin.
  const Vec2 p = constraint / (ResourcesHelper::CAMERA_MAX_SIZE / mapCamera->Size());
  const float margin =
      std::min({p.x - bounds.max_x_left, bounds.max_x_Right - p.x, bounds.max_y_up - p.y, p.y - bounds.max_y_down});
  if (margin > kFreeMargin) return ResourcesHelper::CAMERA_MAX_SIZE;
  // A margin of 0 allows no growth beyond the present size, and a negative one gives a limit below
  // it, to which `On_PinchEnd` then shrinks the view.
  return std::min(mapCamera->Size() + margin / (ResourcesHelper::originHeight / screenScale),
                  ResourcesHelper::CAMERA_MAX_SIZE);
}

void CameraControl::UpdatePositionByView(BuildingType facility) {
  if (CommonDataHandler::Instance().CurrentCompleteTriggleGuideIndex() < GuideManager::kAllSteps)
    return SynchronizePostion();
  // Taken as it is, without the bounds that a swipe is confined to.
  constraint = InstanceManager::BuildingManager().BuildingShowPos().at(Blocks::IndexOf(facility));
  isShowBuildingView = true;
}

}  // namespace seafront
