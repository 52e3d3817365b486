#pragma once

#include <string>

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline AutoConfigCsv {

/// Something that can be a reward.
struct ItemConfigCSVAutoModel {
  static constexpr std::string_view kPath = "CSV/item_config";

  static ItemConfigCSVAutoModel Read(const TableRow& row) {
    return {
        .item_id = row["item_id"].As<int>(),
        .item_icon = row["item_icon"].Text(),
        .sub_id = row["sub_id"].As<int>(),
    };
  }
  int Key() const { return item_id; }

  int item_id = 0;
  std::string item_icon;
  int sub_id = 0;  ///< For a card box, its type.
};

}  // namespace seafront::inline CSV::inline AutoConfigCsv
