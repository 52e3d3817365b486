/*
 * Scrolls by shifting the object and its clip against each other, with distances taken along the
 * list in the object's own space. The distance scrolled is not stored but read from the clip,
 * against the edge noted in `OnBuilt`. Input sets the speed or the wheel distance, and `Animate`
 * plays them out until the list rests within its ends. All movement goes through `MoveBy`, which
 * keeps object and clip in step.
 */
#include "platform/controls/ScrollView.h"

#include "platform/base/Time.h"
#include "platform/controls/ContentBounds.h"
#include "platform/scene/Camera.h"
#include "platform/templates/Fields.h"

namespace seafront {
namespace {

// Rates are per second, of exponential decay.
constexpr float kCoastRate = 3;
// Replaces the coasting rate while the list is past an end.
constexpr float kBrakeRate = 35;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 18;
constexpr float kTopSpeed = 9000;
constexpr float kRestSpeed = 20;
constexpr float kTappableSpeed = 250;
constexpr float kRestDistance = 0.5F;
constexpr float kDistancePerNotch = 180;
// Pulled this far past its end, the list follows the finger half as much as it did at the end.
constexpr float kStretchDistance = 120;
constexpr float kStretchShare = 0.5F;

// The exponential makes the result independent of the frame rate: two half frames leave as much as
// one whole. A rate of 14 over a sixtieth of a second gives about 0.21.
float ShareOfFrame(float rate) { return 1 - std::exp(-rate * Time::Delta()); }

}  // namespace

float ScrollView::Scrolled() const { return LeadingEdge(Area()) - startEdge; }

float ScrollView::Range() const {
  const auto content = ChildrenBounds(Object());
  if (!content) return 0;
  // Adding the distance scrolled keeps the range constant while the list moves. Content of 1000 in
  // a clip of 600, scrolled by 100: 300 still hidden + 100 = 400, and 424 with the default
  // padding. Content that fits gets no padding.
  const float hidden = TrailingEdge(*content) - TrailingEdge(Area()) + Scrolled();
  return hidden > kRestDistance ? hidden + endPadding : 0;
}

void ScrollView::ScrollTo(float distance) {
  speed = 0;
  wheelDistance = 0;
  MoveBy(std::clamp(distance, 0.0F, Range()) - Scrolled());
}

bool ScrollView::Grab() {
  held = true;
  wheelDistance = 0;
  // Stops the list and tells whether it was still running fast when caught.
  return std::abs(std::exchange(speed, 0)) > kTappableSpeed;
}

void ScrollView::Drag(Vec2 movement) {
  const float distance = AlongList(movement);
  const float overshoot = Overshoot();
  // Equal signs mean that the finger pulls further out; the way back is followed in full.
  const bool stretching = overshoot * distance > 0;
  MoveBy(stretching ? distance * kStretchShare / (1 + std::abs(overshoot) / kStretchDistance) : distance);
}

void ScrollView::LetGo(Vec2 fling) {
  held = false;
  moving = true;
  // The fling is the movement of one frame: 10 becomes 600 per second, and anything above 150
  // meets the top speed.
  speed = std::clamp(AlongList(fling) / Time::kFrameStep, -kTopSpeed, kTopSpeed);
}

void ScrollView::Wheel(float notches) {
  speed = 0;
  moving = true;
  // What is left of earlier notches counts too, and the clamp applies to the place where the list
  // will stop, so the wheel alone does not overshoot.
  wheelDistance = std::clamp(Scrolled() + wheelDistance - notches * kDistancePerNotch, 0.0F, Range()) - Scrolled();
}

void ScrollView::Bind(Fields& fields) {
  // Only the presence of `clip` matters here; the rectangle itself is taken from the panel.
  if (Vec2 clip{}; !fields.Optional("clip", clip)) fields.Fail("a scroll view needs a \"clip\"");
  fields.Optional("direction", direction);
  fields.Optional("endPadding", endPadding);
}

void ScrollView::OnBuilt() { startEdge = LeadingEdge(Area()); }

void ScrollView::Animate() {
  if (!moving || held) return;
  if (std::abs(wheelDistance) > kRestDistance) {
    const float step = wheelDistance * ShareOfFrame(kWheelRate);
    wheelDistance -= step;
    return MoveBy(step);
  }
  const float overshoot = Overshoot();
  speed *= 1 - ShareOfFrame(overshoot != 0 ? kBrakeRate : kCoastRate);
  // The speed carries the list on while the spring takes back a share of the overshoot.
  MoveBy(speed * Time::Delta() - overshoot * ShareOfFrame(kSpringRate));
  if (std::abs(speed) > kRestSpeed || std::abs(overshoot) > kRestDistance) return;
  moving = false;
  // Covers the last half unit of a wheel movement, or of an overshoot, and sets the speed to zero.
  ScrollTo(Scrolled() + wheelDistance);
}

void ScrollView::OnDisable() {
  held = false;
  // A list switched off in motion settles at once, so it does not come back stretched past its
  // end.
  if (std::exchange(moving, false)) UpdatePosition();
}

float ScrollView::Overshoot() const { return Scrolled() - std::clamp(Scrolled(), 0.0F, Range()); }

float ScrollView::AlongList(Vec2 screenMovement) const {
  const Camera* camera = Camera::Of(Object());
  if (camera == nullptr) return 0;
  // Subtracting the image of the zero point cancels the camera's position and leaves a pure
  // movement.
  const Vec2 world = camera->ScreenToWorld(screenMovement) - camera->ScreenToWorld({});
  const Vec2 along = Object().WorldTransform().Inverse().Direction(world) * Forwards();
  return along.x + along.y;
}

void ScrollView::MoveBy(float distance) {
  const Vec2 shift = Forwards() * distance;
  // The shift is in the object's space, but its position is in the parent's, hence the transform.
  Object().SetPosition(Object().Position() + Object().LocalTransform().Direction(shift));
  GetPanel().SetClipOffset(GetPanel().ClipOffset() - shift);
}

}  // namespace seafront
