#include "support/CityState.h"

#include "city/buildings/BuildingManager.h"
#include "city/map/Blocks.h"
#include "config/CsvReaderManager.h"
#include "core/save/CommonDataHandler.h"
#include "platform/json/Json.h"
#include "screens/tutorial/GuideManager.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

void SaveCity(const Host& host, CityState city) {
  const Runtime earlierRun(host);
  BuildingManager::Records records;
  std::vector<BuildingType> types;
  for (int index = 0; index < city.buildings; ++index) {
    const BuildingType type = types.emplace_back(Blocks::AttractionAt(index));
    const auto& stage = CsvReaderManager::Instance().BuildingChangeConfigDic().at(type).at(city.stage + 1);
    records[type] = {.Level = std::max(stage.ChangePotLevel, 1), .ChangePotId = stage.ChangePotId};
  }
  std::vector<int> blocks{1};
  while (blocks.back() < Blocks::CityOf(types.back())) blocks.push_back(blocks.back() + 1);

  CommonDataHandler& saved = CommonDataHandler::Instance();
  saved.SetUnlockedBuildingData(Json::Write(records));
  saved.SetHaveShowBuildEffectList(types);
  saved.SetUnlockedCityIdList(blocks);
  saved.SetCurrentCityId(blocks.back());
  saved.SetCurrentCompleteTriggleGuideIndex(GuideManager::kAllSteps);
}

}  // namespace

void StartInCity(Game& game, CityState city) {
  SaveCity(game.host.AsHost(), city);
  game.Launch();
  game.RunUntil([] { return GameUIUtils::HasShowWindow(WindowID::MainMapView); });
  game.Step(2);
}

}  // namespace seafront
