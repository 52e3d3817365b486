#pragma once

#include <string>
#include <string_view>

#include "platform/render/SpriteFrame.h"
#include "platform/widgets/Widget.h"

namespace seafront {

/// Shows a picture from an atlas, by default at its own size and pivot, and sliced when it has a border.
/// Given only `width` or only `height`, a plain picture keeps its shape.
/// Template: `sprite`, `type`, `fill`, `fillDirection`, `invert`, `flip`, `fit` (keep the picture's shape inside the
/// size).
class Sprite final : public Widget {
 public:
  enum class Type { Plain, Sliced, Tiled, Filled };
  /// From the left, from the bottom, clockwise from the top; `invert` turns each round.
  enum class FillDirection { Horizontal, Vertical, Radial };
  enum class Flip { None, Horizontal, Vertical, Both };

  /// Empty when it shows nothing.
  std::string SpriteName() const { return frame != nullptr ? frame->name : std::string(); }
  /// "" shows nothing; so does an unknown name, which is logged as an error.
  void SetSpriteName(std::string_view name);
  /// Null when it shows nothing.
  const SpriteFrame* Frame() const { return frame; }
  void SetFrame(const SpriteFrame* value);
  /// Takes the present picture's own size.
  void MakePixelPerfect();

  /// How much of the picture shows, from 0 to 1.
  float FillAmount() const { return fill; }
  void SetFillAmount(float value);
  void SetFlip(Flip value);

  using Widget::SetGray;
  /// Draws without colour, whatever the material, until `SetNormal`.
  void SetGray() { isSetGray = true; }
  void SetNormal() { isSetGray = false; }
  bool IsSetGray() const { return isSetGray; }

 private:
  void Bind(Fields& fields) override;
  Vec2 ContentSize() const override;
  Vec2 ContentPivot() const override;
  void BuildMesh(Mesh& built) override;
  void Draw(const Canvas& canvas) override;

  bool IsSliced() const;
  /// Whether it lets nothing show through the upright rectangle around it.
  bool FillsItsBounds(const Canvas& canvas) const;
  Vec2 Mirrored(Vec2 fraction) const;
  Rect Area() const;
  void AddPart(Mesh& built, const Rect& area, const Rect& fractions) const;
  void AddSlices(Mesh& built, const Rect& area) const;
  void AddTiles(Mesh& built, const Rect& area) const;
  Rect FilledPart(const Rect& area, float leastLength) const;
  Mesh CutToFill(const Mesh& whole, const Rect& area) const;

  const SpriteFrame* frame = nullptr;
  bool isSetGray = false;
  bool invert = false;
  bool fit = false;
  Type type = Type::Sliced;
  FillDirection fillDirection = FillDirection::Horizontal;
  Flip flip = Flip::None;
  float fill = 1;
};

}  // namespace seafront
