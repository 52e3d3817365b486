#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace seafront {

class Scrollable;

/// The area in which its object takes touches, while it is enabled.
/// Template: `touch` ("true" for the widget's rectangle, "false" for the same switched off, or a size), `touchCentre`,
/// `scrolls` (the path of a scroll view that drags here move).
class Collider : public Component {
 public:
  /// In the object's own space.
  virtual Rect Area() const;
  void SetArea(const Rect& value) { area = value; }
  /// What a drag that starts here scrolls, or null.
  Scrollable* Scrolls() const;

 protected:
  void Bind(Fields& fields) override;

 private:
  std::optional<Rect> area;
  Ref<Scrollable> scrolls;
};

/// A collider that takes over the drags, and the wheel, of every collider below it.
class Scrollable : public Collider {
 public:
  /// A finger has come down. True when that stopped a fling, so that the touch is no tap.
  virtual bool Grab() = 0;
  /// Movements are in screen units; a fling is one frame's.
  virtual void Drag(Vec2 movement) = 0;
  virtual void LetGo(Vec2 fling) = 0;
  /// Notches above zero go towards the start.
  virtual void Wheel(float notches) = 0;
};

}  // namespace seafront
