/*
 * Moves its object round an ellipse by advancing one angle at each fixed step and setting the
 * position from it.
 */
#pragma once

#include "platform/base/Time.h"
#include "platform/scene/Component.h"
#include "platform/templates/Fields.h"

namespace seafront {

/// Orbits its parent's origin on an ellipse, once in about five and a half seconds.
class MotionOfAnObject final : public Component {
 public:
  static float Ellipse_X(float a, float angle) { return a * std::cos(angle * kPhasePerAngle); }
  static float Ellipse_Y(float b, float angle) { return b * std::sin(angle * kPhasePerAngle); }

 private:
  // The phase is in radians: it grows by 57.29578 / 50, about 1.146 a second, so a full turn of
  // 6.283 takes 5.48 seconds.
  static constexpr float kPhasePerAngle = 57.29578F;
  static constexpr float kSecondsPerAngle = 50;

  void Bind(Fields& fields) override {
    // The long radius is the vertical one.
    fields.Optional("ellipse_r_long", radiusY);
    fields.Optional("ellipse_r_short", radiusX);
    fields.Optional("angle", angle);
  }
  void FixedUpdate() override {
    angle += Time::kFixedStep / kSecondsPerAngle;
    Object().SetPosition({Ellipse_X(radiusX, angle), Ellipse_Y(radiusY, angle)});
  }

  float radiusY = 210;
  float radiusX = 180;
  float angle = 0;
};

}  // namespace seafront
