/*
 * Brings the visitor out, shows conversation 7 and pans the camera on, then hands over to the task
 * window. The step counts as passed before the pan, while the completion message waits until the
 * pan has ended.
 */
#include "screens/tutorial/steps/GuideStepComponent_6.h"

#include "core/messages/MessageManager.h"
#include "platform/templates/Fields.h"
#include "screens/tutorial/GuideView.h"
#include "screens/tutorial/map/PersonGuideComponent.h"

namespace seafront::inline Guide {

void GuideStepComponent_6::Bind(Fields& fields) {
  BaseGuideStep::Bind(fields);
  fields.Optional("BeginCameraPosition", beginCameraPosition);
  fields.Optional("FinishCameraPosition", finishCameraPosition);
  fields.Optional("CameraMoveDuration", cameraMoveDuration);
}

void GuideStepComponent_6::StartAnimation() {
  PlaceCamera(beginCameraPosition);
  PersonGuideComponent::Find().PersonExistRestaurant([this] { ShowWords(7, [this] { Finish(); }); });
}

void GuideStepComponent_6::Finish() {
  Pass();
  RealStartCameraAnimation(finishCameraPosition,
                           GetSpeed(beginCameraPosition, finishCameraPosition, cameraMoveDuration), HandOver);
}

// Static, so it uses no member of the step whose guide view it closes. The message goes out first,
// then the guide closes, and the task window opens last.
void GuideStepComponent_6::HandOver() {
  PersonGuideComponent::Find().ShowPicture(false);
  MessageManager::Instance().SendMessage(MessageName::GuideComplete6);
  GuideView::CloseThisGuide();
  GameUIUtils::ShowWindow(WindowID::TaskItemView);
}

}  // namespace seafront::inline Guide
