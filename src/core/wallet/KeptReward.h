#pragma once

#include <string>

namespace seafront {

/// A held-back reward as the save keeps it, until it is paid (`PendingReward`).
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
