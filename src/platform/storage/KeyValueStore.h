#pragma once

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace seafront {

/// Texts by key that outlive the run. Reads and writes go to memory; a commit makes all changes durable at once.
/// This class alone keeps nothing on disk: a subclass says how changes persist.
class KeyValueStore {
 public:
  using Entries = std::map<std::string, std::string, std::less<>>;

  virtual ~KeyValueStore() = default;

  /// Null when there is no such entry; valid until the next write.
  const std::string* Find(std::string_view key) const;
  void Set(const std::string& key, std::string value);
  void Erase(const std::string& key);
  void Clear();
  const Entries& All() const { return entries; }

  /// Asks for a commit at the end of this frame, when no purchase is half done.
  void Flush() { flushWanted = true; }
  /// The frame loop's half of `Flush`.
  void CommitIfFlushed();
  /// A failure is logged and loses nothing: the same changes are tried again by the next commit.
  void Commit();

  /// Why the last commit failed; `None` once one has succeeded.
  enum class Failure { None, DiskFull, Other };
  Failure CommitFailure() const { return failure; }

 protected:
  /// What `Persist` throws when the disk has no room for the changes.
  class DiskFull : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  /// Writes the entries of these keys, all or none; a key without an entry was erased. Throws on failure.
  virtual void Persist(const std::set<std::string>& /*changedKeys*/) {}

  Entries entries;

 private:
  std::set<std::string> changed;
  bool flushWanted = false;
  Failure failure = Failure::None;
};

}  // namespace seafront
