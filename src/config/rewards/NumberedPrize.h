#pragma once

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline AutoConfigCsv {

/// The columns that the egg game's table and the VIP campaign's have in common.
struct NumberedPrize {
  static NumberedPrize Read(const TableRow& row) {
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
