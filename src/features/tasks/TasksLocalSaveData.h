#pragma once

#include <vector>

#include "features/tasks/TaskType.h"

namespace seafront::inline Challenge {

enum class TaskState { Doing = 1, Complete = 2 };

/// One running task.
struct TaskItemLocalSaveData {
  int taskId = 0;
  int curCount = 0;  ///< Only a counter goes past its target.
  int curTargetCount = 0;
  TaskType curType{};
  TaskState state = TaskState::Doing;
  int targetId = 0;  ///< The building that it is about, or 0.
  int posTab = 0;    ///< 1 to 3.

  bool IsComplete() const { return state == TaskState::Complete; }

  void JsonKeys(auto key) {
    key("taskId", taskId);
    key("curCount", curCount);
    key("curTargetCount", curTargetCount);
    key("curType", curType);
    key("state", state);
    key("targetId", targetId);
    key("posTab", posTab);
  }
};

/// The saved state of the tasks.
struct TasksLocalSaveData {
  std::vector<int> finishTasks;  ///< Claimed or dropped, and never handed out again.
  std::vector<TaskItemLocalSaveData> doingTasks;

  void JsonKeys(auto key) {
    key("finishTasks", finishTasks);
    key("doingTasks", doingTasks);
  }
};

}  // namespace seafront::inline Challenge
