#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace seafront {

/// An orthographic view of the objects of one camera layer, centred on its own object.
class Camera final : public Component {
 public:
  /// The live cameras in the order in which they draw.
  static std::vector<Camera*> All();
  /// The live camera that sees the object, or null.
  static Camera* Of(const Node& node);

  /// Half the height of the view, in world units.
  float Size() const { return size; }
  void SetSize(float value) { size = value; }
  /// What the camera shows, in world units.
  Rect View() const;

  /// Screen points are in design units from the screen's centre, y up.
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;

 private:
  void Bind(Fields& fields) override;
  void Awake() override;

  float size = 1;
  int order = 0;
};

/// Scales its object so that a camera of size 1 shows the whole screen in design units.
class ScreenRoot final : public Component {
  void OnBuilt() override;
};

}  // namespace seafront
