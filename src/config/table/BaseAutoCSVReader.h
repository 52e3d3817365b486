#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <tsl/ordered_map.h>

#include "config/table/CSVLoader.h"
#include "config/table/TableRow.h"
#include "core/numbers/BigNumber.h"
#include "core/numbers/ConvertUtil.h"

namespace seafront {

/// What `parse` makes of each "#"-separated piece of a cell.
template <class Parser>
auto ParsePieces(std::string_view cell, Parser parse) {
  std::vector<decltype(parse(cell))> values;
  for (const auto piece : SplitCells(cell, '#')) values.push_back(parse(piece));
  return values;
}

/// Reads the tables whose columns are named after the fields of their row class, and converts a cell by its field's
/// type. A row class lists its fields in `static Row Read(const TableRow&)`.
class BaseAutoCSVReader {
 public:
  template <class Row>
  static std::vector<Row> RealLoadConfig(std::string_view path) {
    return ReadRows(path, Row::Read);
  }

  template <class T>
  static T TypeTransaction(std::string_view cell) {
    if constexpr (std::is_same_v<T, int>) {
      return GetIntNum(cell);
    } else if constexpr (std::is_same_v<T, bool>) {
      return GetBoolValue(cell);
    } else if constexpr (std::is_same_v<T, double>) {
      return GetDoubleNum(cell);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
      return GetLongNum(cell);
    } else if constexpr (std::is_same_v<T, float>) {
      return GetFloatNum(cell);
    } else if constexpr (std::is_same_v<T, BigNumber>) {
      return GetBigNumber(cell);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return std::string(cell);
    } else {
      return GetList<typename T::value_type>(cell);
    }
  }

  static int GetIntNum(std::string_view cell) { return ConvertUtil::Str2Int(cell); }
  static bool GetBoolValue(std::string_view cell);
  static double GetDoubleNum(std::string_view cell) { return ConvertUtil::Str2Double(cell); }
  static std::int64_t GetLongNum(std::string_view cell) { return ConvertUtil::Str2Long(cell); }
  static float GetFloatNum(std::string_view cell) { return ConvertUtil::Str2Float(cell); }
  /// Mantissa, "#", units; zero for an empty cell.
  static BigNumber GetBigNumber(std::string_view cell);
  static std::vector<int> GetIntListNum(std::string_view cell) { return GetList<int>(cell); }
  static std::vector<float> GetFloatListNum(std::string_view cell) { return GetList<float>(cell); }
  static std::vector<double> GetDoubleListNum(std::string_view cell) { return GetList<double>(cell); }
  static std::vector<bool> GetBoolListNum(std::string_view cell) { return GetList<bool>(cell); }
  static std::vector<std::int64_t> GetLongListNum(std::string_view cell) { return GetList<std::int64_t>(cell); }

 private:
  template <class T>
  static std::vector<T> GetList(std::string_view cell) {
    return cell.empty() ? std::vector<T>() : ParsePieces(cell, TypeTransaction<T>);
  }
};

}  // namespace seafront
