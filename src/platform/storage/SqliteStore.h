#pragma once

#include <filesystem>
#include <memory>

#include "platform/storage/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace seafront {

/// The store in a database file with one table, `entries(key, value)`. It holds the file for as long as it lives.
class SqliteStore : public KeyValueStore {
 public:
  /// Makes the file and its folder when they are missing. Raises, with a message for the player and the file
  /// untouched, when the file cannot be read or another running copy of the game holds it.
  explicit SqliteStore(const std::filesystem::path& file);
  /// Commits what is left.
  ~SqliteStore() override;

 protected:
  void Persist(const std::set<std::string>& changedKeys) override;

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  void Open(const std::filesystem::path& file);
  void Load();
  Statement Prepare(const char* sql);
  /// Whether the statement gave another row.
  bool Step(const Statement& statement);
  void Execute(const char* sql, std::initializer_list<std::string_view> texts = {});
  void Check(int result);

  std::unique_ptr<sqlite3, Closer> database;
};

}  // namespace seafront
