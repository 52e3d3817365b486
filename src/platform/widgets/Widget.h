#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/base/Color.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Canvas.h"

namespace seafront {

/// A rectangle in the layout, and the base of all that draws. A plain one draws nothing; nor does a disabled one.
/// A side or pivot that was never set follows the content.
/// Template: `size`, `width`, `height`, `pivot`, `color`, `gray`, `depth`, `layer`, `material`.
class Widget : public Component {
 public:
  Widget() : Component(DrawRole::Widget) {}

  Vec2 Size() const;
  void SetSize(Vec2 value);
  float Width() const { return width ? *width : Size().x; }
  void SetWidth(float value);
  float Height() const { return height ? *height : Size().y; }
  void SetHeight(float value);
  /// Where the object's position lies in the rectangle, as fractions from its bottom-left corner.
  Vec2 Pivot() const { return pivot ? *pivot : ContentPivot(); }
  /// The rectangle in the object's own space.
  virtual Rect Bounds() const;

  /// Tints this widget alone; `Node::SetAlpha` fades an object with all below it.
  Color Tint() const { return tint; }
  void SetTint(Color value) { tint = value; }
  /// A sprite or texture then draws with red, green and blue 0.5 in place of the tint's.
  bool Gray() const { return gray; }
  void SetGray(bool value) { gray = value; }

  /// Within a panel, widgets draw by layer, then by y when the panel says so, then by depth, then in tree order.
  int Depth() const { return depth; }
  void SetDepth(int value) { depth = value; }
  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }

  /// A widget that has none gets a plain one of its own. Labels and polygons ignore theirs.
  Material& GetMaterial();
  void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }
  /// Adds a step that runs each time the widget is about to be drawn, so never in a run that draws no pictures.
  /// It must not change the scene's tree.
  void OnRender(std::function<void(Material&)> step) { renderSteps.push_back(std::move(step)); }

 protected:
  friend class ScenePainter;

  void Bind(Fields& fields) override;

  virtual Vec2 ContentSize() const { return {100, 100}; }
  virtual Vec2 ContentPivot() const { return {0.5F, 0.5F}; }

  /// Adds the widget's triangles; it is asked again only after `Reshape`.
  virtual void BuildMesh(Mesh& /*mesh*/) {}
  void Reshape() { shaped = false; }
  /// A rectangle around all that the widget would draw; none when that is nothing.
  virtual std::optional<Rect> Extent();
  /// Called only after `Extent`, for a widget in view.
  virtual void Draw(const Canvas& /*canvas*/) {}
  /// With one, the widget is drawn among the panels, not within its own.
  virtual std::optional<int> SortingOrder() const { return std::nullopt; }

  /// Draws triangles with the widget's tint and material.
  void DrawTextured(const Canvas& canvas, const Mesh& triangles, const Surface& surface, bool desaturate = false) const;

  // What the drawing pass reads comes first, to share cache lines.
  bool shaped = false;
  bool gray = false;
  int depth = 0;
  int layer = 0;
  Mesh mesh;
  Color tint;
  std::shared_ptr<Material> material;
  std::vector<std::function<void(Material&)>> renderSteps;
  std::optional<float> width;
  std::optional<float> height;
  std::optional<Vec2> pivot;
};

}  // namespace seafront
