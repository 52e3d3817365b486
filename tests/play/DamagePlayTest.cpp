#include "core/save/CustomPlayerPrefes.h"
#include "platform/json/Json.h"
#include "support/CityState.h"
#include "support/Play.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

using Damaged = Play;

/// Writes value texts into the save of a city, as a damaged file would hold them.
void SaveDamaged(TestHost& host, const std::vector<std::pair<std::string, std::string>>& values) {
  SaveCity(host, {.buildings = 2});
  const Runtime earlierRun(host.AsHost());
  CommonDataHandler::Instance().SetHaveDistribute(true);
  CustomPlayerPrefes store;
  for (const auto& [key, text] : values) store.Save(key, text);
  host.store.Commit();
}

TEST_F(Damaged, AValueThatIsNotOfItsTypeStopsTheStartAndLeavesTheSaveAsItWas) {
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
    if (std::string_view(text).empty()) host.store.Set(CustomPlayerPrefes::MD5TheKey(key), "?");  // No cipher text.
    const KeyValueStore::Entries damaged = host.store.All();
    EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<std::runtime_error>(
                                       testing::HasSubstr(fmt::format("the saved {} cannot be read", key))))
        << key << " " << text;
    EXPECT_TRUE(host.store.All() == damaged) << key << " " << text;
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
    const Runtime earlierRun(host.AsHost());
    auto records = Json::Read<BuildingManager::Records>(CommonDataHandler::Instance().UnlockedBuildingData());
    records.begin().value().Level = -5;
    CommonDataHandler::Instance().SetUnlockedBuildingData(Json::Write(records));
    host.store.Commit();
  }
  Launch();
  RunUntilOpen(WindowID::MainView);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Cash(), 0);
  EXPECT_EQ(Saved().Tokens(), 0);
  EXPECT_EQ(Saved().BillboardSaveData(), 1);
  EXPECT_EQ(Saved().ResetLevel(), 1);
  EXPECT_EQ(Buildings().GetBuildingData(BuildingType::Restaurant).Level, 1);
  for (const char* key : {"GoldBrick", "Cash", "Tokens", "BillboardSaveData", "ResetLevel", "UnlockedBuildingData"}) {
    EXPECT_TRUE(host.TakeError(fmt::format("The saved {}", key))) << key;
  }
  EXPECT_THAT(host.errors, testing::IsEmpty());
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
    host.resources = Resources(Resources::ShippedFolder());
    host.store.Restore({});
    SaveCity(host, {});
    damage();
    Launch();
    Wait(5s);
    Kill();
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
    for (const char* button : {"BuildingView/Previous", "BuildingView/BuyMode/Max"}) Tap(button);
    Kill();
    EXPECT_THAT(std::exchange(host.errors, {}), testing::Contains(testing::HasSubstr("a table begins with")));
  }
}

}  // namespace
}  // namespace seafront
