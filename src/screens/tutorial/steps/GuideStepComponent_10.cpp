/*
 * Shows conversation 11, then closes the guide and sends `GuideComplete10`, one of the messages on
 * which `GuideTabCompont` refreshes its tabs.
 */
#include "screens/tutorial/steps/GuideStepComponent_10.h"

#include "core/messages/MessageManager.h"
#include "screens/tutorial/GuideView.h"

namespace seafront::inline Guide {

void GuideStepComponent_10::StartAnimation() {
  ShowWords(11, [this] {
    SetEmptyBGClick();
    GuideView::CloseThisGuide();
    MessageManager::Instance().SendMessage(MessageName::GuideComplete10);
  });
}

}  // namespace seafront::inline Guide
