#pragma once

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline AutoConfigCsv {

/// One bonus of the VIP campaign.
struct VippublicizeConfigCSVAutoModel {
  static constexpr std::string_view kPath = "CSV/vippublicize_config";

  static VippublicizeConfigCSVAutoModel Read(const TableRow& row) {
    return {
        .reward_id = row["reward_id"].As<int>(),
        .category = row["category"].As<int>(),
        .item_id = row["item_id"].As<int>(),
        .amt = row["amt"].As<float>(),
    };
  }
  int Key() const { return reward_id; }

  int reward_id = 0;
  int category = 0;  ///< 0 cash, 1 gold bricks, 2 a card box.
  int item_id = 0;
  float amt = 0;
};

}  // namespace seafront::inline CSV::inline AutoConfigCsv
