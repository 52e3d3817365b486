#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include <tsl/ordered_map.h>

#include "platform/base/Error.h"

namespace seafront {

/// A table's rows by key, in file order. Asked for a row that it lacks, it says which table and which row.
template <class Key, class Row>
class KeyedRows : public tsl::ordered_map<Key, Row> {
 public:
  using Rows = tsl::ordered_map<Key, Row>;

  /// `table` is a literal.
  KeyedRows(std::string_view table, Rows rows) : Rows(std::move(rows)), table(table) {}

  const Row& at(const Key& key) const { return Rows::at(Checked(key)); }
  Row& at(const Key& key) { return Rows::at(Checked(key)); }

 private:
  Key Checked(const Key& key) const {
    if (this->contains(key)) return key;
    Raise("{} has no row for {}", table, static_cast<std::conditional_t<std::is_enum_v<Key>, int, Key>>(key));
  }

  std::string_view table;
};

template <class Key, class Row>
KeyedRows(std::string_view, tsl::ordered_map<Key, Row>) -> KeyedRows<Key, Row>;

}  // namespace seafront
