/*
 * Tests a text for emptiness and reads the first or last element of a list. Both reads pass
 * through one check that raises on an empty list, before an iterator is dereferenced.
 */
#pragma once

#include <string_view>

#include "platform/base/Error.h"

namespace seafront::inline GameUtils {

/// Questions about texts and lists.
class StringExtension {
 public:
  static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

  // The element is returned by value, so it stays valid after the list has gone.
  static auto GetFirstNum(const auto& list) { return *std::begin(NotEmpty(list)); }
  static auto GetLastNum(const auto& list) { return *std::rbegin(NotEmpty(list)); }

 private:
  template <class List>
  static const List& NotEmpty(const List& list) {
    if (std::empty(list)) Raise("the list is empty");
    return list;
  }
};

}  // namespace seafront::inline GameUtils
