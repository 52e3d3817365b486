/*
 * Takes one slot of the strip through the life of a task: it shows the progress, opens the task
 * window, collects the reward when that window asks, and then waits for a successor. `needNewTask`
 * marks a slot that has been claimed and not refilled, and `needShowAnima` holds off redraws and
 * taps while the bar effect plays. Messages are matched by task id. When a running task has
 * vanished without a claim, the slot has the strip deal all tasks again.
 */
#include "features/tasks/TaskViewComponent.h"

#include <utility>

#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "features/tasks/ChallengeManager.h"
#include "features/tasks/TaskItem.h"
#include "features/tasks/TasksContent.h"
#include "platform/animation/Tween.h"
#include "platform/templates/Fields.h"
#include "screens/tutorial/GuideManager.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront::inline Challenge {

namespace {

constexpr float kShrinkSeconds = 0.1F;
constexpr float kGrowBackDelay = 0.5F;
constexpr float kGrowSeconds = 0.2F;
constexpr float kProgressEffectDelay = 0.6F;
constexpr float kClearScreenDelay = 1;
constexpr float kNextGuideStepDelay = 2;

}  // namespace

void TaskViewComponent::Bind(Fields& fields) {
  fields.Required("_NorGo", norGo);
  fields.Required("_CompleteGo", completeGo);
  fields.Required("_ClaimHint", claimHint);
  picture.Bind(fields);
  fields.Required("_RewardIcon", rewardIcon);
  fields.Required("_ProgressValue", progressValue);
  fields.Required("_TaskName", taskName);
  fields.Required("_TaskDes", taskDes);
  fields.Required("_ProgressInfo", progressInfo);
  fields.Required("_RewardNum", rewardNum);
}

void TaskViewComponent::OnComponentInit() {
  norGo->OnClick([this] { OpenTaskWindow(); });
  completeGo->OnClick([this] { OpenTaskWindow(); });
  // A slot that was filled while hidden has heard nothing since.
  RefeshUI();
}

std::vector<MessageName> TaskViewComponent::AddMessage() {
  return {MessageName::RefrashChallengeViewAction, MessageName::ClickGetTaskItemReward};
}

void TaskViewComponent::HandleMessage(const MessageBody& body) {
  // Each slot gets these messages, and the task id in the first argument picks the one that is
  // meant.
  if (body.Get<int>(0) != curTaskId) return;
  if (body.name == MessageName::ClickGetTaskItemReward) return Claim();

  // When the last block has just been bought this may replace tasks, this slot's or another's.
  InstanceManager::ChallengeManager().GetCurDoingTasks();
  TasksContent& strip = *Object().InParents<TasksContent>();
  // Dealing again covers all the slots, this one included, so its own redraw is needed only when
  // no task has ended.
  if (strip.ShowsEndedTask()) return strip.InitTaskView();
  RefeshTaskView(curTaskId, kSamePlace, false);
}

bool TaskViewComponent::ShowsEndedTask() const {
  // A hidden slot shows nothing, and a claimed one is expected to have no running task until its
  // successor arrives; neither counts as ended.
  return Object().ActiveSelf() && !needNewTask && !InstanceManager::ChallengeManager().GetDoingTask(curTaskId);
}

void TaskViewComponent::RefeshTaskView(int taskId, int posTab, bool isNewTask) {
  curTaskId = taskId;
  if (posTab != kSamePlace) {
    // Kept for the task window, which slides back to this place when it closes. A tutorial task
    // that comes without a place is put in the middle.
    thisPosTab = posTab;
  } else if (TaskRow(taskId).guideMission == 1) {
    thisPosTab = kMiddle;
  }
  const auto task = InstanceManager::ChallengeManager().GetDoingTask(taskId);
  // The effect is for a new task that is complete from the start. A slot that is not live draws
  // the final state at once instead of starting a routine.
  if (task && isNewTask && task->IsComplete() && IsLive()) {
    StartRoutine(PlayProgressEffect());
  } else {
    RefeshUI();
  }
}

void TaskViewComponent::OfferNewTask(int taskId) {
  // Taking the offer lowers the flag, so a second offer passes this slot by, and `PlayReset` will
  // grow it back instead of hiding it.
  if (std::exchange(needNewTask, false)) RefeshTaskView(taskId, kSamePlace, true);
}

void TaskViewComponent::RefeshUI() {
  const auto task = InstanceManager::ChallengeManager().GetDoingTask(curTaskId);
  // During the effect the bar belongs to the routine, which calls this again at its end. With no
  // running task the slot keeps its last look.
  if (!task || needShowAnima) return;
  const auto& row = TaskRow(curTaskId);
  ShowLook(task->IsComplete());
  rewardNum->SetText("x" + TaskRewardText(row));
  ShowTaskProgress(task->curCount, row.ChallengeTarget, *progressValue, *progressInfo);
}

void TaskViewComponent::ShowLook(bool complete) const {
  const auto& row = TaskRow(curTaskId);
  ShowTaskTexts(row, taskName, taskDes);
  picture.Show(row, "_Small");
  rewardIcon->SetSpriteName(TaskRewardIcon(row, "goldbrick_1"));
  norGo->SetActive(!complete);
  completeGo->SetActive(complete);
  claimHint->SetActive(complete && row.guideMission == 1);
}

// Presents a complete task as unfinished, with an empty bar and no numbers, fills the bar and then
// shows the real state. If the slot is disabled midway, `OnDisable` lowers the flag, so redraws
// and taps are not blocked afterwards.
Routine TaskViewComponent::PlayProgressEffect() {
  needShowAnima = true;
  ShowLook(false);
  rewardNum->SetText("");
  progressInfo->SetText("");
  progressValue->SetFillAmount(0);
  co_await Seconds(kProgressEffectDelay);
  co_await FillTaskBar(progressValue);
  // Has to come before the redraw, which returns early while the flag is up.
  needShowAnima = false;
  RefeshUI();
}

void TaskViewComponent::OpenTaskWindow() const {
  // Taps do nothing during the effect, nor between a claim and the next task.
  if (needShowAnima || !InstanceManager::ChallengeManager().GetDoingTask(curTaskId)) return;
  const auto& row = TaskRow(curTaskId);
  // The window receives the names and texts as the slot shows them, except that `rewardNum` lacks
  // the label's "x", because the window parses it as a number.
  GameUIUtils::ShowWindow(WindowID::TaskItemView, ContextWith(TaskItem{
                                                      .taskId = curTaskId,
                                                      .taskIconSpriteName = picture.IconName(),
                                                      .rewardIconSpriteName = rewardIcon->SpriteName(),
                                                      .taskName = taskName->Text(),
                                                      .taskDes = taskDes->Text(),
                                                      .rewardNum = TaskRewardText(row),
                                                      .posTab = thisPosTab,
                                                      .targetNum = row.ChallengeTarget,
                                                      .rewardType = row.RewardType,
                                                  }));
}

void TaskViewComponent::Claim() {
  auto& tasks = InstanceManager::ChallengeManager();
  const auto task = tasks.GetDoingTask(curTaskId);
  if (!task || !task->IsComplete()) return;

  // While tutorial steps remain, the slot only shrinks and the guide is opened after a pause; a
  // message to the strip grows it back later. Otherwise the slot waits for a new task and decides
  // after half a second whether to return.
  if (CommonDataHandler::Instance().CurrentCompleteTriggleGuideIndex() < GuideManager::kAllSteps) {
    Delay(kClearScreenDelay, [] { MessageManager::Instance().SendMessage(MessageName::OpenNotForceGuide); });
    Delay(kNextGuideStepDelay, [] { GameUIUtils::ShowWindow(WindowID::GuideView); });
  } else {
    // Raised before `ReceiveReward`, so that a task offered during that call finds this slot
    // waiting.
    needNewTask = true;
    Delay(kGrowBackDelay, [this] { PlayReset(); });
  }
  Object().GetOrAdd<TweenScale>().Run(Vec2(1), Vec2(0), kShrinkSeconds);
  tasks.ReceiveReward(*task);
}

void TaskViewComponent::PlayReset() {
  // A flag that is still up means nobody has offered a task since the claim, so the slot leaves
  // the strip.
  if (std::exchange(needNewTask, false)) {
    // Comes first because `RestUI` removes the slots that are inactive.
    Object().SetActive(false);
    Object().InParents<TasksContent>()->RestUI();
  } else {
    Object().GetOrAdd<TweenScale>().Run(Vec2(0), Vec2(1), kGrowSeconds);
  }
}

}  // namespace seafront::inline Challenge
