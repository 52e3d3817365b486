#pragma once

#include <optional>

#include "platform/render/SpriteFrame.h"
#include "platform/scene/Component.h"

namespace seafront {

/// Places its object against the nearest widget above it, or else the screen, once, when its template is built.
/// Template, on any object: `anchor` makes `at` an offset from that point; `stretch` makes the object's widget span
/// the rectangle; `margin` ("left top right bottom", or one number) first draws the rectangle in.
class Anchor final : public Component {
 public:
  enum class Side { BottomLeft, Bottom, BottomRight, Left, Centre, Right, TopLeft, Top, TopRight };
  enum class Stretch { None, X, Y, Both };

  /// Places the object again, after the widget above it has changed its size.
  void Apply();

 private:
  void Bind(Fields& fields) override;
  void OnBuilt() override;

  /// In the parent's space.
  Rect Frame() const;

  std::optional<Side> side;
  Stretch stretch = Stretch::None;
  Border margin;
  Vec2 offset{};
};

}  // namespace seafront
