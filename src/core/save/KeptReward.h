#pragma once

#include <string>

namespace seafront {

/// A reward that an earlier run held back and that the save keeps until it is paid.
struct KeptReward {
  int id = 0;
  std::string kind;
  std::string record;

  void JsonKeys(auto key) {
    key("id", id);
    key("kind", kind);
    key("record", record);
  }
};

}  // namespace seafront
