#pragma once

#include "screens/tutorial/BaseGuideStep.h"

namespace seafront::inline Guide {

/// The car drives on into the hotel's garage.
class GuideStepComponent_4 final : public BaseGuideStep {
  void Bind(Fields& fields) override;
  void StartAnimation() override;
  void OnParked();

  Vec2 beginCameraPosition{-627, -80};
};

}  // namespace seafront::inline Guide
