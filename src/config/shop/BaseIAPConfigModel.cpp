/*
 * Reads the id and both prices of a goods row, on which the readers of the shop's tables build,
 * and later picks one price by platform.
 */
#include "config/shop/BaseIAPConfigModel.h"

#include "config/table/TableRow.h"
#include "core/utils/PlatformUtils.h"

namespace seafront::inline DataManager::inline Model {

BaseIAPConfigModel BaseIAPConfigModel::Read(const TableRow& row) {
  return {
      .GoodsId = row["goods_id"].Text(),
      .GoogleGoodsPrice = row["goods_gp_price"].Double(),
      .IOSGoodsPrice = row["goods_ios_price"].Double(),
  };
}

// Two cases only: whenever the Android test is false, the iOS price is used.
double BaseIAPConfigModel::Price() const {
  return PlatformUtils::IsAndoridPlatform() ? GoogleGoodsPrice : IOSGoodsPrice;
}

}  // namespace seafront::inline DataManager::inline Model
