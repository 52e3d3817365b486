/*
 * Loads the whole table into memory when opened and afterwards touches the database only to write
 * changed entries. Opening takes an exclusive lock that is kept, which shuts out a second running
 * copy. SQLite result codes go through Check, which turns failures into exceptions; the
 * constructor rewords them for the player, and the inherited Commit catches those from Persist.
 */
#include "platform/storage/SqliteStore.h"

#include <sqlite3.h>

#include "platform/base/Error.h"

namespace seafront {
namespace {

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // The length comes from SQLite and not from a closing zero, so a text with zero bytes inside is
  // read whole.
  return text == nullptr ? std::string() : std::string(text, sqlite3_column_bytes(row, column));
}

}  // namespace

void SqliteStore::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

void SqliteStore::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStore::SqliteStore(const std::filesystem::path& file) {
  try {
    Open(file);
    Load();
  } catch (const std::exception& error) {
    Raise("The save file {} cannot be used: {}.", file.string(), error.what());
  }
}

// Must happen here and not in the base destructor, where Persist would no longer be this class's
// and the database would be closed.
SqliteStore::~SqliteStore() { Commit(); }

void SqliteStore::Open(const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  sqlite3* handle = nullptr;
  const int result = sqlite3_open(file.c_str(), &handle);
  // SQLite usually gives a handle even when opening fails. Taking it before the check gets it
  // closed and lets Check read its error message.
  database.reset(handle);
  Check(result);
  if (sqlite3_db_readonly(handle, "main") == 1) Raise("it may not be written");
  // In this mode the lock of the first transaction is never given back.
  Execute("PRAGMA locking_mode = EXCLUSIVE");
}

void SqliteStore::Load() {
  Execute("BEGIN EXCLUSIVE");
  // A database with other tables and without ours is someone else's, and fails below.
  if (!Step(Prepare("SELECT 1 FROM sqlite_master"))) {
    Execute("CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
  }
  // Entries are filled directly and not through Set, so loading marks nothing as changed. The
  // statement lives only as long as the loop and is finished before the COMMIT.
  for (const Statement rows = Prepare("SELECT key, value FROM entries"); Step(rows);) {
    entries[ColumnText(rows.get(), 0)] = ColumnText(rows.get(), 1);
  }
  Execute("COMMIT");
}

// One transaction covers all keys, so a failure at any of them undoes the earlier ones. The
// exception goes on to Commit, which keeps the keys and tells DiskFull from other failures.
void SqliteStore::Persist(const std::set<std::string>& changedKeys) {
  try {
    Execute("BEGIN");
    for (const std::string& key : changedKeys) {
      if (const std::string* value = Find(key)) {
        Execute("INSERT OR REPLACE INTO entries(key, value) VALUES (?, ?)", {key, *value});
      } else {
        Execute("DELETE FROM entries WHERE key = ?", {key});
      }
    }
    Execute("COMMIT");
  } catch (...) {
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);  // Some failures have rolled back already.
    throw;
  }
}

SqliteStore::Statement SqliteStore::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

bool SqliteStore::Step(const Statement& statement) {
  const int result = sqlite3_step(statement.get());
  Check(result);
  return result == SQLITE_ROW;
}

// Binds the texts to the question marks in order, counting from 1 as SQLite does. SQLITE_STATIC
// makes no copy, so the texts must last until the statement is finished, which is at the end of
// this method. It steps once, which is enough for statements that return no rows.
void SqliteStore::Execute(const char* sql, std::initializer_list<std::string_view> texts) {
  const Statement statement = Prepare(sql);
  int position = 0;
  for (const std::string_view text : texts) {
    Check(sqlite3_bind_text(statement.get(), ++position, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
  }
  Step(statement);
}

void SqliteStore::Check(int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  if (result == SQLITE_BUSY) Raise("another running copy of the game holds it");
  if (result == SQLITE_FULL) throw DiskFull(sqlite3_errmsg(database.get()));
  Raise("{}", sqlite3_errmsg(database.get()));
}

}  // namespace seafront
