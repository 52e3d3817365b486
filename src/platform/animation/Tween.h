#pragma once

#include <functional>

#include "platform/animation/Curve.h"
#include "platform/templates/Fields.h"

namespace seafront {

/// Moves one value of its object from `from` to `to`. It plays while it is enabled; one that plays once disables itself
/// at its end, and stays there until it is reset.
/// Template: `from`, `to`, `duration`, `delay`, `curve`, `repeat`, `enabled`, `onFinished` (a method's name).
class Tween : public Component {
 public:
  enum class Repeating { Once, Loop, PingPong };

  /// Plays on from where the tween stands.
  void PlayForward();
  /// Goes back to `from` and shows it; the delay applies again.
  void ResetToBeginning();
  /// Resets and plays forward.
  void Restart();
  /// Replaces the callback that runs at every end; it may restart the tween or replace itself.
  void SetOnFinished(std::function<void()> callback) { onFinished = std::move(callback); }

  float duration = 1;
  float delay = 0;
  Curve curve;
  Repeating repeat = Repeating::Once;

 protected:
  void Bind(Fields& fields) override;
  /// Shows the value at this fraction of the way.
  virtual void Show(float fraction) = 0;

 private:
  void Animate() override;

  std::function<void()> onFinished;
  double progress = 0;
  float direction = 1;
  float waited = 0;
};

/// A tween of the value that `Get` and `Set` reach. An end that the template leaves out is the object's own value.
template <class Value, Value (Node::*Get)() const, void (Node::*Set)(Value)>
class ValueTween : public Tween {
 public:
  /// Restarts with new ends.
  void Run(Value newFrom, Value newTo, float seconds) {
    from = newFrom;
    to = newTo;
    duration = seconds;
    Restart();
  }

  Value from{};
  Value to{};

 private:
  void Bind(Fields& fields) override {
    Tween::Bind(fields);
    hasFrom = fields.Optional("from", from);
    hasTo = fields.Optional("to", to);
    fields.Optional("by", by);
  }
  void OnBuilt() override {
    if (!hasFrom) from = (Object().*Get)();
    if (!hasTo) to = (Object().*Get)() + by;
  }
  void Show(float fraction) override { (Object().*Set)(fraction == 1 ? to : Lerp(from, to, fraction)); }

  Value by{};
  bool hasFrom = false;
  bool hasTo = false;
};

class TweenPosition final : public ValueTween<Vec2, &Node::Position, &Node::SetPosition> {};
class TweenScale final : public ValueTween<Vec2, &Node::Scale, &Node::SetScale> {};
class TweenRotation final : public ValueTween<float, &Node::Rotation, &Node::SetRotation> {};
class TweenAlpha final : public ValueTween<float, &Node::Alpha, &Node::SetAlpha> {};

}  // namespace seafront
