#pragma once

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline AutoConfigCsv {

/// One slot of the roulette.
struct RouletteConfigCSVAutoModel {
  static constexpr std::string_view kPath = "CSV/roulette_config";

  static RouletteConfigCSVAutoModel Read(const TableRow& row) {
    return {
        .reward_id = row["reward_id"].As<int>(),
        .category = row["category"].As<int>(),
        .item_id = row["item_id"].As<int>(),
        .min_amt = row["min_amt"].As<float>(),
        .max_amt = row["max_amt"].As<float>(),
        .prob = row["prob"].As<float>(),
    };
  }
  int Key() const { return reward_id; }

  int reward_id = 0;
  int category = 0;  ///< 0 cash, 1 gold bricks, 2 a card box.
  int item_id = 0;
  float min_amt = 0;
  float max_amt = 0;
  float prob = 0;  ///< Percent.
};

}  // namespace seafront::inline CSV::inline AutoConfigCsv
