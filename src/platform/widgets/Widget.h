#pragma once

#include <functional>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace seafront {

class Material;

/// A rectangle in the layout, and the base of all that draws. A plain one draws nothing; nor does a disabled one.
/// Template: `size`, `width`, `height`, `pivot`, `color`, `depth`, `layer`, `material`.
class Widget : public Component {
 public:
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value) { size = value; }
  float Width() const { return size.x; }
  void SetWidth(float value) { SetSize({value, size.y}); }
  float Height() const { return size.y; }
  void SetHeight(float value) { SetSize({size.x, value}); }
  /// Where the object's position lies in the rectangle, as fractions from its bottom-left corner.
  Vec2 Pivot() const { return pivot; }
  /// The rectangle in the object's own space.
  virtual Rect Bounds() const { return {-pivot * size, (Vec2(1) - pivot) * size}; }

  /// Tints this widget alone; `Node::SetAlpha` fades an object with all below it.
  Color Tint() const { return tint; }
  void SetTint(Color value) { tint = value; }
  /// Draws with red, green and blue 0.5 in place of the tint's.
  bool Gray() const { return gray; }
  void SetGray(bool value) { gray = value; }

  /// Within a panel, widgets draw by layer, then by y when the panel says so, then by depth, then in tree order.
  int Depth() const { return depth; }
  void SetDepth(int value) { depth = value; }
  int Layer() const { return layer; }

 protected:
  void Bind(Fields& fields) override;

  Vec2 size{100, 100};
  Vec2 pivot{0.5F, 0.5F};
  Color tint;
  int depth = 0;
  int layer = 0;
  bool gray = false;
};

}  // namespace seafront
