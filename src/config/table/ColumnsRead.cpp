/*
 * Collects, per table, the set of column names noted during the run, in one object that the
 * runtime holds and both functions share.
 */
#include "config/table/ColumnsRead.h"

#include "platform/base/Runtime.h"

namespace seafront {
namespace {

struct Asked {
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> byTable;
};

}  // namespace

void ColumnsRead::Note(std::string_view table, std::string_view column) {
  auto& byTable = Runtime::Get<Asked>().byTable;
  auto found = byTable.find(table);
  // Lookups work on the views directly; a string is built only for a table or column not seen
  // before.
  if (found == byTable.end()) found = byTable.emplace(std::string(table), std::set<std::string, std::less<>>()).first;
  if (!found->second.contains(column)) found->second.emplace(column);
}

const std::map<std::string, std::set<std::string, std::less<>>, std::less<>>& ColumnsRead::ByTable() {
  return Runtime::Get<Asked>().byTable;
}

}  // namespace seafront
