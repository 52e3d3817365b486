/*
 * Shows a conversation, pans to a facility, closes the guide and sends a completion message; the
 * derived classes differ only in the values they pass to the constructor.
 */
#include "screens/tutorial/steps/PointingStep.h"

#include "core/messages/MessageManager.h"
#include "platform/templates/Fields.h"
#include "screens/tutorial/GuideView.h"

namespace seafront::inline Guide {

void PointingStep::Bind(Fields& fields) {
  BaseGuideStep::Bind(fields);
  fields.Optional("FinishCameraPosition", finishCameraPosition);
  fields.Optional("CameraMoveDuration", cameraMoveDuration);
}

void PointingStep::StartAnimation() {
  ShowWords(conversation, [this] { PanToFacility(); });
}

void PointingStep::PanToFacility() {
  SetEmptyBGClick();
  // Measured from where the camera stands now, as no fixed starting point is kept.
  const Vec2 step = GetSpeed(CameraPosition(), finishCameraPosition, cameraMoveDuration);
  RealStartCameraAnimation(finishCameraPosition, step, [this] {
    GuideView::CloseThisGuide();
    MessageManager::Instance().SendMessage(completion);
  });
}

}  // namespace seafront::inline Guide
