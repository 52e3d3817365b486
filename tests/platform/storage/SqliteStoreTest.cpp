/*
 * Opens real save files and checks what survives closing, damage and a full disk. A store holds
 * its file for as long as it lives and writes pending entries when it is destroyed, so the blocks
 * in these tests decide when data reaches the disk.
 */
#include "platform/storage/SqliteStore.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "support/RunTest.h"

namespace seafront {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SaveFile : public RunTest {
 protected:
  std::string Content() const { return (std::ostringstream() << std::ifstream(file).rdbuf()).str(); }
  // The store is a temporary that closes again at once; the call matters for whether it throws.
  void Open() const { SqliteStore{file}; }

  const std::filesystem::path file = host.device.info.dataFolder / "seafront/save.db";
};

TEST_F(SaveFile, KeepsWritesAndErasuresAndAdmitsOneGameAtATime) {
  const std::string odd("a\0'b\xff", 5);
  // The first round erases a key that was never set and leaves "gone" in the file, so the second
  // must remove a saved entry.
  for (const char* erased : {"", "gone"}) {
    SqliteStore store(file);
    EXPECT_THAT([this] { Open(); }, ThrowsMessage<std::exception>(HasSubstr("another running copy")));
    store.Set("odd", odd);
    store.Set("empty", "");
    store.Set("gone", "x");
    store.Erase(erased);
  }
  EXPECT_EQ(SqliteStore(file).All(), (KeyValueStore::Entries{{"empty", ""}, {"odd", odd}}));
}

TEST_F(SaveFile, OneThatCannotBeReadIsNamedAndLeftUntouched) {
  SqliteStore(file).Set("key", std::string(20000, 'x'));
  const std::string sound = Content();
  // The cut file still begins like a real database, so a look at its head cannot be enough.
  for (const std::string& damaged : {std::string("these are not the bytes of a database"), sound.substr(0, 6000)}) {
    std::ofstream(file) << damaged;
    EXPECT_THAT([this] { Open(); }, ThrowsMessage<std::exception>(HasSubstr("save.db")));
    EXPECT_EQ(Content(), damaged);
  }
}

TEST_F(SaveFile, ACommitToAFullDiskLosesNothingAndIsTriedAgain) {
  {
    SqliteStore store(file);
    store.Set("big", std::string(200000, 'x'));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{50000, usual.rlim_max};
    // Passing the size limit would otherwise end the process by signal; ignored, it becomes a
    // failed write.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store.Commit();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    EXPECT_TRUE(host.TakeError("could not be saved"));
    EXPECT_ANY_THROW(Open()) << "the file is still held";
    // The block's end closes the store, which must then save this entry and the big one that
    // failed before.
    store.Set("small", "y");
  }
  EXPECT_EQ(SqliteStore(file).All().size(), 2U);
}

}  // namespace
}  // namespace seafront
