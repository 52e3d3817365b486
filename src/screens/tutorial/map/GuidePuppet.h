#pragma once

#include <functional>

#include "core/base/ComponentBase.h"
#include "platform/animation/Tween.h"
#include "ui/effects/ProgressContent.h"

namespace seafront::inline Guide {

/// A figure that the tutorial moves over the map in straight legs. It is no part of the simulation and earns nothing.
class GuidePuppet : public ComponentBase {
 public:
  using Action = std::function<void()>;

  void ShowPicture(bool shown) const { contentGo->SetActive(shown); }

 protected:
  /// The pause at a corner of a path.
  static constexpr float kTurnSeconds = 0.01F;

  void Bind(Fields& fields) override;
  void MoveLeg(Vec2 start, Vec2 end, Action done);
  /// As `MoveLeg`, with the pause of a turn before `next`.
  void MoveToCorner(Vec2 start, Vec2 end, Action next);

  Ref<Node> contentGo;
  Ref<ProgressContent> progressContent;
  float speed = 1;  ///< Map units per second.

 private:
  Ref<TweenPosition> tweenPosition;
};

}  // namespace seafront::inline Guide
