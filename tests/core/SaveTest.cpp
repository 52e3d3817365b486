/*
 * Pins down the save format and how it fails. A value goes through CommonDataHandler, is encrypted
 * to base64 text, and lands in the key-value store under the MD5 of its name. The fixture can also
 * write the store directly, which lets the tests plant damaged entries and compare raw ones.
 * Dropping uncommitted entries and restarting stand in for a process that dies, so the tests can
 * tell what was really flushed.
 */
#include "core/save/AESUtils.h"
#include "core/save/CommonDataHandler.h"
#include "core/save/MD5Utils.h"
#include "support/RunTest.h"

namespace seafront {
namespace {

constexpr const char* kTestKey = "0123456789abcdefghijklmnopqrstuv";
constexpr const char* kTestIv = "AAECAwQFBgcICQoLDA0ODw==";

class SaveFormat : public RunTest {
 protected:
  SaveFormat() {
    // The key and IV must be in place before a test first saves or loads; the doubled braces are
    // how fmt writes literal ones.
    host.resources.Override("Config/SaveConfig.json", fmt::format(R"({{"sKEY":"{}","sIV":"{}"}})", kTestKey, kTestIv));
  }

  static CommonDataHandler& Saved() { return CommonDataHandler::Instance(); }
  void Store(std::string_view key, const std::string& entry) { host.store.Set(MD5Utils::Md5Encript(key), entry); }
  // The entry decrypts properly, so whatever fails afterwards is the parsing of the text and not
  // the cipher.
  void StoreText(std::string_view key, std::string_view text) {
    Store(key, AESUtils::AESEncrtyptToStr(text, kTestKey, kTestIv));
  }
};

// The expected keys and entries were made with "openssl md5" and "openssl enc -aes-256-cbc".
TEST_F(SaveFormat, EntriesAreExactlyThoseOfTheOpensslCommand) {
  Saved().SetIsInitLanguage(true);
  Saved().SetGoldBrick(-5000000000);
  Saved().SetTokens(2.5);
  Saved().SetUserName("Zoë in Kyōto");
  Saved().SetCashBoxIdList({3, 1});
  Saved().SetCash(BigNumber(1500));
  // Empty text is stored as an empty entry, not as an encrypted block of padding.
  Saved().SetUserId("");
  const KeyValueStore::Entries expected{
      {"a9c4867e676cbf261333253002fe8d3c", "nnbIGynflipPrqk3lOx/Ag=="},
      {"c931f27a01a29d9b6f02eb3a79da199d", "pnFa+uD2gCjiaan7Xto/UA=="},
      {"f6861770bdf2fb702a665f1b34e4f9ed", "YCcrpM2dLGRI3gadJEHZ1Q=="},
      {"7e20d471144b1bff4e1f5d953e05ed15", "/b03CXwoM5J3NpwCnWcR6gu3iUOAYKfJ5Ag2JElgdE0="},
      {"9008c63ff81120e68e2ad7ed47e5ad0d", "Ay3frlK7+2QG+6qAmhldjA=="},
      {"069b30db06d047a398f9eb0940d3279c",
       "s193ZMEr5d40vlMcII3iX09rXwgdPrCdWljiybKxygNlBweKzFJrsClnLPp3P7DHO95UMb/VXVsJ/kyAH4EHrA=="},
      {"4733e94f511132be01e92cc23c017d16", ""},
  };
  // The whole store is compared, so an additional entry fails the test as much as a wrong one.
  EXPECT_EQ(host.store.All(), expected);

  Restart();
  EXPECT_TRUE(Saved().IsInitLanguage());
  EXPECT_EQ(Saved().GoldBrick(), -5000000000);
  EXPECT_EQ(Saved().Tokens(), 2.5);
  EXPECT_EQ(Saved().UserName(), "Zoë in Kyōto");
  EXPECT_THAT(Saved().CashBoxIdList(), testing::ElementsAre(3, 1));
  // A unit is a factor of a thousand, so 1500 and 1.5 with one unit are the same number.
  EXPECT_EQ(Saved().Cash(), BigNumber(1.5, 1));
  EXPECT_EQ(Saved().UserId(), "");
}

TEST(SaveCipher, ReadsWhatOpensslEncryptedWithAPassphrase) {
  EXPECT_EQ(AESUtils::DecryptDataFromNet("U2FsdGVkX18jJNYDuNNtZ+vxnjHdlKFlH3T86cpzmaY=", "gull"), "sea breeze");
  EXPECT_ANY_THROW(AESUtils::DecryptDataFromNet("AAAA", "gull"));
}

TEST_F(SaveFormat, MissingEntriesAndShortWeeksReadAsTheirDefaults) {
  EXPECT_EQ(Saved().CurrentCityId(), 1);
  EXPECT_TRUE(Saved().GameMusicState());
  EXPECT_EQ(Saved().InstallVersion(), host.device.info.applicationVersion);
  EXPECT_THAT(Saved().LimitGiftPackList(), testing::ElementsAre(0, 0, 0));
  Saved().SetDailyCheckRecords(std::vector(5, true));
  // A list shorter than a week is dropped as a whole, not padded: the five true values are gone. A
  // longer list is kept as it is.
  EXPECT_EQ(Saved().DailyCheckRecords(), std::vector(7, false));
  Saved().SetDailyCheckRecords(std::vector(8, true));
  EXPECT_EQ(Saved().DailyCheckRecords(), std::vector(8, true));
}

TEST_F(SaveFormat, DamagedScalarsRaiseAndDamagedJsonReadsAsTheDefault) {
  Saved().SetOpenAppCount(4);
  EXPECT_EQ(Saved().OpenAppCount(), 4);
  // These entries fail before there is a number to parse. The fourth has the length of one full
  // cipher block, so a length check alone would let it through. An empty entry is an error here,
  // although it is a valid empty string for the user id.
  for (const char* entry : {"", "not base64!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA==", "===="}) {
    Store("OpenAppCount", entry);
    EXPECT_ANY_THROW(Saved().OpenAppCount()) << entry;
  }
  // A fraction, a value above the 32-bit limit of 2147483647, and a text without digits are
  // refused, not rounded or clamped.
  for (const char* text : {"1.5", "3000000000", "x"}) {
    StoreText("OpenAppCount", text);
    EXPECT_ANY_THROW(Saved().OpenAppCount()) << text;
  }
  // The last text nests a hundred thousand arrays, which could exhaust the stack of a parser that
  // recurses without a limit.
  for (const std::string& text :
       std::vector<std::string>{"[1,", "null", "{}", "[1.5]", "[1e30]", std::string(100000, '[')}) {
    // The stored name has "Times" in it, unlike the getter; with the getter's name the damage
    // would go unread and the test would pass for nothing.
    StoreText("LimitGiftPackTimesList", text);
    EXPECT_THAT(Saved().LimitGiftPackList(), testing::ElementsAre(0, 0, 0)) << text.substr(0, 10);
  }
  // The units stand at the largest int, so adding must not step past it; a non-empty text is all
  // that is asked of the result.
  StoreText("Cash", R"({"number":0,"units":2147483647})");
  EXPECT_EQ(Saved().Cash().Add(BigNumber(1, 1)).ToString().empty(), false);
}

TEST_F(SaveFormat, ALateGameBalanceReadsBackUnchanged) {
  // Compared exactly, so the stored text must keep all the digits that matter. 999.9994 lies just
  // below the next unit, where rounding would carry over.
  for (const BigNumber& cash : {BigNumber(1, 200), BigNumber(999.9994, 250), BigNumber(123.456789012345, 333),
                                BigNumber(1.0000000000001, 2000)}) {
    Saved().SetCash(cash);
    // Committing first makes the drop harmless, so the restart reads what reached the disk.
    host.store.Commit();
    host.store.DropUncommitted();
    Restart();
    EXPECT_NO_THROW(Saved().CheckSavedValues()) << cash.units;
    EXPECT_EQ(Saved().Cash(), cash) << cash.units;
    EXPECT_EQ(Saved().Cash().ToString(), cash.ToString());
  }
}

TEST_F(SaveFormat, WritesReachTheDiskAfterTenSecondsOrWhenForced) {
  const auto survivesAfter = [this](float seconds, void (*write)(int)) {
    engine->Frame(seconds);
    const int value = Saved().OpenAppCount() + 1;
    Saved().SetOpenAppCount(value);
    if (write != nullptr) write(value);
    engine->Frame(0);
    host.store.DropUncommitted();
    return Saved().OpenAppCount() == value;
  };
  // The calls share one running clock, so their order matters: it reads 10, 11, 16, 17 and 26
  // seconds. Exactly ten is not yet enough, while eleven flushes. The forced flush comes at 17, so
  // at 26 only nine seconds have passed, though it is fifteen since the flush at 11.
  EXPECT_FALSE(survivesAfter(10, nullptr));
  EXPECT_TRUE(survivesAfter(1, nullptr));
  EXPECT_FALSE(survivesAfter(5, nullptr));
  EXPECT_TRUE(survivesAfter(1, [](int value) { Saved().SetOfflineStamp(value); }));
  EXPECT_FALSE(survivesAfter(9, nullptr)) << "a forced flush restarts the interval";
}

TEST_F(SaveFormat, ValuesOfACityLiveUnderItsOwnName) {
  LocalDataManager data;
  Saved().SetCurrentCityId(3);
  data.SaveDataByScene(NativeDataKey::ParkingLevel, 7);
  // The city number is part of the name before it is hashed, so city 2 finds nothing below and
  // returns the default passed in.
  EXPECT_NE(host.store.Find(MD5Utils::Md5Encript("NativeLevel_3/ParkingLevel")), nullptr);
  EXPECT_EQ(data.GetDataByScene(NativeDataKey::ParkingLevel, 3, 0), 7);
  EXPECT_EQ(data.GetDataByScene(NativeDataKey::ParkingLevel, 2, 0), 0);
}

}  // namespace
}  // namespace seafront
