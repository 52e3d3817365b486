#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/progression/ChallengeConfigModel.h"
#include "features/tasks/TaskType.h"
#include "features/tasks/TasksLocalSaveData.h"

namespace seafront::inline Challenge {

/// Hands out the tasks of the table in file order, follows their progress and pays them. The tutorial has one task at
/// a time; after it there is one on each of three tabs.
class ChallengeManager {
 public:
  static constexpr int TARGET_CHALLENGE_NUM = 3;
  static constexpr int kFirstGuideTask = 1;
  /// The small icon of a task that has none.
  static constexpr const char* kNoSmallIcon = "0";

  void Init();

  /// The one hook through which actions advance tasks, called once the action has changed the game.
  void CheckAndChangeTask(TaskType type, int buildingId, int num);
  void UpdateEnterBuilding(int buildingId, int num);
  /// Re-evaluates the tasks that are not complete.
  void RestActionClearDoingTasks();

  /// Whether the task is claimed, or complete and waiting to be.
  bool HasFinishTaskById(int id) const;
  /// The running tasks by tab. In the last block, those that still ask for another block are replaced first.
  const std::vector<TaskItemLocalSaveData>& GetCurDoingTasks();
  /// The running task of that id as it stands now.
  std::optional<TaskItemLocalSaveData> GetDoingTask(int id) const;
  /// Ends a complete running task, hands out its successor, and credits a reward of cash or gold bricks.
  void ReceiveReward(const TaskItemLocalSaveData& task);

  /// Whether the latest attempt to hand out a task found no row.
  bool HasNoTask() const { return hasNoTask; }
  /// Whether this run began just after the forced part of the tutorial.
  bool ReconnectionGuide6() const { return reconnectionGuide6; }

  /// Null when the table has no such row.
  static const ChallengeConfigModel* GetTaskConfigeDataByTaskId(int id);
  static std::string GetTaskIconSpriteName(const ChallengeConfigModel& row);
  static std::string GetSmallTaskIconSpriteNam(const ChallengeConfigModel& row);
  static bool HasBuildingAsSmallIcon(const ChallengeConfigModel& row);
  /// Empty when the task or its reward's item is missing.
  static std::string GetTaskRewardIconSpriteNameByTaskId(int id);

 private:
  enum class Pool { Regular = 0, Guide = 1 };
  static constexpr int kAnyTab = 0;

  void StartAfresh();
  /// A running task whose row has gone from the table ends, and its tab takes the next task.
  void EndTasksWithoutRow();
  void ResumeTutorial();
  void AllocationTask(int pos, Pool guide);
  void NewTasks(int num, Pool guide, int pos);
  bool CanHandOut(const ChallengeConfigModel& row, int pos, Pool guide) const;
  void ReplaceCurTask(const std::vector<int>& ids);
  /// Moves a running task to the finished ones and returns its tab.
  int EndTask(int id);
  /// Returns whether the task is now complete.
  bool AdvanceTask(int id, int count);
  static void RefeshTaskItemState(TaskItemLocalSaveData& task, int count, bool isInit);
  void SaveLocalTasksData();

  const TaskItemLocalSaveData* FindRunning(int id) const;
  /// Listeners may change the list while it is walked, so walks go by id.
  template <class Test>
  std::vector<int> RunningIds(Test test) const;

  TasksLocalSaveData tasksLocalSaveData;
  bool isInit = false;
  int curLastNewTaskId = 0;
  bool reconnectionGuide6 = false;
  bool hasNoTask = false;
};

}  // namespace seafront::inline Challenge
