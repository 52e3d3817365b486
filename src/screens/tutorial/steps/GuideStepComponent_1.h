#pragma once

#include "screens/tutorial/BaseGuideStep.h"

namespace seafront::inline Guide {

/// The opening shot: the camera follows a car into town, close up, and the guide introduces herself.
class GuideStepComponent_1 final : public BaseGuideStep {
  void Bind(Fields& fields) override;
  void StartAnimation() override;
  void Finish() const;

  Vec2 beginCameraPosition{-3200, -1273};
  Vec2 finishCameraPosition{-240, -200};
  float cameraMoveDuration = 2;
};

}  // namespace seafront::inline Guide
