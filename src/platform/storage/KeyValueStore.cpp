/*
 * Changes entries in memory and notes the touched keys, which Commit passes to the subclass's
 * Persist. The notes hold keys only, so several writes to one key persist just its latest state.
 */
#include "platform/storage/KeyValueStore.h"

#include <exception>
#include <utility>

#include "platform/base/Log.h"

namespace seafront {

const std::string* KeyValueStore::Find(std::string_view key) const {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : &found->second;
}

void KeyValueStore::Set(const std::string& key, std::string value) {
  entries[key] = std::move(value);
  changed.insert(key);
}

void KeyValueStore::Erase(const std::string& key) {
  changed.insert(key);
  entries.erase(key);
}

void KeyValueStore::Clear() {
  for (const auto& [key, value] : entries) changed.insert(key);
  entries.clear();
}

void KeyValueStore::CommitIfFlushed() {
  if (flushWanted) Commit();
}

// The wish to flush is dropped even if Persist throws, so a retry needs another Flush or Commit.
// The changed keys are cleared only after success.
void KeyValueStore::Commit() {
  flushWanted = false;
  if (changed.empty()) return;
  try {
    Persist(changed);
    changed.clear();
    failure = Failure::None;
  } catch (const std::exception& error) {
    failure = dynamic_cast<const DiskFull*>(&error) != nullptr ? Failure::DiskFull : Failure::Other;
    Log::Error(std::string("The game could not be saved: ") + error.what());
  }
}

}  // namespace seafront
