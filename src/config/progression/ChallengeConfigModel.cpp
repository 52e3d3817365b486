/*
 * Offers the task table in two forms, a list of its rows and a map by task id. Both come from the
 * same row reader, and the map is built from a fresh call for the list, so using both parses the
 * file twice.
 */
#include "config/progression/ChallengeConfigModel.h"

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline CSVReader {

namespace {

ChallengeConfigModel ReadTask(const TableRow& row) {
  return {
      .ChallengeId = row["challenge_id"].Int(),
      .IsValiable = row["challenge_open"].Flag(),
      .ChallengeName = row["challenge_name"].Text(),
      .ChallengeDesc = row["challenge_desc"].Text(),
      .ChallengeType = row["challenge_type"].Int(),
      .ChallengeCityId = row["challenge_city_id"].Int(),
      .TargetBuildId = row["challenge_building_id"].Int(),
      .ChallengeTarget = row["challenge_target"].Int(),
      .RewardType = row["reward_type"].Int(),
      .ResetClear = row["reset_clear"].Int(),
      .guideMission = row["guide_mission"].Int(),
      .posTab = row["mission_postation_type"].Int(),
      .RewardNums = row.Amount("reward_num", "reward_num_unit"),
      .MissionIcon1 = row["mission_icon_1"].Text(),
      .MissionIcon2 = row["mission_icon_2"].Text(),
  };
}

}  // namespace

// Tasks whose challenge_open flag is off are still included, here and in the map built from this
// list. Callers that want open tasks only must check IsValiable themselves.
std::vector<ChallengeConfigModel> ChallengeConfigReader::GetTasksListData() {
  return ReadRows("CSV/challenge_config", ReadTask);
}

tsl::ordered_map<int, ChallengeConfigModel> ChallengeConfigReader::GetChallengeConfigDic() {
  return IndexBy(GetTasksListData(), &ChallengeConfigModel::ChallengeId);
}

}  // namespace seafront::inline CSV::inline CSVReader
