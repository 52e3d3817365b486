/*
 * Starts the game from damaged saves and tables and checks how it copes. Unreadable values must
 * stop the start and leave the save untouched, values out of range must be corrected and reported
 * once, and faulty tables must lead to errors that name them. Each case writes a city into the
 * host's store, spoils something and then launches. Errors gather in host.errors, which a test has
 * to empty before its next case.
 */
#include "city/hotel/HotelManager.h"
#include "config/AutoCsvReaderManager.h"
#include "core/base/TollStationPointModel.h"
#include "core/save/CustomPlayerPrefes.h"
#include "platform/base/Runtime.h"
#include "platform/json/Json.h"
#include "screens/reset/ResetManager.h"
#include "support/CityState.h"
#include "support/Play.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Damaged = Play;

/// Writes value texts into the save of a city, as a damaged file would hold them.
void SaveDamaged(TestHost& host, const std::vector<std::pair<std::string, std::string>>& values) {
  SaveCity(host, {.buildings = 2});
  // This run exists only for the writing and ends with the function, before the caller launches
  // the game. The texts go through the game's own store, which encodes them but does not check
  // their type.
  const Runtime earlierRun(host.AsHost());
  CommonDataHandler::Instance().SetHaveDistribute(true);
  CustomPlayerPrefes store;
  for (const auto& [key, text] : values) store.Save(key, text);
  host.store.Commit();
}

TEST_F(Damaged, AValueThatIsNotOfItsTypeStopsTheStartAndLeavesTheSaveAsItWas) {
  // Among them are plain words, a fraction for a whole number, a number too large for a double,
  // cut-off JSON and a wrong type inside a list.
  const std::pair<const char*, const char*> cases[] = {
      {"GoldBrick", "abc"}, {"GoldBrick", "12.5"},
      {"GoldBrick", "NaN"}, {"Cash", "hello"},
      {"Cash", "1e999"},    {"Cash", "[1000]"},
      {"OpenAppCount", ""}, {"CashBoxIdList", "[1,"},
      {"Tokens", "2,5"},    {"TollStationCols", R"([{"Rate":"x"}])"},
  };
  for (const auto& [key, text] : cases) {
    host.store.Restore({});
    SaveDamaged(host, {{key, text}});
    // Written straight into the store under the hashed key, past the encoding, so that decoding
    // itself fails.
    if (std::string_view(text).empty()) host.store.Set(CustomPlayerPrefes::MD5TheKey(key), "?");  // No cipher text.
    // Taken after all the damage, so the comparison below shows that the failed start neither
    // repaired nor dropped an entry.
    const KeyValueStore::Entries damaged = host.store.All();
    EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<std::runtime_error>(
                                       testing::HasSubstr(fmt::format("the saved {} cannot be read", key))))
        << key << " " << text;
    EXPECT_TRUE(host.store.All() == damaged) << key << " " << text;
    // A start that threw may still have left the game running, and the next case needs a fresh
    // one.
    if (IsRunning()) Kill();
  }
}

TEST_F(Damaged, BalancesAndLevelsBelowTheirRangeAreRaisedIntoItOnce) {
  SaveDamaged(host, {{"GoldBrick", "-5"},
                     {"Cash", R"({"number":-2.5,"units":3})"},
                     {"Tokens", "-1"},
                     {"BillboardSaveData", "0"},
                     {"ResetLevel", "-3"}});
  {
    // Changes one level within the records that SaveCity wrote, so the rest stays valid. The scope
    // ends this run before the launch.
    const Runtime earlierRun(host.AsHost());
    auto records = Json::Read<BuildingManager::Records>(CommonDataHandler::Instance().UnlockedBuildingData());
    records.begin().value().Level = -5;
    CommonDataHandler::Instance().SetUnlockedBuildingData(Json::Write(records));
    host.store.Commit();
  }
  Launch();
  RunUntilOpen(WindowID::MainView);
  // The balances are raised to 0, while the levels begin at 1.
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Cash(), 0);
  EXPECT_EQ(Saved().Tokens(), 0);
  EXPECT_EQ(Saved().BillboardSaveData(), 1);
  EXPECT_EQ(Saved().ResetLevel(), 1);
  EXPECT_EQ(Buildings().GetBuildingData(BuildingType::Restaurant).Level, 1);
  for (const char* key : {"GoldBrick", "Cash", "Tokens", "BillboardSaveData", "ResetLevel", "UnlockedBuildingData"}) {
    // TakeError also removes the error it finds, so the empty list below proves that nothing else
    // was reported.
    EXPECT_TRUE(host.TakeError(fmt::format("The saved {}", key))) << key;
  }
  EXPECT_THAT(host.errors, testing::IsEmpty());
  // The second start reads the store again. It stays silent only if the corrected values were
  // saved.
  ComeBack(1min);
  EXPECT_THAT(host.errors, testing::IsEmpty()) << "each is corrected once";
  EXPECT_EQ(Buildings().GetBuildingData(BuildingType::Restaurant).Level, 1);
}

TEST_F(Damaged, FilesAndSavedValuesAreNamedByTheErrorsTheyCause) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"vm_config has no row for 1", [&] { host.resources.Override("CSV/vm_config.csv", "vm_id\nmachine"); }},
      {"hotel_config has no row for 1", [&] { host.resources.Override("CSV/hotel_config.csv", "hotel_level\nlevel"); }},
      {"Config/AttributionTokens.json", [&] { host.resources.Override("Config/AttributionTokens.json", "{"); }},
  };
  for (const auto& [error, damage] : cases) {
    // Fresh resources drop the override of the case before, so each case has one fault.
    host.resources = Resources(Resources::ShippedFolder());
    host.store.Restore({});
    SaveCity(host, {});
    damage();
    Launch();
    Wait(5s);
    Kill();
    // Empties the list for the next case. Contains allows for further errors that follow from the
    // first.
    EXPECT_THAT(std::exchange(host.errors, {}), testing::Contains(testing::HasSubstr(error)));
  }
}

TEST_F(Damaged, ABuildingWindowThatFailedToOpenSurvivesItsButtons) {
  for (const char* table : {"CSV/toy_config.csv", "CSV/Building/restaurant_queue.csv"}) {
    host.resources = Resources(Resources::ShippedFolder());
    host.resources.Override(table, "");
    SaveCity(host, {});
    Launch();
    Wait(5s);
    GameUIUtils::ShowWindow(WindowID::BuildingView);
    Wait(1s);
    // The window has failed halfway through opening, yet taps on its buttons must not bring the
    // game down.
    for (const char* button : {"BuildingView/Previous", "BuildingView/BuyMode/Max"}) Tap(button);
    Kill();
    EXPECT_THAT(std::exchange(host.errors, {}), testing::Contains(testing::HasSubstr("a table begins with")));
  }
}

TEST_F(Damaged, SavedValuesBeyondTheTablesAreBroughtIntoThemAndNamedOnce) {
  // Static, so that lambdas without a capture can pass it by reference.
  static constexpr BuildingType kRestaurant = BuildingType::Restaurant;
  constexpr CityState kCity{.stage = 2};
  // The stage must hold in the data, yield an income and show its own icon, since a stage outside
  // the table could fail at any of these.
  const auto showsStage = [this](int stage) {
    const auto& stages = Buildings().GetBuildingChangeConfigDic(kRestaurant);
    EXPECT_EQ(Buildings().GetBuildingData(kRestaurant).ChangePotId, stage);
    EXPECT_GT(Buildings().GetAllBuildingIncome(60).CurrentDoubleNumber(), 0);
    GameUIUtils::ShowWindow(WindowID::BuildingView);
    Wait(400ms);
    EXPECT_EQ(SpriteOf("BuildingView/Develop/Icon"), "BuildingChangeIcon/" + stages.at(stage).ChangePotIcon);
  };
  const auto showsHotelLevel = [this](int level) {
    GameUIUtils::ShowWindow(WindowID::HotelView);
    Wait(400ms);
    EXPECT_EQ(TextOf("HotelView/Progress/Level"), fmt::format("Lv.{}", level));
    EXPECT_GT(InstanceManager::HotelManager().LaveRooms(), 0) << "a car can park";
    // The flag was saved along with the bad level, so this shows that the correction keeps the
    // rest of the record.
    EXPECT_TRUE(InstanceManager::HotelManager().IsHadSafety());
  };
  const auto saveRestaurant = [](const std::string& fields) {
    // Replaces all the buildings with this one record; fields left out of the text are missing
    // from the save.
    Saved().SetUnlockedBuildingData(R"({"1001":{)" + fields + "}}");
  };
  // The building level that belongs to a stage, from which a missing or impossible stage can be
  // derived again.
  const auto levelOfStage = [](int stage) {
    return CsvReaderManager::Instance().BuildingChangeConfigDic().at(kRestaurant).at(stage).ChangePotLevel;
  };
  // The number of rows serves as the highest level, which holds as long as the levels run from 1
  // without a gap.
  const auto topHotelLevel = [] { return static_cast<int>(CsvReaderManager::Instance().HotelConfigDic().size()); };
  const auto topResetLevel = [] {
    return static_cast<int>(AutoCsvReaderManager::Instance().ResetConfigCSVAutoModelDic().size());
  };
  // Each case names the saved key, spoils it in an earlier run and checks the result in the new
  // one. Level 100000 with stage 3 must come down to the highest level, and its stage must rise to
  // the last one.
  const struct {
    const char* key;
    std::function<void()> spoil;
    std::function<void()> check;
  } cases[] = {
      {"HotelData", [] { Saved().SetHotelData(R"({"Level":999,"IsHadSafety":true})"); },
       [&] { showsHotelLevel(topHotelLevel()); }},
      {"HotelData", [] { Saved().SetHotelData(R"({"Level":0,"IsHadSafety":true})"); }, [&] { showsHotelLevel(1); }},
      {"UnlockedBuildingData", [&] { saveRestaurant(fmt::format(R"("Level":{})", levelOfStage(3))); },
       [&] { showsStage(3); }},
      {"UnlockedBuildingData", [&] { saveRestaurant(fmt::format(R"("Level":{},"ChangePotId":99)", levelOfStage(3))); },
       [&] { showsStage(3); }},
      {"UnlockedBuildingData", [&] { saveRestaurant(R"("Level":100000,"ChangePotId":3)"); },
       [&] {
         EXPECT_EQ(Buildings().GetBuildingData(kRestaurant).Level, Buildings().GetBuildingConfig().BuildingMaxLevel);
         showsStage(static_cast<int>(Buildings().GetBuildingChangeConfigDic(kRestaurant).size()));
       }},
      {"ResetLevel", [] { Saved().SetResetLevel(99); },
       [&] { EXPECT_EQ(InstanceManager::ResetManager().CurrentLevel(), topResetLevel()); }},
      {"TollStationCols",
       [] {
         std::vector<TollStationPointModel> lanes;
         // Two lanes more than the limit; the window must then show the limit on both sides of the
         // stroke.
         for (int index = 0; index < Tuning().max_entrance_num + 2; ++index)
           lanes.push_back({.Rate = 1, .Index = index});
         Saved().SetTollStationCols(lanes);
       },
       [&] {
         GameUIUtils::ShowWindow(WindowID::TollStationView);
         Wait(400ms);
         EXPECT_EQ(TextOf("TollStationView/Lanes"), fmt::format("{0}/{0}", Tuning().max_entrance_num));
       }},
  };
  for (const auto& [key, spoil, check] : cases) {
    SCOPED_TRACE(key);
    host.store.Restore({});
    SaveCity(host, kCity);
    {
      const Runtime earlierRun(host.AsHost());
      spoil();
    }
    // Catches whatever a case throws, so that the cases after it still run.
    EXPECT_NO_THROW({
      Launch();
      RunUntilOpen(WindowID::MainView);
      Wait(1s);
      EXPECT_FALSE(IsOpen(WindowID::Loading));
      check();
      ComeBack();  // The value was put right in the store too, and says nothing more.
    });
    if (IsRunning()) Kill();
    // Exactly one error, naming the key, although the game was started twice.
    EXPECT_THAT(std::exchange(host.errors, {}), ElementsAre(HasSubstr(key)));
  }
}

}  // namespace
}  // namespace seafront
