#pragma once

#include "screens/tutorial/BaseGuideStep.h"

namespace seafront::inline Guide {

/// A follow-up step that names the next task, pans the camera to its facility and returns to the main screen.
class PointingStep : public BaseGuideStep {
 protected:
  PointingStep(int conversation, Vec2 facility, MessageName completion)
      : conversation(conversation), finishCameraPosition(facility), completion(completion) {}

 private:
  void Bind(Fields& fields) override;
  void StartAnimation() override;
  void PanToFacility();

  int conversation;
  Vec2 finishCameraPosition;
  MessageName completion;
  float cameraMoveDuration = 0.5F;
};

/// Points at the hotel.
class GuideStepComponent_7 final : public PointingStep {
 public:
  GuideStepComponent_7() : PointingStep(8, {180, 90}, MessageName::GuideComplete7) {}
};

/// Points at the billboard.
class GuideStepComponent_8 final : public PointingStep {
 public:
  GuideStepComponent_8() : PointingStep(9, {-360, -900}, MessageName::GuideComplete8) {}
};

/// Points at the toll station.
class GuideStepComponent_9 final : public PointingStep {
 public:
  GuideStepComponent_9() : PointingStep(10, {-430, -770}, MessageName::GuideComplete9) {}
};

}  // namespace seafront::inline Guide
