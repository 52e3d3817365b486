/*
 * Runs the opening scene as two independent movements, the car's drive and the camera's pan. Only
 * the car's callbacks lead on: arrival, then conversation 1, then 2, then `Finish`. With default
 * timings the pan is set for 2 s and the drive takes about 6, so the camera does not hold up the
 * step.
 */
#include "screens/tutorial/steps/GuideStepComponent_1.h"

#include "core/save/CommonDataHandler.h"
#include "platform/base/Device.h"
#include "platform/base/Runtime.h"
#include "platform/templates/Fields.h"
#include "screens/tutorial/map/CarGuideComponent.h"

namespace seafront::inline Guide {

void GuideStepComponent_1::Bind(Fields& fields) {
  BaseGuideStep::Bind(fields);
  fields.Optional("BeginCameraPosition", beginCameraPosition);
  fields.Optional("FinishCameraPosition", finishCameraPosition);
  fields.Optional("CameraMoveDuration", cameraMoveDuration);
}

void GuideStepComponent_1::StartAnimation() {
  auto& saved = CommonDataHandler::Instance();
  // Stored only while empty, so a repeated start keeps the version first recorded.
  if (saved.GuideStartVersion().empty())
    saved.SetGuideStartVersion(Runtime::GetHost().device->Info().applicationVersion);

  auto& car = CarGuideComponent::Find();
  ShowMapCloseUp();
  car.ShowPicture(true);
  car.StartGuideAnimationForStep_1([this] { ShowWords(1, [this] { ShowWords(2, [this] { Finish(); }); }); });
  PlaceCamera(beginCameraPosition);
  RealStartCameraAnimation(finishCameraPosition,
                           GetSpeed(beginCameraPosition, finishCameraPosition, cameraMoveDuration));
}

void GuideStepComponent_1::Finish() const {
  // The next step shows the car again through `InitCarState`.
  CarGuideComponent::Find().ShowPicture(false);
  Pass();
  StartNextStep();
}

}  // namespace seafront::inline Guide
