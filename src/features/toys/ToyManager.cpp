/*
 * Owns the toy collection and commits new copies to it. Init loads the save and re-levels it
 * against the current table, and draws later pass through FireReward, which settles the level,
 * saves, and then tells the hotel and the map. The queries hand out pointers to the live records,
 * so a change made through them is a change to the collection. The marks for new toys live in two
 * lists that are saved apart from it.
 */
#include "features/toys/ToyManager.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

#include "city/buildings/BuildingManager.h"
#include "city/hotel/HotelManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "platform/base/Lists.h"
#include "platform/json/Json.h"

namespace seafront::inline Toy {
namespace {

// Adds up the first `level` steps of the upgrade list: with steps 2, 4, 10, level 2 takes 6
// copies. The level must not exceed the length of the list.
int CopiesForLevel(const ToyConfigModel& row, size_t level) {
  return std::accumulate(row.ToyUpgradeNumList.begin(), row.ToyUpgradeNumList.begin() + std::ptrdiff_t(level), 0);
}

int CopiesForTopLevel(const ToyConfigModel& row) { return CopiesForLevel(row, row.ToyUpgradeNumList.size()); }

}  // namespace

void ToyManager::Init() {
  // The flag is set before the work starts, so a call that arrives during it returns at once.
  if (std::exchange(isInit, true)) return;
  CommonDataHandler& saved = CommonDataHandler::Instance();
  NewGetToyIdList = saved.NewGetToyIdList();
  NewExpireGetToyIdList = saved.NewExpireGetToyIdList();
  // Without a readable save the collection stays as it was, and the refresh below gives each open
  // toy a record.
  if (auto collection = Json::ReadSaved<seafront::ToySaveModel>(saved.ToySaveData(), "toy collection")) {
    ToySaveModel = std::move(*collection);
  }
  RefreshDataByAddConfig();
  // The refresh saves only when it re-levels an existing toy, so records added after the last of
  // those, or on a first start, are stored here.
  SaveToyData();
}

// The table may have changed since the save: new toys get a record, and the others their level from their copies.
void ToyManager::RefreshDataByAddConfig() {
  for (const auto& [id, row] : CsvReaderManager::Instance().ToyConfigDic()) {
    // A closed toy gets no new record, and one it already has keeps its saved copies and level.
    if (!row.ToyBuffOpen) continue;
    BaseToySaveModel* toy = GetBaseToySaveModelById(std::to_string(id));
    if (toy == nullptr) {
      ToySaveModel.ToySaveDic[std::to_string(id)] = {
          .NeedNumsForUpgrade = row.ToyUpgradeNumList.at(0), .TotalNeedNums = CopiesForTopLevel(row), .ToyId = id};
      continue;
    }
    toy->ToyId = id;
    // All owned copies become waiting ones and the total restarts at 0, so that FireReward levels
    // the toy as if they had just been drawn, without counting them twice.
    toy->WaitUseNums = std::exchange(toy->TotalHadNums, 0);
    toy->TotalNeedNums = CopiesForTopLevel(row);
    toy->CurrentLevel = 0;
    toy->CurrentLastNums = 0;
    FireReward(toy);
  }
}

void ToyManager::FireReward(BaseToySaveModel* toy) {
  if (toy == nullptr) return;
  toy->TakeWaitingCopies();
  // Copies beyond the last level only pin the toy to the top. With steps 2, 4, 10 the limit is 16:
  // a total of 20 stays 20, but the leftover is cleared. Exactly 16 does not enter this branch.
  if (toy->TotalHadNums > toy->TotalNeedNums) {
    toy->CurrentLastNums = 0;
    toy->CurrentLevel = toy->TopLevel();
  }
  SaveToyData();
  // The hotel price depends on a toy through InterestEffectValue, so it is refreshed only after
  // the level is settled.
  InstanceManager::HotelManager().UpdateHotelPrice();
  MessageManager::Instance().SendMessage(MessageName::CheckMapToyShow);
}

void ToyManager::FireReward(const ToyDraw& draw) {
  for (const auto& [id, toy] : draw) FireRewardAndMarkNew(*toy);
}

void ToyManager::FireRewardAndMarkNew(BaseToySaveModel& toy) {
  FireReward(&toy);
  // Ownership is tested after the commit, so that a toy's very first copy already counts.
  if (HasItBeenObtained(toy.ToyId)) UpdateNewGetToyIdList(true, toy.ToyId);
}

void ToyManager::SaveToyData() { CommonDataHandler::Instance().SetToySaveData(Json::Write(ToySaveModel)); }

bool ToyManager::HasItBeenObtained(int toyId) const {
  const auto found = ToySaveModel.ToySaveDic.find(std::to_string(toyId));
  return found != ToySaveModel.ToySaveDic.end() && found->second.TotalHadNums > 0;
}

void ToyManager::UpdateNewGetToyIdList(bool isGet, int toyId) {
  CommonDataHandler& saved = CommonDataHandler::Instance();
  // A toy in the expired list is never marked again, however many copies follow. Clearing puts a
  // toy there even if it was not marked at the time.
  const bool wasCleared = Contains(NewExpireGetToyIdList, toyId);
  if (isGet) {
    if (wasCleared || Contains(NewGetToyIdList, toyId)) return;
    NewGetToyIdList.push_back(toyId);
    saved.SetNewGetToyIdList(NewGetToyIdList);
    return;
  }
  if (std::erase(NewGetToyIdList, toyId) > 0) saved.SetNewGetToyIdList(NewGetToyIdList);
  if (wasCleared) return;
  NewExpireGetToyIdList.push_back(toyId);
  saved.SetNewExpireGetToyIdList(NewExpireGetToyIdList);
}

void ToyManager::HandleCacheToyIdList(int toyId) {
  if (HasItBeenObtained(toyId)) UpdateNewGetToyIdList(false, toyId);
}

bool ToyManager::IsShowToyRedNode(int toyId) const {
  return Contains(NewGetToyIdList, toyId) && !Contains(NewExpireGetToyIdList, toyId);
}

BaseToySaveModel* ToyManager::GetBaseToySaveModelById(const std::string& id) {
  auto found = ToySaveModel.ToySaveDic.find(id);
  return found != ToySaveModel.ToySaveDic.end() ? &found.value() : nullptr;
}

ToyDrawCopy ToyManager::CloneBaseToyModel(const ToyDraw& draw) {
  ToyDrawCopy copy;
  // To show a draw as it stood before the commit, take this copy before calling FireReward.
  for (const auto& [id, toy] : draw) copy.emplace(id, toy->Clone());
  return copy;
}

LiveToys ToyManager::Records() {
  LiveToys toys;
  auto& collection = ToySaveModel.ToySaveDic;
  toys.reserve(collection.size());
  for (auto entry = collection.begin(); entry != collection.end(); ++entry) {
    // Leaving out records without a row lets the filters below call Row() unchecked.
    if (entry->second.FindRow() != nullptr) toys.push_back(&entry.value());
  }
  return toys;
}

LiveToys ToyManager::GetToyDataByRarity(int toyRarityType) {
  const auto& unlocked = InstanceManager::BuildingManager().UnlockedBulidingDataDic();
  LiveToys toys = Records();
  std::erase_if(toys, [&](const BaseToySaveModel* toy) {
    const ToyConfigModel& row = toy->Row();
    // Relies on the numbering of ToyMainType: a main type of 14 needs its building unlocked, while
    // 15 and above stay in the pool regardless.
    const bool needsBuilding = row.ToyBuffMainType < static_cast<int>(ToyMainType::Service_Toy);
    return row.ToyRarityType != toyRarityType ||
           (needsBuilding && !unlocked.contains(static_cast<BuildingType>(row.ToyBuffBuilding)));
  });
  return toys;
}

LiveToys ToyManager::GetToyDataByRarityAndActive(int toyRarityType, bool isActive, ChoiceToyState choiceToyState) {
  LiveToys toys = Records();
  std::erase_if(toys, [&](const BaseToySaveModel* toy) {
    const ToyConfigModel& row = toy->Row();
    // The flag and the state must agree, since both rest on the number of copies: true together
    // with one of the unowned states yields an empty list.
    return row.ToyRarityType != toyRarityType || !row.ToyBuffOpen || (toy->TotalHadNums > 0) != isActive ||
           GetStateByToyConfigModel(row) != choiceToyState;
  });
  // A stable sort keeps toys with equal copies in the collection's order.
  std::ranges::stable_sort(toys, std::greater(), &BaseToySaveModel::TotalHadNums);
  return toys;
}

LiveToys ToyManager::GetActiveToyDataByActiveAndToyState(ChoiceToyState choiceToyState) {
  LiveToys toys;
  // Walks the rarities from 4 down to 1, so the enum's values have to stay without gaps and
  // Limit_Rarity the highest.
  for (int rarity = static_cast<int>(ToyRarityType::Limit_Rarity); rarity > 0; --rarity) {
    const LiveToys group =
        GetToyDataByRarityAndActive(rarity, choiceToyState == ChoiceToyState::Active, choiceToyState);
    toys.insert(toys.end(), group.begin(), group.end());
  }
  return toys;
}

ChoiceToyState ToyManager::GetStateByToyConfigModel(const ToyConfigModel& row) const {
  // Ownership comes first: an owned toy is active even where its building is not shown.
  if (HasItBeenObtained(row.ToyId)) return ChoiceToyState::Active;
  return IsBuildingShown(row) ? ChoiceToyState::NoActive_Builded : ChoiceToyState::NoActive_NoBuilded;
}

bool ToyManager::IsBuildingShown(const ToyConfigModel& row) {
  if (row.ToyBuffBuilding == 0) return true;
  CommonDataHandler& saved = CommonDataHandler::Instance();
  const CityConfigModel& city = CsvReaderManager::Instance().CityConfigDic().at(saved.CurrentCityId());
  return Contains(city.CanBuildIdList, row.ToyBuffBuilding) &&
         Contains(saved.HaveShowBuildEffectList(), static_cast<BuildingType>(row.ToyBuffBuilding));
}

void ToyManager::SaveToyIdAndLevelForTest(const std::string& id, int level) {
  BaseToySaveModel* toy = GetBaseToySaveModelById(id);
  if (toy == nullptr) return;
  const ToyConfigModel& row = toy->Row();
  // With steps 2, 4, 10, level 2 needs 10 more and starts with 6 copies of 16. A level equal to
  // the list's length throws here, before the record is changed.
  toy->NeedNumsForUpgrade = row.ToyUpgradeNumList.at(level);
  toy->TotalHadNums = CopiesForLevel(row, level);
  toy->TotalNeedNums = CopiesForTopLevel(row);
  toy->CurrentLevel = toy->NextLevel = level;
  toy->WaitUseNums = toy->CurrentLastNums = 0;
  SaveToyData();
  InstanceManager::HotelManager().UpdateHotelPrice();
}

}  // namespace seafront::inline Toy
