/*
 * Prepares game states for tests without playing up to them. A city is written into the store by a
 * short-lived runtime, and the game is launched over it afterwards, so it loads the city like any
 * saved one. The other helpers act on a running game through its managers and scene.
 */
#include "support/CityState.h"

#include <cmath>

#include "city/buildings/BuildingManager.h"
#include "city/map/Blocks.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "features/toys/ToyManager.h"
#include "platform/json/Json.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "screens/tutorial/GuideManager.h"

namespace seafront {

void SaveCity(TestHost& host, CityState city) {
  // Provides the managers and configuration used below, and ends with the function, so that the
  // game can start its own run.
  const Runtime earlierRun(host.AsHost());
  BuildingManager::Records records;
  std::vector<BuildingType> types;
  for (int index = 0; index < city.buildings; ++index) {
    const BuildingType type = types.emplace_back(Blocks::AttractionAt(index));
    // Stages count from 0 here, but the table's keys begin at 1.
    const auto& stage = CsvReaderManager::Instance().BuildingChangeConfigDic().at(type).at(city.stage + 1);
    const BuildingConfigModel& config = CsvReaderManager::Instance().BuildingConfigDic().at(type);
    const int level = std::max(stage.ChangePotLevel, 1);
    // What the level just reached cost.
    const double growth = std::pow(config.UpgradeCostCoefficient, level - 2);
    // Level 2 costs the base price, since the exponent is then 0, and level 4 costs it times the
    // coefficient squared. Level 1 was not reached by an upgrade, so its cost stays zero.
    records[type] = {.Level = level,
                     .ChangePotId = stage.ChangePotId,
                     .LastLevelCost = level > 1 ? BigNumber(config.BaseUpgradeCost).Multiply(growth) : BigNumber()};
  }
  // Blocks are unlocked without gaps: if the last attraction stands on block 3, the list is 1, 2,
  // 3. This needs at least one building, as types.back() has no value otherwise.
  std::vector<int> blocks{1};
  while (blocks.back() < Blocks::CityOf(types.back())) blocks.push_back(blocks.back() + 1);

  CommonDataHandler& saved = CommonDataHandler::Instance();
  saved.SetUnlockedBuildingData(Json::Write(records));
  saved.SetHaveShowBuildEffectList(types);
  saved.SetUnlockedCityIdList(blocks);
  saved.SetCurrentCityId(blocks.back());
  saved.SetCurrentCompleteTriggleGuideIndex(GuideManager::kAllSteps);
}

void StartInCity(Game& game, CityState city) {
  SaveCity(game.host, city);
  game.Launch();
  game.RunUntilOpen(WindowID::MainMapView);
  game.Step(2);
}

void GiveToy(int id, int copies) {
  ToyManager& toys = InstanceManager::ToyManager();
  // The id must be one the manager knows, because the result is dereferenced at once.
  BaseToySaveModel& toy = *toys.GetBaseToySaveModelById(std::to_string(id));
  toy.WaitUseNums = copies;
  toys.FireRewardAndMarkNew(toy);
}

void LookAt(Vec2 place, float size) {
  Node& camera = Scene::At("MainCamera");
  camera.SetPosition(place);
  camera.Get<Camera>().SetSize(size);
  // The camera was moved directly, so its listeners are told by message.
  MessageManager::Instance().SendMessage(MessageName::TaskMoveCameraSynchronizePostion);
}

}  // namespace seafront
