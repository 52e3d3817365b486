/*
 * Keeps a list of cameras in Runtime, which a camera joins in Awake(), and converts between world
 * and design units. Lookups go through All(), which leaves out destroyed and idle cameras, so of
 * two on one layer the first in drawing order wins. The conversions rest on one ratio: the
 * screen's height covers 2 * size world units.
 */
#include "platform/scene/Camera.h"

#include "platform/base/Screen.h"
#include "platform/templates/Fields.h"

namespace seafront {
namespace {

struct KnownCameras {
  std::vector<Ref<Camera>> cameras;
};

}  // namespace

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> all;
  for (const auto& camera : Runtime::Get<KnownCameras>().cameras) {
    if (camera && camera->IsLive()) all.push_back(camera.Get());
  }
  std::ranges::stable_sort(all, {}, &Camera::order);
  return all;
}

Camera* Camera::Of(const Node& node) {
  const int layer = node.CameraLayer();
  for (Camera* camera : All()) {
    if (camera->Object().CameraLayer() == layer) return camera;
  }
  return nullptr;
}

Rect Camera::View() const {
  return Rect::Around(Object().WorldPosition(), Screen::Size() * (2 * size / Screen::Size().y));
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
  // With a screen height of 720 and size 5, one world unit is 720 / 10 = 72 design units.
  return (world - Object().WorldPosition()) * (Screen::Size().y / (2 * size));
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  return Object().WorldPosition() + screen * (2 * size / Screen::Size().y);
}

void Camera::Bind(Fields& fields) {
  fields.Optional("size", size);
  fields.Optional("order", order);
}

void Camera::Awake() { Runtime::Get<KnownCameras>().cameras.emplace_back(this); }

void ScreenRoot::OnBuilt() { Object().SetScale(Vec2(2 / Screen::Size().y)); }

}  // namespace seafront
