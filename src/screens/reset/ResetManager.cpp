/*
 * Runs the city reset and answers questions about the reset level, its price and its multiplier.
 * The state lives in CommonDataHandler and the rows in the reset table; the class itself holds no
 * fields. The constructor brings the saved level into the table's range, on which the later
 * unchecked row lookups rely. FireReset charges the price, raises the level, clears the city and
 * grants the new start, in that order.
 */
#include "screens/reset/ResetManager.h"

#include <algorithm>

#include "city/buildings/BuildingManager.h"
#include "city/helicopter/PlaneManager.h"
#include "city/hotel/HotelManager.h"
#include "city/ship/ShipManager.h"
#include "city/toll/TollStationManager.h"
#include "city/traffic/CarManager.h"
#include "config/AutoCsvReaderManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/Debugger.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/wallet/GameDataManager.h"
#include "features/buffs/BuildingSpeedUpManager.h"
#include "features/marketing/MarketingManager.h"
#include "features/tasks/ChallengeManager.h"
#include "platform/base/Lists.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {

namespace {

const auto& ResetLevels() { return AutoCsvReaderManager::Instance().ResetConfigCSVAutoModelDic(); }

// Runs while the saved city id and the unlocked list are still the old ones; FireReset replaces
// them afterwards.
void ResetPartsOfCity() {
  InstanceManager::HotelManager().CityReset();
  InstanceManager::CarManager().RestCity(true);
  InstanceManager::BuildingManager().Reset();
  InstanceManager::PlaneManager().CityReset();
  InstanceManager::ShipManager().CityReset();
  InstanceManager::TollStationManager().CityReset();
  InstanceManager::BuildingSpeedUpManager().CityReset();
  InstanceManager::MarketingManager().RestCity();
}

}  // namespace

ResetManager::ResetManager() {
  auto& saved = CommonDataHandler::Instance();
  if (saved.UnlockedCityIdList().empty()) SaveUnlockedTown();
  // The start grant and the multiplier read the row of the level, so a level beyond the table would stop the start.
  const int level = saved.ResetLevel();
  // With 5 rows, a saved 9 becomes 5 and a saved 0 becomes 1.
  if (const int inTable = std::max(std::min(level, static_cast<int>(ResetLevels().size())), 1); inTable != level) {
    Debugger::LogError(
        Format("The saved ResetLevel {0} is not in the reset table, and is brought to {1}", level, inTable));
    saved.SetResetLevel(inTable);
  }
}

int ResetManager::CurrentLevel() const { return CommonDataHandler::Instance().ResetLevel(); }

const ResetConfigCSVAutoModel* ResetManager::GetResetModel(int level) const {
  const auto found = ResetLevels().find(level);
  return found != ResetLevels().end() ? &found->second : nullptr;
}

// Counts on levels numbered from 1 without gaps: with 5 rows, level 5 is the highest.
bool ResetManager::IsMaxLevel() const { return CurrentLevel() >= std::ssize(ResetLevels()); }

bool ResetManager::IsEnableReset() const {
  return !IsMaxLevel() && GetResetModel(CurrentLevel()) != nullptr &&
         GameDataManager::Instance().CurrencyIsEnough(ItemType::Cash, CurrentPrice());
}

BigNumber ResetManager::CurrentPrice() const {
  const auto* row = GetResetModel(CurrentLevel());
  return row != nullptr ? row->reset_cost_num : BigNumber();
}

double ResetManager::CurrentBuffMult() const {
  const int level = CurrentLevel();
  // The multiplier is the current level's own; row level - 1 only decides whether it applies. At
  // level 1 with no row 0 the result is 1.0.
  return level > 0 && ResetLevels().contains(level - 1) ? ResetLevels().at(level).reset_multi : 1.0;
}

void ResetManager::SendOriginValue() {
  auto& saved = CommonDataHandler::Instance();
  // The flag is saved, so a later reset grants cash but no second lot of gold bricks.
  if (!saved.IsSendOriginGold()) {
    saved.SetGoldBrick(CsvReaderManager::Instance().BaseConfig().user_start_diamond);
    saved.SetIsSendOriginGold(true);
  }
  saved.SetCash(saved.Cash().Add(ResetLevels().at(CurrentLevel()).reset_money));
}

void ResetManager::FireReset(const std::function<void(bool)>& callback) {
  auto& saved = CommonDataHandler::Instance();
  if (!IsEnableReset()) {
    if (callback) callback(false);
    return;
  }
  // The price must be taken before the level goes up, because CurrentPrice reads the row of the
  // current level.
  GameDataManager::Instance().GoodsChange(ItemType::Cash, CurrentPrice(), false);
  saved.SetResetLevel(CurrentLevel() + 1);
  GameDataManager::Instance().ResetCurrencyNum();
  ResetPartsOfCity();
  saved.SetUnlockedCityIdList({});
  saved.SetCurrentCityId(1);
  InstanceManager::ChallengeManager().RestActionClearDoingTasks();
  // The list is empty and the current city is 1 by now, so this leaves just city 1 unlocked.
  SaveUnlockedTown();
  // Has to follow both ResetCurrencyNum, since it adds to the cash left there, and the new level,
  // whose row sets the amount.
  SendOriginValue();
  // ResetCityView closes itself in this call, before the cloud window opens.
  if (callback) callback(true);
  GameUIUtils::ShowWindow(WindowID::UnlockCityAnimaView);
  MessageManager::Instance().SendMessage(MessageName::ResetAction);
}

void ResetManager::SaveUnlockedTown() {
  auto& saved = CommonDataHandler::Instance();
  auto cities = saved.UnlockedCityIdList();
  const int current = saved.CurrentCityId();
  if (Contains(cities, current)) return;
  cities.push_back(current);
  saved.SetUnlockedCityIdList(cities);
}

}  // namespace seafront
