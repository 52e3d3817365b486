#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/BaseConfigModel.h"
#include "config/BigNumberConfigReader.h"
#include "config/city/BillboardConfigModel.h"
#include "config/city/BuildingConfigModel.h"
#include "config/city/CarConfigModel.h"
#include "config/city/CityConfigModel.h"
#include "config/city/HotelConfigModel.h"
#include "config/city/MarketingConfigModel.h"
#include "config/city/PlaneRewardConfigModel.h"
#include "config/city/VmConfigModel.h"
#include "config/progression/ChallengeConfigModel.h"
#include "config/progression/ChestConfigModel.h"
#include "config/progression/ToyConfigModel.h"
#include "config/shop/ChestGoldPackageModel.h"
#include "config/shop/ChestPackageConfigModel.h"
#include "config/shop/LegendPackageConfigModel.h"
#include "config/shop/PackageConfigModel.h"
#include "config/shop/ShopConfigModel.h"
#include "config/table/KeyedRows.h"
#include "core/base/Singleton.h"

namespace seafront {

/// The registry of the hand-read tables. Each is parsed on first use and then shared for the rest of the run; one that
/// fails raises on every use. Only the three results that the game writes into are not constant.
class CsvReaderManager : public Singleton<CsvReaderManager> {
 public:
  BaseConfigModel& BaseConfig();
  const KeyedRows<int, BigNumberConfig>& BigNumberConfigDic();

  const KeyedRows<int, CityConfigModel>& CityConfigDic();
  const KeyedRows<int, HotelConfigModel>& HotelConfigDic();
  const KeyedRows<BuildingType, BuildingConfigModel>& BuildingConfigDic();
  const KeyedRows<BuildingType, std::vector<BuildingQueueConfigModel>>& BuildingQueueConfigDic();
  const KeyedRows<BuildingType, tsl::ordered_map<int, BuildingChangeConfigModel>>& BuildingChangeConfigDic();
  KeyedRows<int, MarketingConfigModel>& MarketingConfigModelDic();
  const KeyedRows<int, BillboardConfigModel>& BillboardConfigDic();
  KeyedRows<int, PlaneRewardConfigModel>& PlaneRewardConfigDic();
  const KeyedRows<int, CarConfigModel>& CarConfigModelDic();
  const KeyedRows<int, VmConfigModel>& VmConfigDic();

  const KeyedRows<int, ToyConfigModel>& ToyConfigDic();
  const KeyedRows<int, ChallengeConfigModel>& ChallengeConfigDic();
  const std::vector<ChallengeConfigModel>& TasksConfigList();
  const KeyedRows<int, ChestConfigModel>& ChestConfigModelDic();

  const std::vector<ShopConfigModel>& ShopConfigModelList();
  const KeyedRows<std::string, ShopConfigModel>& ShopConfigModelDic();
  const KeyedRows<int, CashBoxConfigModel>& CashBoxConfigModelDic();
  const seafront::OnePackageConfigModel& OnePackageConfigModel();
  const std::vector<PackageConfigModel>& PackageConfigList();
  const KeyedRows<std::string, PackageConfigModel>& PackageConfigDic();
  const std::vector<LegendPackageConfigModel>& LegendPackageConfigModelList();
  const KeyedRows<std::string, LegendPackageConfigModel>& LegendPackageConfigModelDic();
  const std::vector<ChestPackageConfigModel>& ChestPackageConfigModelList();
  const KeyedRows<std::string, ChestPackageConfigModel>& ChestPackageConfigModelDic();
  const std::vector<ChestGoldPackageModel>& LimitGifPackList();

  /// The localisation table, loaded anew on every call.
  std::string LocalizationDynamicBtyes() const;
  /// The file of exported labels, for translators. Writing puts the header row in front.
  std::string Localization() const;
  void SetLocalization(std::string_view rows);
};

}  // namespace seafront
