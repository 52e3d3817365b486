/*
 * Sends the visitor on the walk, then shows conversation 6, runs the meal bar and brings the
 * visitor out again. The visitor's callbacks alone carry the step forward; the camera pans
 * alongside, set for 3 s against a walk of about 4.4 s.
 */
#include "screens/tutorial/steps/GuideStepComponent_5.h"

#include "platform/templates/Fields.h"
#include "screens/tutorial/map/PersonGuideComponent.h"

namespace seafront::inline Guide {
namespace {

constexpr float kFollowVisitorSeconds = 3;
constexpr float kMealSeconds = 3;

}  // namespace

void GuideStepComponent_5::Bind(Fields& fields) {
  BaseGuideStep::Bind(fields);
  fields.Optional("BeginCameraPosition", beginCameraPosition);
  fields.Optional("FinishCameraPosition", finishCameraPosition);
}

void GuideStepComponent_5::StartAnimation() {
  PlaceCamera(beginCameraPosition);
  auto& visitor = PersonGuideComponent::Find();
  // Must precede the walk, as it sets the walking speed.
  visitor.Init();
  visitor.StartMoveToRestaurant([this] { OnSeated(); });
  RealStartCameraAnimation(finishCameraPosition,
                           GetSpeed(beginCameraPosition, finishCameraPosition, kFollowVisitorSeconds));
}

void GuideStepComponent_5::OnSeated() {
  PersonGuideComponent::Find().ShowPicture(false);
  ShowWords(6, [this] { Dine(); });
}

void GuideStepComponent_5::Dine() {
  Hush();
  // `Finish` waits for both the full bar and the short delay at the door.
  PersonGuideComponent::Find().StartProgressCooldown(
      kMealSeconds, [this] { PersonGuideComponent::Find().PersonExistRestaurant([this] { Finish(); }); });
}

void GuideStepComponent_5::Finish() const {
  Pass();
  // The next step calls `PersonExistRestaurant` again, which shows the visitor once more.
  PersonGuideComponent::Find().ShowPicture(false);
  StartNextStep();
}

}  // namespace seafront::inline Guide
