/*
 * Drives the car over the second leg, shows conversation 4 and then fills the toll bar. Each stage
 * starts from the callback of the one before.
 */
#include "screens/tutorial/steps/GuideStepComponent_3.h"

#include "platform/templates/Fields.h"
#include "screens/tutorial/map/CarGuideComponent.h"

namespace seafront::inline Guide {

void GuideStepComponent_3::Bind(Fields& fields) {
  BaseGuideStep::Bind(fields);
  fields.Optional("BeginCameraPosition", beginCameraPosition);
}

void GuideStepComponent_3::StartAnimation() {
  Hush();
  PlaceCamera(beginCameraPosition);
  auto& car = CarGuideComponent::Find();
  // Puts the car at the start of this leg and sets the speed that the drive needs.
  car.InitCarState(2);
  car.StartGuideAnimationForStep_2_2([this] { ShowWords(4, [this] { PayToll(); }); });
}

// Further taps come here too; the filling bar ignores them.
void GuideStepComponent_3::PayToll() {
  HideBox();
  // The step passes only when the bar is full.
  CarGuideComponent::Find().StartGuideAnimationForStep_2_5([this] {
    Pass();
    StartNextStep();
  });
}

}  // namespace seafront::inline Guide
