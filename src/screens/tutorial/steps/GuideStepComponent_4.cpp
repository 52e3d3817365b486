/*
 * Chains the car's last two legs, then hides the car and shows conversation 5 before passing.
 */
#include "screens/tutorial/steps/GuideStepComponent_4.h"

#include "platform/templates/Fields.h"
#include "screens/tutorial/map/CarGuideComponent.h"

namespace seafront::inline Guide {

void GuideStepComponent_4::Bind(Fields& fields) {
  BaseGuideStep::Bind(fields);
  fields.Optional("BeginCameraPosition", beginCameraPosition);
}

void GuideStepComponent_4::StartAnimation() {
  Hush();
  PlaceCamera(beginCameraPosition);
  auto& car = CarGuideComponent::Find();
  car.InitCarState(2);
  // The second drive can start inside the first one's callback because the busy flag is already
  // down by then.
  car.StartGuideAnimationForStep_2_3(
      [this] { CarGuideComponent::Find().StartGuideAnimationForStep_2_4([this] { OnParked(); }); });
}

void GuideStepComponent_4::OnParked() {
  // Switches off the car's whole object, not just its picture.
  CarGuideComponent::Find().Object().SetActive(false);
  ShowWords(5, [this] {
    Pass();
    StartNextStep();
  });
}

}  // namespace seafront::inline Guide
