#include "config/CsvReaderManager.h"

#include <fstream>
#include <utility>

#include "platform/base/Error.h"
#include "platform/base/Runtime.h"
#include "platform/resources/Resources.h"

namespace seafront {

namespace {

constexpr std::string_view kLocalizationDynamic = "CSV/Localization/LocalizationDynamic.csv";
constexpr std::string_view kExportedLabels = "CSV/Localization/Localization.csv";
constexpr std::string_view kLocalizationHead =
    "KEY,English,Italy,German,Spanish,French,Japanese,STATIC,ChineseTraditional,Vietnamese,Thai,Indonesian,"
    "Portuguese\n";

template <auto Read>
struct ParsedTable {
  decltype(Read()) rows = Read();
};

/// What `Read` gave on its first success in this run.
template <auto Read>
auto& Cached() {
  return Runtime::Get<ParsedTable<Read>>().rows;
}

std::string ReadWholeResource(std::string_view path) {
  auto text = Runtime::GetHost().resources->Read(path);
  if (!text) Raise("{}: there is no such file", path);
  return *std::move(text);
}

}  // namespace

BaseConfigModel& CsvReaderManager::BaseConfig() { return Cached<BaseConfigReader::GetBaseConfigModel>(); }

const tsl::ordered_map<int, BigNumberConfig>& CsvReaderManager::BigNumberConfigDic() {
  return Cached<BigNumberConfigReader::GetBigNumberConfigDic>();
}

const tsl::ordered_map<int, CityConfigModel>& CsvReaderManager::CityConfigDic() {
  return Cached<CityConfigReader::GetCityConfigDic>();
}

const tsl::ordered_map<int, HotelConfigModel>& CsvReaderManager::HotelConfigDic() {
  return Cached<HotelConfigReader::GetHotelConfigDic>();
}

const tsl::ordered_map<BuildingType, BuildingConfigModel>& CsvReaderManager::BuildingConfigDic() {
  return Cached<BuildingConfigReader::GetBuildingConfigDic>();
}

const tsl::ordered_map<BuildingType, std::vector<BuildingQueueConfigModel>>&
CsvReaderManager::BuildingQueueConfigDic() {
  return Cached<BuildingConfigReader::GetBuildingQueueConfigDic>();
}

const tsl::ordered_map<BuildingType, tsl::ordered_map<int, BuildingChangeConfigModel>>&
CsvReaderManager::BuildingChangeConfigDic() {
  return Cached<BuildingConfigReader::GetBuildingChangeConfigDic>();
}

tsl::ordered_map<int, MarketingConfigModel>& CsvReaderManager::MarketingConfigModelDic() {
  return Cached<MarketingConfigReader::GetMarketingConfigDic>();
}

const tsl::ordered_map<int, BillboardConfigModel>& CsvReaderManager::BillboardConfigDic() {
  return Cached<BillboardConfigReader::GetBillboardConfigModelData>();
}

tsl::ordered_map<int, PlaneRewardConfigModel>& CsvReaderManager::PlaneRewardConfigDic() {
  return Cached<PlaneRewardConfigReader::GetPlaneRewardConfigDic>();
}

const tsl::ordered_map<int, CarConfigModel>& CsvReaderManager::CarConfigModelDic() {
  return Cached<CarConfigReader::GetCarConfigDic>();
}

const tsl::ordered_map<int, VmConfigModel>& CsvReaderManager::VmConfigDic() {
  return Cached<VmConfigReader::GetVmConfigDic>();
}

const tsl::ordered_map<int, ToyConfigModel>& CsvReaderManager::ToyConfigDic() {
  return Cached<ToyConfigReader::GetToyConfigDic>();
}

const tsl::ordered_map<int, ChallengeConfigModel>& CsvReaderManager::ChallengeConfigDic() {
  return Cached<ChallengeConfigReader::GetChallengeConfigDic>();
}

const std::vector<ChallengeConfigModel>& CsvReaderManager::TasksConfigList() {
  return Cached<ChallengeConfigReader::GetTasksListData>();
}

const tsl::ordered_map<int, ChestConfigModel>& CsvReaderManager::ChestConfigModelDic() {
  return Cached<ChestConfigReader::GetChestConfigModelDic>();
}

const std::vector<ShopConfigModel>& CsvReaderManager::ShopConfigModelList() {
  return Cached<ShopConfigReader::GetShopConfigModelList>();
}

const tsl::ordered_map<std::string, ShopConfigModel>& CsvReaderManager::ShopConfigModelDic() {
  return Cached<ShopConfigReader::GetShopConfigModelDic>();
}

const tsl::ordered_map<int, CashBoxConfigModel>& CsvReaderManager::CashBoxConfigModelDic() {
  return Cached<ShopConfigReader::GetCashBoxCfgModelDic>();
}

const OnePackageConfigModel& CsvReaderManager::OnePackageConfigModel() {
  return Cached<ShopConfigReader::GetOnePackageConfigModel>();
}

const std::vector<PackageConfigModel>& CsvReaderManager::PackageConfigList() {
  return Cached<PackageConfigReader::GetPackageConfigList>();
}

const tsl::ordered_map<std::string, PackageConfigModel>& CsvReaderManager::PackageConfigDic() {
  return Cached<PackageConfigReader::GetPackageConfigDic>();
}

const std::vector<LegendPackageConfigModel>& CsvReaderManager::LegendPackageConfigModelList() {
  return Cached<LegendPackageConfigReader::GetLegendPackageConfigList>();
}

const tsl::ordered_map<std::string, LegendPackageConfigModel>& CsvReaderManager::LegendPackageConfigModelDic() {
  return Cached<LegendPackageConfigReader::GetLegendPackageConfigDic>();
}

const std::vector<ChestPackageConfigModel>& CsvReaderManager::ChestPackageConfigModelList() {
  return Cached<ChestPackageConfigReader::GetChestPackageConfigModellList>();
}

const tsl::ordered_map<std::string, ChestPackageConfigModel>& CsvReaderManager::ChestPackageConfigModelDic() {
  return Cached<ChestPackageConfigReader::GetChestPackageConfigModelDic>();
}

const std::vector<ChestGoldPackageModel>& CsvReaderManager::LimitGifPackList() {
  return Cached<ChestGoldPackageReader::ChestPackageConfigModelList>();
}

std::string CsvReaderManager::LocalizationDynamicBtyes() const { return ReadWholeResource(kLocalizationDynamic); }

std::string CsvReaderManager::Localization() const { return ReadWholeResource(kExportedLabels); }

void CsvReaderManager::SetLocalization(std::string_view rows) {
  const auto path = Runtime::GetHost().resources->Folder() / kExportedLabels;
  std::ofstream file(path, std::ios::binary);
  if (!(file << kLocalizationHead << rows << std::flush)) Raise("{}: the file cannot be written", path.string());
}

}  // namespace seafront
