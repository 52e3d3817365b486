#pragma once

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline AutoConfigCsv {

/// The reward of one day of the check-in.
struct DailycheckConfigCSVAutoModel {
  static constexpr std::string_view kPath = "CSV/dailycheck_config";

  static DailycheckConfigCSVAutoModel Read(const TableRow& row) {
    return {
        .check_id = row["check_id"].As<int>(),
        .category = row["category"].As<int>(),
        .item_id = row["item_id"].As<int>(),
        .amt = row["amt"].As<float>(),
    };
  }
  int Key() const { return check_id; }

  int check_id = 0;
  int category = 0;  ///< 0 cash, 1 gold bricks, 2 a card box.
  int item_id = 0;
  float amt = 0;
};

}  // namespace seafront::inline CSV::inline AutoConfigCsv
