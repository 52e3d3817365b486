#pragma once

#include <string>

#include "config/table/TableRow.h"
#include "core/numbers/BigNumber.h"

namespace seafront::inline CSV::inline AutoConfigCsv {

/// One level of the city reset.
struct ResetConfigCSVAutoModel {
  static constexpr std::string_view kPath = "CSV/reset_config";

  static ResetConfigCSVAutoModel Read(const TableRow& row) {
    return {
        .reset_id = row["reset_id"].As<int>(),
        .reset_multi = row["reset_multi"].As<double>(),
        .reset_multi_show_1 = row["reset_multi_show_1"].Text(),
        .reset_multi_show_2 = row["reset_multi_show_2"].Text(),
        .reset_cost_num = row["reset_cost_num"].As<BigNumber>(),
        .reset_manager_resource = row["reset_manager_resource"].Text(),
        .reset_money = row["reset_money"].As<BigNumber>(),
    };
  }
  int Key() const { return reset_id; }

  int reset_id = 0;
  double reset_multi = 0;
  std::string reset_multi_show_1;
  std::string reset_multi_show_2;
  BigNumber reset_cost_num;  ///< The price of leaving this level.
  std::string reset_manager_resource;
  BigNumber reset_money;  ///< The cash that this level starts with.
};

}  // namespace seafront::inline CSV::inline AutoConfigCsv
