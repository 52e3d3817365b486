#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "config/table/BaseAutoCSVReader.h"
#include "config/table/CSVLoader.h"

namespace seafront {

enum class DataStruct { Dictionary = 0, List = 1 };

/// Tells a `BaseCSVReader` which table to read, and which column fills which member.
template <class T>
struct CSVReaderOptions {
  template <class Value>
  using ParseFunc = std::function<Value(std::string_view)>;

  /// Fills `member` from `column`: by the member's type when `autoParsed` is set or there is no `parse`.
  template <class Value>
  void AddParser(const std::string& column, Value T::*member,
                 const std::type_identity_t<ParseFunc<Value>>& parse = {}) {
    parsers[column] = [member, parse](T& row, std::string_view cell, bool automatic) {
      row.*member = automatic || !parse ? BaseAutoCSVReader::TypeTransaction<Value>(cell) : parse(cell);
      if constexpr (std::is_same_v<Value, std::string>) return row.*member;
      return std::string();
    };
  }

  bool autoParsed = true;
  std::string path;
  /// Each stores a cell in a row and returns the value if it is a text, which may then serve as the row's index.
  std::map<std::string, std::function<std::string(T&, std::string_view, bool)>> parsers;
  std::string indexField;
  DataStruct dataStruct = DataStruct::List;
};

/// Reads a table that is described by options at run time. Of two rows with one index the later is kept.
template <class T>
class BaseCSVReader {
 public:
  explicit BaseCSVReader(CSVReaderOptions<T> options) : options(std::move(options)) {}

  void Load() {
    const CSVTable table = CSVLoader::LoadCSV(options.path);
    for (const CSVRecord& record : table.Records()) {
      T row{};
      std::string index;
      for (const auto& [column, parser] : options.parsers) {
        const auto cell = record.GetField(column);
        if (!cell) continue;
        const std::string text = parser(row, *cell, options.autoParsed);
        if (column == options.indexField) index = text;
      }
      if (options.dataStruct == DataStruct::Dictionary) {
        csvModelDict.insert_or_assign(index, std::move(row));
      } else {
        csvModelList.push_back(std::move(row));
      }
    }
    loaded = true;
  }

  /// The rows of a list are keyed by their position.
  const tsl::ordered_map<std::string, T>& LoadAsDict() {
    if (!loaded) Load();
    if (options.dataStruct == DataStruct::List) {
      for (size_t i = 0; i < csvModelList.size(); ++i) csvModelDict[std::to_string(i)] = csvModelList[i];
    }
    return csvModelDict;
  }

  const std::vector<T>& LoadAsList() {
    if (!loaded) Load();
    if (options.dataStruct == DataStruct::Dictionary) {
      csvModelList.clear();
      for (const auto& [index, row] : csvModelDict) csvModelList.push_back(row);
    }
    return csvModelList;
  }

 private:
  CSVReaderOptions<T> options;
  bool loaded = false;
  tsl::ordered_map<std::string, T> csvModelDict;
  std::vector<T> csvModelList;
};

}  // namespace seafront
