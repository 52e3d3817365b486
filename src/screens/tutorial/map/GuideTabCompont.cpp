/*
 * Keeps the tutorial tabs in step with saved progress. A first refresh runs after a short delay,
 * and each subscribed message triggers another. Every refresh works out all tabs anew from the
 * guide index and the task state, so no message needs to say what changed.
 */
#include "screens/tutorial/map/GuideTabCompont.h"

#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "features/tasks/ChallengeManager.h"
#include "platform/animation/Tween.h"
#include "platform/templates/Fields.h"
#include "screens/tutorial/GuideManager.h"

namespace seafront::inline Guide {
namespace {

constexpr float kFirstRefreshDelay = 1.5F;

}  // namespace

void GuideTabCompont::Bind(Fields& fields) { fields.Required("_GuideTabsObj", guideTabsObj); }

void GuideTabCompont::OnComponentInit() {
  Delay(kFirstRefreshDelay, [this] { RefeshUI(); });
}

std::vector<MessageName> GuideTabCompont::AddMessage() {
  using enum MessageName;
  return {GuideComplete6, GuideComplete7, GuideComplete8, GuideComplete9, GuideComplete10, ShowTaskCompletHintView};
}

void GuideTabCompont::RefeshUI() const {
  const int guideIndex = CommonDataHandler::Instance().CurrentCompleteTriggleGuideIndex();
  for (int position = 0; const auto& tab : guideTabsObj) {
    // Position links a tab to both a guide index and a task id: the third tab needs index
    // `MAX_GUIDE_NUM + 2` and task `kFirstGuideTask + 2` unfinished. The order of the bound list
    // therefore matters, and at most one tab is active.
    tab->SetActive(guideIndex == GuideManager::MAX_GUIDE_NUM + position &&
                   !CheckTaskHasFinish(ChallengeManager::kFirstGuideTask + position));
    if (tab->ActiveSelf()) ShowAnima(*tab);
    ++position;
  }
}

bool GuideTabCompont::CheckTaskHasFinish(int taskId) {
  return InstanceManager::ChallengeManager().HasFinishTaskById(taskId);
}

void GuideTabCompont::ShowAnima(const Node& tab) {
  if (auto* tween = tab.TryGet<TweenPosition>()) tween->PlayForward();
}

}  // namespace seafront::inline Guide
