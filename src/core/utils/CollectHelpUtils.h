#pragma once

#include <vector>

namespace seafront::inline GameUtils {

/// Lists made from a dictionary, in its own order.
class CollectHelpUtils {
 public:
  template <class Map>
  static auto DictionaryKeysToList(const Map& map) {
    std::vector<typename Map::key_type> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
  }

  template <class Map>
  static auto DictionaryValuesToList(const Map& map) {
    std::vector<typename Map::mapped_type> values;
    for (const auto& entry : map) values.push_back(entry.second);
    return values;
  }
};

}  // namespace seafront::inline GameUtils
