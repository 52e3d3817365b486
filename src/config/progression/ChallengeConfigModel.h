#pragma once

#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/numbers/BigNumber.h"

namespace seafront::inline DataManager::inline Model {

/// One task.
struct ChallengeConfigModel {
  int ChallengeId = 0;
  bool IsValiable = false;
  std::string ChallengeName;
  std::string ChallengeDesc;
  int ChallengeType = 0;
  int ChallengeCityId = 0;
  int TargetBuildId = 0;
  int ChallengeTarget = 0;
  int RewardType = 0;
  int ResetClear = 0;
  int guideMission = 0;  ///< 1 for a task of the tutorial.
  int posTab = 0;        ///< The tab of the task board that it fills.
  BigNumber RewardNums;
  std::string MissionIcon1;  ///< One sprite, or one for each look of the building, separated by "#".
  std::string MissionIcon2;
};

}  // namespace seafront::inline DataManager::inline Model

namespace seafront::inline CSV::inline CSVReader {

/// Reads "CSV/challenge_config".
struct ChallengeConfigReader {
  static std::vector<ChallengeConfigModel> GetTasksListData();
  static tsl::ordered_map<int, ChallengeConfigModel> GetChallengeConfigDic();
};

}  // namespace seafront::inline CSV::inline CSVReader
