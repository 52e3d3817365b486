/*
 * Reads the helicopter gifts into a map keyed by city id. Only the ranges and weights come from
 * the table; the three fields for the drawn gift keep their defaults until something outside the
 * reader sets them.
 */
#include "config/city/PlaneRewardConfigModel.h"

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline CSVReader {

namespace {

PlaneRewardConfigModel ReadPlaneReward(const TableRow& row) {
  return {
      .CityId = row["city_id"].Int(),
      .CashRange = row["cash_range"].As<std::vector<std::int64_t>>(),
      .GoldRange = row["gold_range"].As<std::vector<int>>(),
      .RewardWeight = row["reward_weight"].As<std::vector<int>>(),
  };
}

}  // namespace

tsl::ordered_map<int, PlaneRewardConfigModel> PlaneRewardConfigReader::GetPlaneRewardConfigDic() {
  return IndexBy(ReadRows("CSV/vip_helicopter_reward", ReadPlaneReward), &PlaneRewardConfigModel::CityId);
}

}  // namespace seafront::inline CSV::inline CSVReader
