#pragma once

#include "screens/tutorial/BaseGuideStep.h"

namespace seafront::inline Guide {

/// The car drives up to the toll station and pays.
class GuideStepComponent_3 final : public BaseGuideStep {
  void Bind(Fields& fields) override;
  void StartAnimation() override;
  void PayToll();

  Vec2 beginCameraPosition{-627, -80};
};

}  // namespace seafront::inline Guide
