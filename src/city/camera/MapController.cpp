/*
 * Moves its object with one finger through press and drag callbacks, and scales `image` with two
 * in the frame update. `SingleTouch` keeps the two apart: a second finger leaves the drag without
 * a point.
 */
#include "city/camera/MapController.h"

#include "platform/input/Input.h"
#include "platform/input/Touch.h"
#include "platform/scene/Camera.h"
#include "platform/templates/Fields.h"

namespace seafront {
namespace {

constexpr float kPinchPerScale = 100;
constexpr float kSmallestPictureScale = 0.5F;
constexpr float kLargestPictureScale = 10;

}  // namespace

void MapController::Bind(Fields& fields) {
  fields.Required("image", image);
  fields.Required("canvas", canvas);
}

void MapController::Awake() {
  Object().OnPress([this](bool pressed) {
    // Keeps the grip: with the object at 10 and the finger at 7 the offset is 3, so a finger at 9
    // puts the object at 12 instead of jumping under it.
    if (const auto point = SingleTouch(); pressed && point) offset = Object().WorldPosition() - *point;
  });
  Object().OnDrag([this](Vec2 /*delta*/) {
    const auto point = SingleTouch();
    if (point && canvas->Bounds().Contains(canvas->Object().ToLocal(*point)))
      Object().SetWorldPosition(*point + offset);
  });
}

void MapController::Update() {
  const auto touches = Input::Current().Touches();
  // Forgetting the distance makes the next pinch start afresh; otherwise its first frame would
  // jump by the gap between the two gestures.
  if (touches.size() < 2 || touches[1].phase == Touch::Phase::Ended) return lastDistance.reset();
  const float distance = Distance(touches[0].position, touches[1].position);
  // On a pinch's first frame the difference is 0. Later, fingers spreading from 200 to 250 add 0.5
  // to both axes.
  const Vec2 grown = image->Scale() + (distance - lastDistance.value_or(distance)) / kPinchPerScale;
  image->SetScale({std::clamp(grown.x, kSmallestPictureScale, kLargestPictureScale),
                   std::clamp(grown.y, kSmallestPictureScale, kLargestPictureScale)});
  lastDistance = distance;
}

std::optional<Vec2> MapController::SingleTouch() const {
  const auto touches = Input::Current().Touches();
  const Camera* camera = Camera::Of(Object());
  if (touches.size() != 1 || camera == nullptr) return std::nullopt;
  return camera->ScreenToWorld(touches[0].position);
}

}  // namespace seafront
