#pragma once

#include <string>

namespace seafront::inline Challenge {

/// What a slot hands to the task window.
struct TaskItem {
  int taskId = 0;
  std::string taskIconSpriteName;
  std::string rewardIconSpriteName;
  std::string taskName;  ///< Already in the player's language, like the next.
  std::string taskDes;
  std::string rewardNum;
  int posTab = 0;  ///< The slot's place, 0 to 2.
  int targetNum = 0;
  int rewardType = 0;
};

}  // namespace seafront::inline Challenge
