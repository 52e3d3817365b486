#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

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
#include "core/base/Singleton.h"

namespace seafront {

/// The registry of the hand-read tables. Each is parsed on first use and then shared for the rest of the run; one that
/// fails raises on every use. Only the three results that the game writes into are not constant.
class CsvReaderManager : public Singleton<CsvReaderManager> {
 public:
  BaseConfigModel& BaseConfig();
  const tsl::ordered_map<int, BigNumberConfig>& BigNumberConfigDic();

  const tsl::ordered_map<int, CityConfigModel>& CityConfigDic();
  const tsl::ordered_map<int, HotelConfigModel>& HotelConfigDic();
  const tsl::ordered_map<BuildingType, BuildingConfigModel>& BuildingConfigDic();
  const tsl::ordered_map<BuildingType, std::vector<BuildingQueueConfigModel>>& BuildingQueueConfigDic();
  const tsl::ordered_map<BuildingType, tsl::ordered_map<int, BuildingChangeConfigModel>>& BuildingChangeConfigDic();
  tsl::ordered_map<int, MarketingConfigModel>& MarketingConfigModelDic();
  const tsl::ordered_map<int, BillboardConfigModel>& BillboardConfigDic();
  tsl::ordered_map<int, PlaneRewardConfigModel>& PlaneRewardConfigDic();
  const tsl::ordered_map<int, CarConfigModel>& CarConfigModelDic();
  const tsl::ordered_map<int, VmConfigModel>& VmConfigDic();

  const tsl::ordered_map<int, ToyConfigModel>& ToyConfigDic();
  const tsl::ordered_map<int, ChallengeConfigModel>& ChallengeConfigDic();
  const std::vector<ChallengeConfigModel>& TasksConfigList();
  const tsl::ordered_map<int, ChestConfigModel>& ChestConfigModelDic();

  const std::vector<ShopConfigModel>& ShopConfigModelList();
  const tsl::ordered_map<std::string, ShopConfigModel>& ShopConfigModelDic();
  const tsl::ordered_map<int, CashBoxConfigModel>& CashBoxConfigModelDic();
  const seafront::OnePackageConfigModel& OnePackageConfigModel();
  const std::vector<PackageConfigModel>& PackageConfigList();
  const tsl::ordered_map<std::string, PackageConfigModel>& PackageConfigDic();
  const std::vector<LegendPackageConfigModel>& LegendPackageConfigModelList();
  const tsl::ordered_map<std::string, LegendPackageConfigModel>& LegendPackageConfigModelDic();
  const std::vector<ChestPackageConfigModel>& ChestPackageConfigModelList();
  const tsl::ordered_map<std::string, ChestPackageConfigModel>& ChestPackageConfigModelDic();
  const std::vector<ChestGoldPackageModel>& LimitGifPackList();

  /// The localisation table, loaded anew on every call.
  std::string LocalizationDynamicBtyes() const;
  /// The file of exported labels, for translators. Writing puts the header row in front.
  std::string Localization() const;
  void SetLocalization(std::string_view rows);
};

}  // namespace seafront
