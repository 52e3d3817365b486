#pragma once

#include "platform/controls/Layout.h"
#include "platform/input/Collider.h"
#include "platform/widgets/Panel.h"

namespace seafront {

/// Scrolls the content of the clipping panel on its object, by moving the object one way and the clip the other.
/// The list starts as its template shows it, and ends `endPadding` after its content.
/// Template: `clip` and the panel's other attributes, `direction`, `endPadding`.
class ScrollView final : public Scrollable {
 public:
  Panel& GetPanel() const { return Object().Get<Panel>(); }
  /// How far the list has been scrolled from its start, and how far it can be.
  float Scrolled() const;
  float Range() const;
  bool IsMoving() const { return moving; }
  /// The way in which the content moves while the list scrolls towards its end.
  Vec2 Forwards() const { return direction == Direction::Vertical ? Vec2(0, 1) : Vec2(-1, 0); }

  /// Stops at that distance from the start, or at the nearer end.
  void ScrollTo(float distance);
  void ResetPosition() { ScrollTo(0); }
  /// For after code has moved the object and the clip, or changed the content: stops, within the list's ends.
  void UpdatePosition() { ScrollTo(Scrolled()); }

  Rect Area() const override { return GetPanel().Clip().value(); }
  bool Grab() override;
  void Drag(Vec2 movement) override;
  void LetGo(Vec2 fling) override;
  void Wheel(float notches) override;

 private:
  void Bind(Fields& fields) override;
  void OnBuilt() override;
  void Animate() override;
  void OnDisable() override;

  float LeadingEdge(const Rect& rect) const { return direction == Direction::Vertical ? -rect.max.y : rect.min.x; }
  float TrailingEdge(const Rect& rect) const { return direction == Direction::Vertical ? -rect.min.y : rect.max.x; }
  float Overshoot() const;
  float AlongList(Vec2 screenMovement) const;
  void MoveBy(float distance);

  Direction direction = Direction::Vertical;
  float endPadding = 24;
  float startEdge = 0;
  float speed = 0;  // Per second, towards the end.
  float wheelDistance = 0;
  bool held = false;
  bool moving = false;
};

}  // namespace seafront
