/*
 * Scales the map down from close-up while the camera swings, then lets the car drive in. The two
 * opening movements run side by side and share the counter `partsRunning`, so whichever ends last
 * starts `FollowCar`. The words come once the car has arrived, and then the step passes.
 */
#include "screens/tutorial/steps/GuideStepComponent_2.h"

#include "platform/templates/Fields.h"
#include "screens/tutorial/map/CarGuideComponent.h"

namespace seafront::inline Guide {
namespace {

constexpr float kSwingSeconds = 0.7F;
constexpr float kPauseBeforeCar = 1;
// Equals the car's `kApproachSeconds`, so camera and car are timed alike; change them together.
constexpr float kFollowCarSeconds = 2;

}  // namespace

void GuideStepComponent_2::Bind(Fields& fields) {
  BaseGuideStep::Bind(fields);
  fields.Optional("BeginCameraPosition", beginCameraPosition);
  fields.Optional("FinishCameraPosition", finishCameraPosition);
  fields.Optional("MidCameraPosition", midCameraPosition);
  fields.Optional("TotalCount", totalCount);
}

void GuideStepComponent_2::StartAnimation() {
  Hush();
  // Set before either movement starts, as both count it down.
  partsRunning = 2;
  mainMapViewGo = ShowMapCloseUp();
  PlaceCamera(finishCameraPosition);
  RealStartCameraAnimation(beginCameraPosition, GetSpeed(midCameraPosition, beginCameraPosition, kSwingSeconds),
                           [this] { OnPartEnded(); });
}

void GuideStepComponent_2::OnComponentUpdate() {
  // Idle until `StartAnimation` supplies the map, and again once the count is full. `totalCount`
  // must be above zero, or the widening never reports and the car never comes.
  if (!mainMapViewGo || currentCount >= totalCount) return;
  // Worked out afresh in each frame, so that the map ends at exactly its own size.
  const float remaining = static_cast<float>(totalCount - ++currentCount) / static_cast<float>(totalCount);
  // With 50 frames, frame 25 leaves half of the extra scale, and frame 50 leaves none, giving
  // exactly 1.
  mainMapViewGo->SetScale(Vec2(1 + (kCloseUpScale - 1) * remaining));
  if (currentCount == totalCount) OnPartEnded();
}

void GuideStepComponent_2::OnPartEnded() {
  if (--partsRunning == 0) Delay(kPauseBeforeCar, [this] { FollowCar(); });
}

void GuideStepComponent_2::FollowCar() {
  RealStartCameraAnimation(finishCameraPosition,
                           GetSpeed(beginCameraPosition, finishCameraPosition, kFollowCarSeconds));
  auto& car = CarGuideComponent::Find();
  car.InitCarState(1);
  car.StartGuideAnimationForStep_2_1([this] { ShowWords(3, [this] { Finish(); }); });
}

void GuideStepComponent_2::Finish() const {
  Pass();
  CarGuideComponent::Find().ShowPicture(false);
  StartNextStep();
}

}  // namespace seafront::inline Guide
