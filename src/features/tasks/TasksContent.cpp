/*
 * Deals the running tasks to the slots of the strip and keeps each slot's place in step with its
 * position in `tasksArray`. `InitTaskView` fills the slots in order, or only the middle one for a
 * tutorial task, and messages then offer new tasks or bring the middle slot back. `RestUI` drops
 * hidden slots from the array for good, so an index means the current place and not a particular
 * slot.
 */
#include "features/tasks/TasksContent.h"

#include <algorithm>

#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "features/tasks/ChallengeManager.h"
#include "platform/templates/Fields.h"
#include "screens/tutorial/GuideManager.h"

namespace seafront::inline Challenge {

void TasksContent::Bind(Fields& fields) {
  fields.Required("_TasksArray", tasksArray);
  fields.Optional("task0Pos", tasksPosition[0]);
  fields.Optional("task1Pos", tasksPosition[1]);
  fields.Optional("task2Pos", tasksPosition[2]);
}

std::vector<MessageName> TasksContent::AddMessage() {
  using enum MessageName;
  return {CreateNewChallengeAction, ShowGuide6TaskUI, GuideComplete7, GuideComplete8, GuideComplete9, GuideComplete10};
}

void TasksContent::HandleMessage(const MessageBody& body) {
  switch (body.name) {
    case MessageName::CreateNewChallengeAction:
      // The new task is offered to all slots; those that are not waiting after a claim ignore it.
      for (const auto& slot : tasksArray) slot->OfferNewTask(body.Get<int>(0));
      break;
    case MessageName::ShowGuide6TaskUI:
      // The slot may have been hidden until its introduction, and it has to be active for its
      // growth to be seen.
      MiddleSlot().Object().SetActive(true);
      MiddleSlot().PlayReset();
      break;
    // Covers the tutorial's completion messages. The claim has shrunk the middle slot to nothing,
    // so it grows back before the tasks are dealt.
    default: MiddleSlot().PlayReset(); InitTaskView();
  }
}

void TasksContent::InitTaskView() {
  const auto tasks = InstanceManager::ChallengeManager().GetCurDoingTasks();
  if (tasks.size() == 1 && TaskRow(tasks.front().taskId).guideMission == 1)
    return ShowTutorialTask(tasks.front().taskId);

  for (size_t i = 0; i < tasksArray.size(); ++i) {
    // With two tasks and three slots, the third slot is hidden and keeps its old task id.
    tasksArray[i]->Object().SetActive(i < tasks.size());
    if (i < tasks.size()) tasksArray[i]->RefeshTaskView(tasks[i].taskId, static_cast<int>(i), false);
  }
}

bool TasksContent::ShowsEndedTask() const {
  return std::ranges::any_of(tasksArray, [](const auto& slot) { return slot->ShowsEndedTask(); });
}

void TasksContent::ShowTutorialTask(int taskId) {
  // The first task flies into its slot when the last forced step has introduced it, if that is still to come.
  const bool awaitsIntroduction =
      taskId == ChallengeManager::kFirstGuideTask && !InstanceManager::ChallengeManager().ReconnectionGuide6() &&
      CommonDataHandler::Instance().CurrentCompleteTriggleGuideIndex() <= GuideManager::MAX_GUIDE_NUM;
  for (const auto& slot : tasksArray) slot->Object().SetActive(&*slot == &MiddleSlot() && !awaitsIntroduction);
  // Filled even while hidden, so that it has its task when `ShowGuide6TaskUI` brings it out.
  MiddleSlot().RefeshTaskView(taskId, TaskViewComponent::kSamePlace, false);
}

void TasksContent::RestUI() {
  std::erase_if(tasksArray, [](const auto& slot) { return !slot->Object().ActiveSelf(); });
  // If the middle one of three slots has gone, the last moves to index 1 and, with the default
  // places, from x 350 to 0. Its stored place changes too, so the task window slides back to the
  // right spot.
  for (size_t i = 0; i < tasksArray.size(); ++i) {
    tasksArray[i]->Object().SetPosition(tasksPosition.at(i));
    tasksArray[i]->SetPlace(static_cast<int>(i));
  }
}

}  // namespace seafront::inline Challenge
