#pragma once

#include "platform/storage/KeyValueStore.h"

namespace seafront {

/// A store whose disk is in memory too, so that a test can tell what a killed process would have lost.
class MemoryStore final : public KeyValueStore {
 public:
  /// Goes back to what the last commit wrote.
  void DropUncommitted() { entries = committed; }
  /// Puts back what `All` once gave.
  void Restore(const Entries& saved) { entries = committed = saved; }

  /// While set, every commit fails as on a disk with no room left.
  bool full = false;

 private:
  void Persist(const std::set<std::string>& changedKeys) override {
    if (full) throw DiskFull("database or disk is full");
    for (const std::string& key : changedKeys) {
      committed.erase(key);
      if (const std::string* value = Find(key)) committed.emplace(key, *value);
    }
  }

  Entries committed;
};

}  // namespace seafront
