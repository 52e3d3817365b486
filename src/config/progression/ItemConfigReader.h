#pragma once

#include <string>

#include <tsl/ordered_map.h>

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline CSVReader {

/// Reads the icon of each item from an item table of the old layout. The game ships none.
struct ItemConfigReader {
  static tsl::ordered_map<int, std::string> GetItemConfigDic() {
    return ReadUniqueRows("CSV/Old/item_config", "item_id",
                          [](const TableRow& row) { return row["item_icon"].Text(); });
  }
};

}  // namespace seafront::inline CSV::inline CSVReader

namespace seafront::inline DataManager::inline Model {

/// A named group of items.
struct GroupConfig {
  std::string id;
  std::string name;
};

}  // namespace seafront::inline DataManager::inline Model
