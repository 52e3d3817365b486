/*
 * Moves each task from a table row to the running list and on to the finished ids, and saves both
 * lists as one JSON text. Init loads that state and has to come before other calls. Game actions
 * enter through CheckAndChangeTask, which updates the matching tasks, tells listeners and saves. A
 * claim goes through ReceiveReward, which ends the task and lets AllocationTask choose the next
 * row. Saving also sorts the running list, so pointers into it do not outlast a save.
 */
#include "features/tasks/ChallengeManager.h"

#include <algorithm>
#include <cstdint>

#include "city/buildings/BuildingManager.h"
#include "city/hotel/HotelManager.h"
#include "city/toll/TollStationManager.h"
#include "config/AutoCsvReaderManager.h"
#include "config/CsvReaderManager.h"
#include "config/table/CSVLoader.h"
#include "core/base/Debugger.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/wallet/GameDataManager.h"
#include "features/marketing/MarketingManager.h"
#include "platform/base/Lists.h"
#include "platform/base/Numeric.h"
#include "platform/json/Json.h"
#include "screens/tutorial/GuideManager.h"
#include "ui/resources/ResourcesHelper.h"

namespace seafront::inline Challenge {

namespace {

bool IsInLastBlock() { return CommonDataHandler::Instance().CurrentCityId() == ResourcesHelper::BLOCK_COUNT_MAX; }

/// How far the game is on a task that is no counter; nothing when that cannot be told.
std::optional<int> MeasureProgress(const TaskItemLocalSaveData& task) {
  auto& buildings = InstanceManager::BuildingManager();
  const auto target = static_cast<BuildingType>(task.targetId);
  switch (task.curType) {
    case TaskType::BuildingUpLv: return buildings.GetBuildingData(target).Level;
    case TaskType::BuildingSeatAdd: return buildings.GetSeatsNum(target);
    case TaskType::UpBuildingWaitingCount: return buildings.GetBuildingQueneCount(target);
    // A yes-or-no task reports its whole target or 0, so that it completes in one step whatever
    // the target is.
    case TaskType::CreatBuilding: return buildings.BuildingIsUnlock(target) ? task.curTargetCount : 0;
    case TaskType::HotelLvUpCount: return InstanceManager::HotelManager().CurrentHotelLevel();
    case TaskType::ADLvUpCount: return InstanceManager::MarketingManager().CurrentBillboardLevel();
    case TaskType::EmployPeople: return InstanceManager::TollStationManager().BuiltPointNum();
    case TaskType::UpCashier: return InstanceManager::TollStationManager().GetCurMaxLvInAllToller();
    case TaskType::BuyPlot: {
      const auto* row = ChallengeManager::GetTaskConfigeDataByTaskId(task.taskId);
      if (row == nullptr) return std::nullopt;
      // For a row with city 4, city 3 counts as 0 and city 4 or later as the full target.
      return CommonDataHandler::Instance().CurrentCityId() < row->ChallengeCityId ? 0 : task.curTargetCount;
    }
    // With no value to measure, RefeshTaskItemState leaves the task's count and state as they
    // were.
    default: return std::nullopt;
  }
}

/// The look, from 1, that a task's building shows now.
int LookOfTarget(const ChallengeConfigModel& row) {
  const auto* stage =
      InstanceManager::BuildingManager().GetBuildingChangeConfig(static_cast<BuildingType>(row.TargetBuildId), 1);
  return stage != nullptr ? stage->AttributionLevel : 1;
}

/// The variant of that number, from 1; a text with only one serves for all.
std::string IconVariant(std::string_view icons, int number) {
  // From "a#b#c", number 2 takes "b". A text with several variants needs one for every number that
  // may be asked.
  const auto variants = SplitCells(icons, '#');
  return std::string(variants.size() == 1 ? variants.front() : variants.at(number - 1));
}

}  // namespace

template <class Test>
std::vector<int> ChallengeManager::RunningIds(Test test) const {
  std::vector<int> ids;
  for (const auto& task : tasksLocalSaveData.doingTasks) {
    if (test(task)) ids.push_back(task.taskId);
  }
  return ids;
}

void ChallengeManager::Init() {
  auto& saved = CommonDataHandler::Instance();
  // Sets the flag and reads its old value in one go, so a second call returns before it can load
  // over the running state.
  if (std::exchange(isInit, true)) return;
  // Taken before StartAfresh or ResumeTutorial can move the index, so it keeps the value the run
  // began with.
  reconnectionGuide6 = saved.CurrentCompleteTriggleGuideIndex() == GuideManager::MAX_GUIDE_NUM;
  const auto state = Json::ReadSaved<TasksLocalSaveData>(saved.TasksData(), "TasksData");
  if (!state) return StartAfresh();
  tasksLocalSaveData = *state;
  // Comes before ResumeTutorial because a task ended here joins the finished ones, which that
  // method counts.
  EndTasksWithoutRow();
  if (saved.CurrentCompleteTriggleGuideIndex() < GuideManager::kAllSteps) ResumeTutorial();
}

void ChallengeManager::EndTasksWithoutRow() {
  const bool isTutorial = CommonDataHandler::Instance().CurrentCompleteTriggleGuideIndex() < GuideManager::kAllSteps;
  for (const int id : RunningIds([](const auto& task) { return GetTaskConfigeDataByTaskId(task.taskId) == nullptr; })) {
    Debugger::LogError(Format("The saved TasksData runs task {0}, which the task table lacks; it ends unpaid", id));
    // Ending the task first frees its tab and puts its id among the finished, and only then is a
    // successor sought.
    const int tab = EndTask(id);
    if (!isTutorial) {
      AllocationTask(tab, Pool::Regular);
      continue;
    }
    AllocationTask(kAnyTab, Pool::Guide);
    // With the tutorial's tasks used up, the tabs open as the last tutorial claim would have opened them.
    if (hasNoTask && tasksLocalSaveData.doingTasks.empty()) NewTasks(TARGET_CHALLENGE_NUM, Pool::Regular, kAnyTab);
  }
}

void ChallengeManager::StartAfresh() {
  auto& saved = CommonDataHandler::Instance();
  const int guideIndex = saved.CurrentCompleteTriggleGuideIndex();
  // A player who comes from an older version has no use for the tutorial.
  const bool skipsTutorial =
      saved.IsUpgradeUser() ? guideIndex != GuideManager::MAX_GUIDE_NUM : guideIndex >= GuideManager::kAllSteps;
  // An upgrading player gets the tutorial only at exactly MAX_GUIDE_NUM, any other player at every
  // index below kAllSteps.
  if (!skipsTutorial) return AllocationTask(kAnyTab, Pool::Guide);
  saved.SetCurrentCompleteTriggleGuideIndex(GuideManager::kAllSteps);
  NewTasks(TARGET_CHALLENGE_NUM, Pool::Regular, kAnyTab);
}

void ChallengeManager::ResumeTutorial() {
  auto& saved = CommonDataHandler::Instance();
  const int ended = static_cast<int>(tasksLocalSaveData.finishTasks.size());
  if (ended == 0) return;
  // Rebuilds the index from the finished tasks: two of them give MAX_GUIDE_NUM + 2, capped at
  // kAllSteps. With none finished, the saved index stands.
  saved.SetCurrentCompleteTriggleGuideIndex(std::min(GuideManager::MAX_GUIDE_NUM + ended, GuideManager::kAllSteps));
}

void ChallengeManager::CheckAndChangeTask(TaskType type, int buildingId, int num) {
  // For these two types the building id is ignored and complete tasks match too; the others need
  // the right building and an open task.
  const bool matchesByTypeAlone = type == TaskType::BuyPlot || type == TaskType::OpenBoxCount;
  const auto ids = RunningIds([&](const TaskItemLocalSaveData& task) {
    return task.curType == type && (matchesByTypeAlone || (task.targetId == buildingId && !task.IsComplete()));
  });
  if (ids.empty()) return;
  for (const int id : ids) {
    if (AdvanceTask(id, num)) MessageManager::Instance().SendMessage(MessageName::ShowTaskCompletHintView, id);
  }
  // AdvanceTask changes the list in memory only, so one save here covers the whole batch.
  SaveLocalTasksData();
}

void ChallengeManager::UpdateEnterBuilding(int buildingId, int num) {
  CheckAndChangeTask(TaskType::BuildingPeopleCount, buildingId, num);
}

void ChallengeManager::RestActionClearDoingTasks() {
  for (const int id : RunningIds([](const TaskItemLocalSaveData& task) { return !task.IsComplete(); })) {
    // A count of 0 leaves counters where they are, while measured tasks are read from the game
    // again.
    AdvanceTask(id, 0);
  }
  SaveLocalTasksData();
}

bool ChallengeManager::AdvanceTask(int id, int count) {
  const auto* running = FindRunning(id);
  if (running == nullptr) return false;
  // Measuring may set up another manager, which may report here and re-sort the list: work on a copy.
  TaskItemLocalSaveData task = *running;
  RefeshTaskItemState(task, count, false);
  // Looks the task up again by id because the earlier pointer may be stale by now. If the task has
  // gone in the meantime, nothing is replaced.
  std::ranges::replace_if(
      tasksLocalSaveData.doingTasks, [id](const auto& other) { return other.taskId == id; }, task);
  // Sent after the new state is in the list, so that a listener who asks for the task gets the
  // updated one.
  MessageManager::Instance().SendMessage(MessageName::RefrashChallengeViewAction, id);
  return task.IsComplete();
}

void ChallengeManager::RefeshTaskItemState(TaskItemLocalSaveData& task, int count, bool isInit) {
  if (IsCounter(task.curType)) {
    // The sum is made in double, as an int sum could overflow. Counters are not capped: 8 plus 5
    // on a target of 10 stores 13 and completes. A new task starts at 0 and stays open, whatever
    // its target.
    task.curCount = isInit ? 0 : Truncate(static_cast<double>(task.curCount) + count);
    task.state = !isInit && task.curCount >= task.curTargetCount ? TaskState::Complete : TaskState::Doing;
  } else if (const auto progress = MeasureProgress(task)) {
    // Measured progress is capped for display: level 12 on a target of 10 stores 10. The state
    // follows the measure both ways, so a lower value reopens a task not yet claimed.
    task.curCount = std::min(*progress, task.curTargetCount);
    task.state = *progress >= task.curTargetCount ? TaskState::Complete : TaskState::Doing;
  }
}

bool ChallengeManager::HasFinishTaskById(int id) const {
  const auto* running = FindRunning(id);
  return Contains(tasksLocalSaveData.finishTasks, id) || (running != nullptr && running->IsComplete());
}

const std::vector<TaskItemLocalSaveData>& ChallengeManager::GetCurDoingTasks() {
  // This getter can change and save the list. The replacements cannot be BuyPlot tasks again,
  // since CanHandOut refuses those in the last block.
  if (IsInLastBlock()) {
    // One that is complete has been earned and waits for its claim.
    ReplaceCurTask(RunningIds(
        [](const TaskItemLocalSaveData& task) { return task.curType == TaskType::BuyPlot && !task.IsComplete(); }));
  }
  // This is the live list, not a copy: a later claim or handout changes what the caller holds.
  return tasksLocalSaveData.doingTasks;
}

std::optional<TaskItemLocalSaveData> ChallengeManager::GetDoingTask(int id) const {
  const auto* running = FindRunning(id);
  return running != nullptr ? std::optional(*running) : std::nullopt;
}

void ChallengeManager::ReceiveReward(const TaskItemLocalSaveData& task) {
  // Copied first because the argument may refer to an element of the running list, which EndTask
  // erases.
  const int id = task.taskId;
  // Goes by the manager's own record rather than the caller's copy, so a second claim of the same
  // task ends here and pays nothing.
  if (const auto* running = FindRunning(id); running == nullptr || !running->IsComplete()) return;
  const int tab = EndTask(id);

  const int guideIndex = CommonDataHandler::Instance().CurrentCompleteTriggleGuideIndex();
  // After the tutorial the freed tab gets a regular task. One step before its end, this was the
  // last tutorial claim and all three tabs open. Earlier, the next guide task follows. The index
  // itself is not moved here.
  if (guideIndex >= GuideManager::kAllSteps) {
    AllocationTask(tab, Pool::Regular);
    if (!hasNoTask) MessageManager::Instance().SendMessage(MessageName::CreateNewChallengeAction, curLastNewTaskId);
  } else if (guideIndex == GuideManager::kAllSteps - 1) {
    NewTasks(TARGET_CHALLENGE_NUM, Pool::Regular, kAnyTab);
  } else {
    AllocationTask(kAnyTab, Pool::Guide);
  }

  if (const auto* row = GetTaskConfigeDataByTaskId(id)) {
    GameDataManager::Instance().GoodsChange(static_cast<ItemType>(row->RewardType), row->RewardNums, true);
  }
}

void ChallengeManager::ReplaceCurTask(const std::vector<int>& ids) {
  // EndTask runs first, as its result is the argument, so the ended id is already barred when the
  // successor is chosen.
  for (const int id : ids) AllocationTask(EndTask(id), Pool::Regular);
}

// The id has to belong to a running task. Nothing is saved here; callers follow up with a handout,
// which saves.
int ChallengeManager::EndTask(int id) {
  auto& running = tasksLocalSaveData.doingTasks;
  const auto task = std::ranges::find(running, id, &TaskItemLocalSaveData::taskId);
  const int tab = task->posTab;
  running.erase(task);
  tasksLocalSaveData.finishTasks.push_back(id);
  return tab;
}

void ChallengeManager::NewTasks(int num, Pool guide, int pos) {
  // With num 1 the task goes to pos; otherwise pos is ignored, and num 3 fills tabs 1, 2 and 3.
  for (int tab = 1; tab <= num; ++tab) AllocationTask(num == 1 ? pos : tab, guide);
}

bool ChallengeManager::CanHandOut(const ChallengeConfigModel& row, int pos, Pool guide) const {
  // Finished and running ids are both excluded, so a row is handed out once at most in a saved
  // game. A guideMission of 1 puts a row in the guide pool, any other value in the regular one.
  return row.IsValiable && (pos == kAnyTab || row.posTab == pos) && (row.guideMission == 1) == (guide == Pool::Guide) &&
         !Contains(tasksLocalSaveData.finishTasks, row.ChallengeId) && FindRunning(row.ChallengeId) == nullptr &&
         !(static_cast<TaskType>(row.ChallengeType) == TaskType::BuyPlot && IsInLastBlock());
}

void ChallengeManager::AllocationTask(int pos, Pool guide) {
  const auto& rows = CsvReaderManager::Instance().TasksConfigList();
  // The first row that fits wins, so the order of the table is the order of play.
  const auto row = std::ranges::find_if(rows, [&](const auto& candidate) { return CanHandOut(candidate, pos, guide); });
  hasNoTask = row == rows.end();
  if (!hasNoTask) {
    TaskItemLocalSaveData task{.taskId = row->ChallengeId,
                               .curTargetCount = row->ChallengeTarget,
                               .curType = static_cast<TaskType>(row->ChallengeType),
                               .targetId = row->TargetBuildId,
                               .posTab = row->posTab};
    curLastNewTaskId = task.taskId;
    // Counters begin at zero, but measured tasks take the game's present value and may be complete
    // the moment they are handed out.
    RefeshTaskItemState(task, 0, true);
    tasksLocalSaveData.doingTasks.push_back(task);
  }
  // Saves even when no row was found, because the caller may have just ended a task.
  SaveLocalTasksData();
}

void ChallengeManager::SaveLocalTasksData() {
  // Keeps the list ordered by tab for GetCurDoingTasks; the stable sort leaves tasks of one tab in
  // their handout order.
  std::ranges::stable_sort(tasksLocalSaveData.doingTasks, {}, &TaskItemLocalSaveData::posTab);
  CommonDataHandler::Instance().SetTasksData(Json::Write(tasksLocalSaveData));
}

const TaskItemLocalSaveData* ChallengeManager::FindRunning(int id) const {
  const auto found = std::ranges::find(tasksLocalSaveData.doingTasks, id, &TaskItemLocalSaveData::taskId);
  return found != tasksLocalSaveData.doingTasks.end() ? &*found : nullptr;
}

const ChallengeConfigModel* ChallengeManager::GetTaskConfigeDataByTaskId(int id) {
  const auto& rows = CsvReaderManager::Instance().TasksConfigList();
  const auto found = std::ranges::find(rows, id, &ChallengeConfigModel::ChallengeId);
  return found != rows.end() ? &*found : nullptr;
}

std::string ChallengeManager::GetTaskIconSpriteName(const ChallengeConfigModel& row) {
  switch (static_cast<TaskType>(row.ChallengeType)) {
    // Hotel tasks use the second variant, or the sole one if the text has no others.
    case TaskType::HotelLvUpCount: return IconVariant(row.MissionIcon1, 2);
    case TaskType::BuildingUpLv: return IconVariant(row.MissionIcon1, LookOfTarget(row));
    default: return IconVariant(row.MissionIcon1, 1);
  }
}

std::string ChallengeManager::GetSmallTaskIconSpriteNam(const ChallengeConfigModel& row) {
  // Only a small icon that depicts a building follows its present look; the rest use variant 1.
  return IconVariant(row.MissionIcon2, HasBuildingAsSmallIcon(row) ? LookOfTarget(row) : 1);
}

bool ChallengeManager::HasBuildingAsSmallIcon(const ChallengeConfigModel& row) {
  const auto type = static_cast<TaskType>(row.ChallengeType);
  return type == TaskType::BuildingSeatAdd || type == TaskType::BuildingPeopleCount ||
         type == TaskType::UpBuildingWaitingCount;
}

std::string ChallengeManager::GetTaskRewardIconSpriteNameByTaskId(int id) {
  const auto* row = GetTaskConfigeDataByTaskId(id);
  const auto& items = AutoCsvReaderManager::Instance().ItemConfigCSVAutoModelDic();
  return row != nullptr && items.contains(row->RewardType) ? items.at(row->RewardType).item_icon : "";
}

}  // namespace seafront::inline Challenge
