/*
 * Moves a progress between 0 and 1 by the frame time, bends it by the curve and leaves the showing
 * to the derived tween. Progress, direction and waited time outlast a disabling, so PlayForward
 * resumes where ResetToBeginning would start over.
 */
#include "platform/animation/Tween.h"

#include "platform/base/Time.h"

namespace seafront {
namespace {

// A tween of a whole number of frames must not need one more for a rounding error.
constexpr double kEndTolerance = 1e-6;

}  // namespace

void Tween::ResetToBeginning() {
  progress = 0;
  direction = 1;
  waited = 0;
  Show(curve.Evaluate(0));
}

void Tween::Restart() {
  ResetToBeginning();
  PlayForward();
}

void Tween::Bind(Fields& fields) {
  fields.Optional("duration", duration);
  fields.Optional("delay", delay);
  fields.Optional("curve", curve);
  fields.Optional("repeat", repeat);
  onFinished = fields.Callback("onFinished");
}

void Tween::PlayForward() {
  direction = 1;
  SetEnabled(true);
  Show(curve.Evaluate(static_cast<float>(progress)));
}

void Tween::Animate() {
  const float step = Time::Delta();
  if (waited < delay) {
    waited += step;
    return Show(curve.Evaluate(static_cast<float>(progress)));
  }
  // Without a duration the whole way is covered in one step.
  progress += direction * (duration > 0 ? step / duration : 1);
  const bool ended = direction > 0 ? progress >= 1 - kEndTolerance : progress <= kEndTolerance;
  if (ended && repeat == Repeating::Loop) {
    // A progress of 1.05 wraps to 0.05. The tolerance makes 0.9999999 wrap too, where a bare floor
    // would give 0 and leave it at the end.
    progress -= std::floor(progress + direction * kEndTolerance);
  } else if (ended) {
    progress = direction > 0 ? 1 : 0;
    if (repeat == Repeating::PingPong) direction = -direction;
  }
  Show(curve.Evaluate(static_cast<float>(progress)));
  if (!ended || repeat != Repeating::Once) return;
  SetEnabled(false);
  // Called through a copy, because the callback may replace onFinished while it runs.
  if (const auto callback = onFinished) callback();
}

}  // namespace seafront
