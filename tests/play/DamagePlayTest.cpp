#include "core/save/CustomPlayerPrefes.h"
#include "support/CityState.h"
#include "support/Play.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

using Damaged = Play;

TEST_F(Damaged, FilesAndSavedValuesAreNamedByTheErrorsTheyCause) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"vm_config has no row for 1", [&] { host.resources.Override("CSV/vm_config.csv", "vm_id\nmachine"); }},
      {"hotel_config has no row for 1", [&] { host.resources.Override("CSV/hotel_config.csv", "hotel_level\nlevel"); }},
      {"Config/AttributionTokens.json", [&] { host.resources.Override("Config/AttributionTokens.json", "{"); }},
      {"the saved Cash cannot be read", [&] { host.store.Set(CustomPlayerPrefes::MD5TheKey("Cash"), "?"); }},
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
