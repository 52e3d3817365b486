#pragma once

#include "screens/tutorial/BaseGuideStep.h"

namespace seafront::inline Guide {

/// A visitor walks from the hotel to the restaurant and has a meal.
class GuideStepComponent_5 final : public BaseGuideStep {
  void Bind(Fields& fields) override;
  void StartAnimation() override;
  void OnSeated();
  void Dine();
  void Finish() const;

  Vec2 beginCameraPosition{-627, -80};
  Vec2 finishCameraPosition{600, 230};
};

}  // namespace seafront::inline Guide
