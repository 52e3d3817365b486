#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace seafront {

/// The columns that readers have asked of each table in this run, so that the shipped tables can be held to them: a
/// column that a table lacks reads as nothing, which no reader would notice.
class ColumnsRead {
 public:
  static void Note(std::string_view table, std::string_view column);
  static const std::map<std::string, std::set<std::string, std::less<>>, std::less<>>& ByTable();
};

}  // namespace seafront
