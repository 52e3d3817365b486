#include "config/shop/BaseIAPConfigModel.h"

#include "config/table/TableRow.h"
#include "platform/base/Device.h"
#include "platform/base/Runtime.h"

namespace seafront::inline DataManager::inline Model {

BaseIAPConfigModel BaseIAPConfigModel::Read(const TableRow& row) {
  return {
      .GoodsId = row["goods_id"].Text(),
      .GoogleGoodsPrice = row["goods_gp_price"].Double(),
      .IOSGoodsPrice = row["goods_ios_price"].Double(),
  };
}

double BaseIAPConfigModel::Price() const {
  return Runtime::GetHost().device->Info().platform == DevicePlatform::Android ? GoogleGoodsPrice : IOSGoodsPrice;
}

}  // namespace seafront::inline DataManager::inline Model
