#pragma once

#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "config/shop/BaseIAPConfigModel.h"

namespace seafront::inline DataManager::inline Model {

/// A pile of gold bricks in the shop.
struct ShopConfigModel : BaseIAPConfigModel {
  int GoodsType = 0;
  std::string GoodsDesc;
  int GoodsNum = 0;
  int GoodsTag = 0;  ///< 2 shows the purple corner tag, 3 the red one.
  std::string GoodsSource;
};

/// A box of cash, bought with gold bricks.
struct CashBoxConfigModel {
  int CashBoxId = 0;
  int CashBenefitTime = 0;  ///< Seconds of income.
  int CashPrice = 0;
  std::string CashName;
  std::string CashResource;
};

/// The pack that can be taken once.
struct OnePackageConfigModel : BaseIAPConfigModel {
  int GoldNum = 0;
  int CashBoxId = 0;
  std::vector<int> ToyIdList;
  std::vector<int> ToyChipNumList;
  std::string PackageName;
};

}  // namespace seafront::inline DataManager::inline Model

namespace seafront::inline CSV::inline CSVReader {

/// Reads "CSV/shop_config", "CSV/cash_config" and "CSV/oncepackage_config".
struct ShopConfigReader {
  static std::vector<ShopConfigModel> GetShopConfigModelList();
  static tsl::ordered_map<std::string, ShopConfigModel> GetShopConfigModelDic();
  static tsl::ordered_map<int, CashBoxConfigModel> GetCashBoxCfgModelDic();
  static OnePackageConfigModel GetOnePackageConfigModel();
};

}  // namespace seafront::inline CSV::inline CSVReader
