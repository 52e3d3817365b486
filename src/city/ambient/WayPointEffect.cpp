/*
 * Tweens over two legs, each scheduling the other until the object is disabled.
 */
#include "city/ambient/WayPointEffect.h"

#include "platform/animation/Tween.h"
#include "platform/templates/Fields.h"

namespace seafront {

void WayPointEffect::Bind(Fields& fields) {
  fields.Required("_Duration", duration);
  fields.Required("_AniPoints", aniPoints);
}

void WayPointEffect::RunLeg(size_t leg) {
  const auto seconds = static_cast<float>(duration);
  Object().Get<TweenPosition>().Run(aniPoints.at(leg), aniPoints.at(leg + 1), seconds);
  // After leg 1 the object starts again from point 0, so aniPoints needs three points.
  Delay(seconds, [this, leg] { RunLeg(1 - leg); });
}

}  // namespace seafront
