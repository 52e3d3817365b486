#pragma once

#include <string>

namespace seafront {

class TableRow;

}  // namespace seafront

namespace seafront::inline DataManager::inline Model {

/// What all goods of the shop's catalogue have: an id, and a price for each kind of device.
struct BaseIAPConfigModel {
  static BaseIAPConfigModel Read(const TableRow& row);

  /// The price shown on this device.
  double Price() const;

  std::string GoodsId;
  double GoogleGoodsPrice = 0;
  double IOSGoodsPrice = 0;
};

}  // namespace seafront::inline DataManager::inline Model
