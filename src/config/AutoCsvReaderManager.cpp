/*
 * Serves six tables, each as a list in file order and as a dictionary by key. One holder template
 * loads the rows and indexes them, and the accessors fetch a holder through Runtime::Get and
 * return one of its two members. Whichever accessor of a table is called first pays for the parse;
 * its partner then finds both members ready.
 */
#include "config/AutoCsvReaderManager.h"

#include "config/table/BaseAutoCSVReader.h"
#include "platform/base/Runtime.h"

namespace seafront {

namespace {

/// A name-mapped table, in file order and by key.
template <class Row>
struct CSVAutoReader {
  // Must stay declared before `dic`: members are initialised in declaration order, and the index
  // is built from these rows. The template takes the file from `Row::kPath` and the key from
  // `Row::Key`, so a row type needs both.
  std::vector<Row> list = BaseAutoCSVReader::RealLoadConfig<Row>(Row::kPath);
  KeyedRows<int, Row> dic{Row::kPath, IndexBy(list, &Row::Key)};
};

using DailycheckConfigCSVAutoReader = CSVAutoReader<DailycheckConfigCSVAutoModel>;
using EggfrenzyConfigCSVAutoReader = CSVAutoReader<EggfrenzyConfigCSVAutoModel>;
using ItemConfigCSVAutoReader = CSVAutoReader<ItemConfigCSVAutoModel>;
using ResetConfigCSVAutoReader = CSVAutoReader<ResetConfigCSVAutoModel>;
using RouletteConfigCSVAutoReader = CSVAutoReader<RouletteConfigCSVAutoModel>;
using VippublicizeConfigCSVAutoReader = CSVAutoReader<VippublicizeConfigCSVAutoModel>;

}  // namespace

const std::vector<DailycheckConfigCSVAutoModel>& AutoCsvReaderManager::DailycheckConfigCSVAutoModelList() {
  return Runtime::Get<DailycheckConfigCSVAutoReader>().list;
}

// Asks for the same holder type as the list accessor above. Since the holder is found by its type,
// the pair shares one parse, and tables with different row types stay apart.
const KeyedRows<int, DailycheckConfigCSVAutoModel>& AutoCsvReaderManager::DailycheckConfigCSVAutoModelDic() {
  return Runtime::Get<DailycheckConfigCSVAutoReader>().dic;
}

const std::vector<EggfrenzyConfigCSVAutoModel>& AutoCsvReaderManager::EggfrenzyConfigCSVAutoModelList() {
  return Runtime::Get<EggfrenzyConfigCSVAutoReader>().list;
}

const KeyedRows<int, EggfrenzyConfigCSVAutoModel>& AutoCsvReaderManager::EggfrenzyConfigCSVAutoModelDic() {
  return Runtime::Get<EggfrenzyConfigCSVAutoReader>().dic;
}

const std::vector<ItemConfigCSVAutoModel>& AutoCsvReaderManager::ItemConfigCSVAutoModelList() {
  return Runtime::Get<ItemConfigCSVAutoReader>().list;
}

const KeyedRows<int, ItemConfigCSVAutoModel>& AutoCsvReaderManager::ItemConfigCSVAutoModelDic() {
  return Runtime::Get<ItemConfigCSVAutoReader>().dic;
}

const std::vector<ResetConfigCSVAutoModel>& AutoCsvReaderManager::ResetConfigCSVAutoModelList() {
  return Runtime::Get<ResetConfigCSVAutoReader>().list;
}

const KeyedRows<int, ResetConfigCSVAutoModel>& AutoCsvReaderManager::ResetConfigCSVAutoModelDic() {
  return Runtime::Get<ResetConfigCSVAutoReader>().dic;
}

const std::vector<RouletteConfigCSVAutoModel>& AutoCsvReaderManager::RouletteConfigCSVAutoModelList() {
  return Runtime::Get<RouletteConfigCSVAutoReader>().list;
}

const KeyedRows<int, RouletteConfigCSVAutoModel>& AutoCsvReaderManager::RouletteConfigCSVAutoModelDic() {
  return Runtime::Get<RouletteConfigCSVAutoReader>().dic;
}

const std::vector<VippublicizeConfigCSVAutoModel>& AutoCsvReaderManager::VippublicizeConfigCSVAutoModelList() {
  return Runtime::Get<VippublicizeConfigCSVAutoReader>().list;
}

const KeyedRows<int, VippublicizeConfigCSVAutoModel>& AutoCsvReaderManager::VippublicizeConfigCSVAutoModelDic() {
  return Runtime::Get<VippublicizeConfigCSVAutoReader>().dic;
}

}  // namespace seafront
