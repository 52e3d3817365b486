/*
 * Announces completed tasks one at a time: a card slides in, fills its bar, shows particles and
 * slides out again. `ShowAnima` starts the timeline, or queues the id while `display` is set, and
 * the end of each timeline starts the next from the queue. `ResetLook` lowers `display`, so it has
 * to run before the next `ShowAnima`, which would otherwise only queue the id again.
 */
#include "features/tasks/TaskHintViewComponent.h"

#include "features/tasks/ChallengeManager.h"
#include "features/tasks/TaskDisplay.h"
#include "platform/animation/Tween.h"
#include "platform/base/Lists.h"
#include "platform/templates/Fields.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront::inline Challenge {

namespace {

constexpr float kHintSlideWait = 0.3F;
constexpr float kHintStaySeconds = 1;
constexpr float kHintShrinkSeconds = 0.1F;

}  // namespace

void TaskHintViewComponent::Bind(Fields& fields) {
  fields.Required("_ParticleObj", particleObj);
  fields.Required("_TaskIcon", taskIcon);
  fields.Required("_RewardIcon", rewardIcon);
  fields.Required("_ProgressValue", progressValue);
  fields.Required("_TaskName", taskName);
  fields.Required("_TaskDes", taskDes);
  fields.Required("_ShownAt", shownAt);
  fields.Required("_ShownOverHotel", shownOverHotel);
  fields.Required("_ShownOverManager", shownOverManager);
}

Vec2 TaskHintViewComponent::ShownHintPosition() const {
  switch (GameUIUtils::GetCurrentTopWindow()) {
    case WindowID::HotelView: return shownOverHotel;
    case WindowID::ManagerView: return shownOverManager;
    default: return shownAt;
  }
}

void TaskHintViewComponent::ShowAnima(int taskId) {
  if (display) {
    // An id waits at most once, however often it is reported.
    if (!Contains(taskIdList, taskId)) taskIdList.push_back(taskId);
    return;
  }
  const auto& row = TaskRow(taskId);
  // The object has to be active before the timeline starts, since deactivating it is what stops
  // the timeline.
  Object().SetActive(true);
  display = true;
  progressValue->SetFillAmount(0);
  ShowTaskTexts(row, taskName, taskDes);
  taskIcon->SetSpriteName(ChallengeManager::GetTaskIconSpriteName(row));
  rewardIcon->SetSpriteName(TaskRewardIcon(row, "goldbrick_2"));
  StartRoutine(PlayTimeline(taskId));
}

Routine TaskHintViewComponent::PlayTimeline(int taskId) {
  // Read once, so that the card leaves from where it came to rest even if another window has
  // opened meanwhile.
  const Vec2 endPos = ShownHintPosition();
  auto& slide = Object().Get<TweenPosition>();
  slide.Run(oriPos, endPos, slide.duration);
  co_await Seconds(kHintSlideWait);
  co_await FillTaskBar(progressValue);

  particleObj->SetActive(true);
  co_await Seconds(kHintStaySeconds);
  particleObj->SetActive(false);
  slide.Run(endPos, oriPos, slide.duration);
  Object().Get<TweenScale>().Run(Vec2(1), Vec2(0), kHintShrinkSeconds);
  // This wait is fixed, while the slide lasts as long as its component says; `ResetLook` ends
  // whatever is still moving.
  co_await Seconds(kHintSlideWait);

  ResetLook();
  // A queued id stays in the list while its card is shown, which keeps a repeat from being added,
  // and goes only here. With 7 and 9 waiting, 7 plays and is erased, then 9 is at the front.
  std::erase(taskIdList, taskId);
  if (!taskIdList.empty()) ShowAnima(taskIdList.front());
}

void TaskHintViewComponent::PackUp() {
  ResetLook();
  taskIdList.clear();
}

void TaskHintViewComponent::ResetLook() {
  display = false;
  Object().Get<TweenPosition>().SetEnabled(false);
  Object().Get<TweenScale>().SetEnabled(false);
  Object().SetPosition(oriPos);
  Object().SetScale(Vec2(1));
  particleObj->SetActive(false);
  Object().SetActive(false);  // This also stops the timeline.
}

}  // namespace seafront::inline Challenge
