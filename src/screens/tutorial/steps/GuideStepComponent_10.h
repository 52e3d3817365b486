#pragma once

#include "screens/tutorial/BaseGuideStep.h"

namespace seafront::inline Guide {

/// After the last tutorial task: the guide's farewell.
class GuideStepComponent_10 final : public BaseGuideStep {
  void StartAnimation() override;
};

}  // namespace seafront::inline Guide
