/*
 * Gives access to the parsed tables and to the raw localization files. Table accessors go through
 * Cached or CachedByKey, which run a reader on first use and afterwards return a reference to the
 * stored result. The reader function is a template argument, so it identifies the cache slot. The
 * localization methods bypass this cache and go to the resources or the file system on each call.
 */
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
// Ends with a line break, so the rows passed to SetLocalization start on a line of their own.
constexpr std::string_view kLocalizationHead =
    "KEY,English,Italy,German,Spanish,French,Japanese,STATIC,ChineseTraditional,Vietnamese,Thai,Indonesian,"
    "Portuguese\n";

// Each reader function makes a distinct type here, and so gets its own entry in Runtime, even when
// two readers return the same type.
template <auto Read>
struct ParsedTable {
  decltype(Read()) rows = Read();
};

/// What `Read` gave on its first success in this run.
template <auto Read>
auto& Cached() {
  return Runtime::Get<ParsedTable<Read>>().rows;
}

// Wraps what the reader returns in KeyedRows. The slot is an optional because KeyedRows needs the
// table's name, which a default-constructed object in Runtime could not receive.
template <auto Read>
auto& CachedByKey(std::string_view table) {
  struct Slot {
    // decltype does not evaluate its operand, so this deduces the key and row types without
    // reading the table.
    std::optional<decltype(KeyedRows(table, Read()))> rows;
  };
  auto& rows = Runtime::Get<Slot>().rows;
  // Read runs before emplace stores anything, so if it throws, the slot stays empty and the next
  // call tries again. `table` is used on the first success and ignored after that.
  return rows ? *rows : rows.emplace(table, Read());
}

// Raises an error with the path when the resource does not exist, so callers get text or no return
// at all. An existing empty file gives an empty string.
std::string ReadWholeResource(std::string_view path) {
  auto text = Runtime::GetHost().resources->Read(path);
  if (!text) Raise("{}: there is no such file", path);
  return *std::move(text);
}

}  // namespace

// The reference is mutable and leads to the cached model, so a change made through it is seen by
// later callers for the rest of the run.
BaseConfigModel& CsvReaderManager::BaseConfig() { return Cached<BaseConfigReader::GetBaseConfigModel>(); }

const KeyedRows<int, BigNumberConfig>& CsvReaderManager::BigNumberConfigDic() {
  return CachedByKey<BigNumberConfigReader::GetBigNumberConfigDic>("unit_config");
}

const KeyedRows<int, CityConfigModel>& CsvReaderManager::CityConfigDic() {
  return CachedByKey<CityConfigReader::GetCityConfigDic>("city_config");
}

const KeyedRows<int, HotelConfigModel>& CsvReaderManager::HotelConfigDic() {
  return CachedByKey<HotelConfigReader::GetHotelConfigDic>("hotel_config");
}

const KeyedRows<BuildingType, BuildingConfigModel>& CsvReaderManager::BuildingConfigDic() {
  return CachedByKey<BuildingConfigReader::GetBuildingConfigDic>("building_config");
}

// The name given here is a description and not a file, since the reader gathers several tables
// into one dictionary.
const KeyedRows<BuildingType, std::vector<BuildingQueueConfigModel>>& CsvReaderManager::BuildingQueueConfigDic() {
  return CachedByKey<BuildingConfigReader::GetBuildingQueueConfigDic>("the set of queue tables");
}

const KeyedRows<BuildingType, tsl::ordered_map<int, BuildingChangeConfigModel>>&
CsvReaderManager::BuildingChangeConfigDic() {
  return CachedByKey<BuildingConfigReader::GetBuildingChangeConfigDic>("the set of stage tables");
}

// Mutable, unlike most of the dictionaries here: edits to a row stay in the cache and reach the
// other users of this table.
KeyedRows<int, MarketingConfigModel>& CsvReaderManager::MarketingConfigModelDic() {
  return CachedByKey<MarketingConfigReader::GetMarketingConfigDic>("marketing_config");
}

const KeyedRows<int, BillboardConfigModel>& CsvReaderManager::BillboardConfigDic() {
  return CachedByKey<BillboardConfigReader::GetBillboardConfigModelData>("billboard_config");
}

KeyedRows<int, PlaneRewardConfigModel>& CsvReaderManager::PlaneRewardConfigDic() {
  return CachedByKey<PlaneRewardConfigReader::GetPlaneRewardConfigDic>("vip_helicopter_reward");
}

const KeyedRows<int, CarConfigModel>& CsvReaderManager::CarConfigModelDic() {
  return CachedByKey<CarConfigReader::GetCarConfigDic>("cars_config");
}

const KeyedRows<int, VmConfigModel>& CsvReaderManager::VmConfigDic() {
  return CachedByKey<VmConfigReader::GetVmConfigDic>("vm_config");
}

const KeyedRows<int, ToyConfigModel>& CsvReaderManager::ToyConfigDic() {
  return CachedByKey<ToyConfigReader::GetToyConfigDic>("toy_config");
}

const KeyedRows<int, ChallengeConfigModel>& CsvReaderManager::ChallengeConfigDic() {
  return CachedByKey<ChallengeConfigReader::GetChallengeConfigDic>("challenge_config");
}

const std::vector<ChallengeConfigModel>& CsvReaderManager::TasksConfigList() {
  return Cached<ChallengeConfigReader::GetTasksListData>();
}

const KeyedRows<int, ChestConfigModel>& CsvReaderManager::ChestConfigModelDic() {
  return CachedByKey<ChestConfigReader::GetChestConfigModelDic>("chest_config");
}

// The list and the dictionary below come from different readers and are cached apart. Using both
// runs two readers, and a row in one is not the same object as its counterpart in the other.
const std::vector<ShopConfigModel>& CsvReaderManager::ShopConfigModelList() {
  return Cached<ShopConfigReader::GetShopConfigModelList>();
}

const KeyedRows<std::string, ShopConfigModel>& CsvReaderManager::ShopConfigModelDic() {
  return CachedByKey<ShopConfigReader::GetShopConfigModelDic>("shop_config");
}

const KeyedRows<int, CashBoxConfigModel>& CsvReaderManager::CashBoxConfigModelDic() {
  return CachedByKey<ShopConfigReader::GetCashBoxCfgModelDic>("cash_config");
}

const OnePackageConfigModel& CsvReaderManager::OnePackageConfigModel() {
  return Cached<ShopConfigReader::GetOnePackageConfigModel>();
}

const std::vector<PackageConfigModel>& CsvReaderManager::PackageConfigList() {
  return Cached<PackageConfigReader::GetPackageConfigList>();
}

const KeyedRows<std::string, PackageConfigModel>& CsvReaderManager::PackageConfigDic() {
  return CachedByKey<PackageConfigReader::GetPackageConfigDic>("package_config");
}

const std::vector<LegendPackageConfigModel>& CsvReaderManager::LegendPackageConfigModelList() {
  return Cached<LegendPackageConfigReader::GetLegendPackageConfigList>();
}

const KeyedRows<std::string, LegendPackageConfigModel>& CsvReaderManager::LegendPackageConfigModelDic() {
  return CachedByKey<LegendPackageConfigReader::GetLegendPackageConfigDic>("legend_package");
}

const std::vector<ChestPackageConfigModel>& CsvReaderManager::ChestPackageConfigModelList() {
  return Cached<ChestPackageConfigReader::GetChestPackageConfigModellList>();
}

const KeyedRows<std::string, ChestPackageConfigModel>& CsvReaderManager::ChestPackageConfigModelDic() {
  return CachedByKey<ChestPackageConfigReader::GetChestPackageConfigModelDic>("chest_package_config");
}

const std::vector<ChestGoldPackageModel>& CsvReaderManager::LimitGifPackList() {
  return Cached<ChestGoldPackageReader::ChestPackageConfigModelList>();
}

std::string CsvReaderManager::LocalizationDynamicBtyes() const { return ReadWholeResource(kLocalizationDynamic); }

std::string CsvReaderManager::Localization() const { return ReadWholeResource(kExportedLabels); }

// Replaces the whole file with the fixed head followed by `rows`, which must already be CSV text
// in the head's column order. Empty `rows` leaves a file with the head alone.
void CsvReaderManager::SetLocalization(std::string_view rows) {
  const auto path = Runtime::GetHost().resources->Folder() / kExportedLabels;
  // Binary mode keeps line breaks as given; text mode on Windows would turn each \n into \r\n.
  std::ofstream file(path, std::ios::binary);
  // A failed open also ends here, because writing to such a stream fails. The flush belongs to the
  // test: without it, buffered text might first fail in the destructor, which reports nothing.
  if (!(file << kLocalizationHead << rows << std::flush)) Raise("{}: the file cannot be written", path.string());
}

}  // namespace seafront
