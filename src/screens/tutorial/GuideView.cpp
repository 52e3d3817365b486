#include "screens/tutorial/GuideView.h"

#include <array>

#include "core/base/InstanceManager.h"
#include "platform/base/Lists.h"
#include "platform/templates/Fields.h"
#include "screens/tutorial/BaseGuideStep.h"
#include "screens/tutorial/GuideManager.h"

namespace seafront::inline Guide {
namespace {

constexpr float kStartDelay = 0.01F;
/// The guide indexes at which the guide beams.
constexpr std::array kSmilingSteps{0, 2, 7};

}  // namespace

void GuideView::Bind(Fields& fields) {
  fields.Required("_StepArray", stepArray);
  fields.Required("_BackgroundGo", backgroundGo);
  fields.Method("CloseThisGuide", CloseThisGuide);
}

void GuideView::OnShowWindow(const WindowContext& /*context*/) {
  Delay(kStartDelay, [this] { StartGuide(); });
}

void GuideView::StartGuide() {
  GuideManager& guide = InstanceManager::GuideManager();
  const int index = guide.CurrentGuideIndex();
  if (index >= std::ssize(stepArray)) return;
  stepArray.at(index)->Init(*backgroundGo, *this, Contains(kSmilingSteps, index));
  // A follow-up step counts as passed as soon as it shows.
  if (index >= GuideManager::MAX_GUIDE_NUM) guide.PassStep();
}

void GuideView::CloseThisGuide() {
  GameUIUtils::CloseWindow(WindowID::GuideView);
  GameUIUtils::ShowWindow(WindowID::MainView);
}

}  // namespace seafront::inline Guide
