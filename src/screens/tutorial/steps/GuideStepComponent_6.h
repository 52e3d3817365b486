#pragma once

#include "screens/tutorial/BaseGuideStep.h"

namespace seafront::inline Guide {

/// The visitor comes out, and the guide hands the town over to the player with the first task.
class GuideStepComponent_6 final : public BaseGuideStep {
  void Bind(Fields& fields) override;
  void StartAnimation() override;
  void Finish();
  static void HandOver();

  Vec2 beginCameraPosition{600, 230};
  Vec2 finishCameraPosition{900, 570};
  float cameraMoveDuration = 0.5F;
};

}  // namespace seafront::inline Guide
