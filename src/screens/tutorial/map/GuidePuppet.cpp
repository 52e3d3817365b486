/*
 * Moves a node in straight legs at constant speed: each leg is one tween whose finish callback
 * leads to the next action.
 */
#include "screens/tutorial/map/GuidePuppet.h"

#include <utility>

namespace seafront::inline Guide {

void GuidePuppet::Bind(Fields& fields) {
  fields.Required("_TweenPosition", tweenPosition);
  fields.Required("_ContentGo", contentGo);
  fields.Required("_ProgressContent", progressContent);
}

void GuidePuppet::MoveLeg(Vec2 start, Vec2 end, Action done) {
  tweenPosition->SetOnFinished([this, done = std::move(done)] {
    // Cleared before `done`, which may start another leg and install its own callback; clearing
    // afterwards would erase that one.
    tweenPosition->SetOnFinished({});
    done();
  });
  // `speed` must be above zero; 778.8 units at 389.4 take 2 s.
  tweenPosition->Run(start, end, Distance(start, end) / speed);
}

void GuidePuppet::MoveToCorner(Vec2 start, Vec2 end, Action next) {
  MoveLeg(start, end, [this, next = std::move(next)] { Delay(kTurnSeconds, next); });
}

}  // namespace seafront::inline Guide
