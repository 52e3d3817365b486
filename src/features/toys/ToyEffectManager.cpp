/*
 * Turns toy levels into economy factors by joining the records of ToyManager with their config
 * rows. It holds no state of its own: each call reads the live collection, so a new level counts
 * from the next call on.
 */
#include "features/toys/ToyEffectManager.h"

#include <algorithm>

#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "features/toys/ToyManager.h"

namespace seafront::inline Toy {
namespace {

// Treats a record whose row has left the table like a missing one, so callers may use Row() on the
// result without a check.
BaseToySaveModel* RecordOf(int toyId) {
  BaseToySaveModel* toy = InstanceManager::ToyManager().GetBaseToySaveModelById(std::to_string(toyId));
  return toy != nullptr && toy->FindRow() != nullptr ? toy : nullptr;
}

}  // namespace

ToyEffectForBuilding ToyEffectManager::GetBuildingEffect(int buildingType) const {
  ToyEffectForBuilding effect;
  for (const auto& [id, toy] : InstanceManager::ToyManager().ToySaveModel.ToySaveDic) {
    const ToyConfigModel* row = toy.CurrentLevel > 0 ? toy.FindRow() : nullptr;
    if (row == nullptr || row->ToyBuffBuilding != buildingType) continue;
    // A factor is assigned, not multiplied, so of two toys with the same building and buff type
    // the later one in the collection decides. A value of 10 gives a cost factor of 0.9.
    if (row->ToyBuffType == kUpgradeCostBuff) effect.ReducePayRate = Minus(ValueOf(toy));
    if (row->ToyBuffType == kVisitorPriceBuff) effect.IncreaseCostRate = Plus(ValueOf(toy));
    if (row->ToyBuffType == kServiceTimeBuff) effect.MoreQuickRate = Minus(ValueOf(toy));
  }
  return effect;
}

tsl::ordered_map<int, ToyEffectForBuildingDetail> ToyEffectManager::GetToyEffectForBuildingDetail(
    int buildingType) const {
  tsl::ordered_map<int, ToyEffectForBuildingDetail> slots;
  for (const auto& [id, row] : CsvReaderManager::Instance().ToyConfigDic()) {
    if (row.ToyBuffBuilding != buildingType) continue;
    const BaseToySaveModel* toy = RecordOf(id);
    // The slot points at the config row and the live record instead of copying them.
    slots[row.ToyBuffType] = {toy != nullptr && toy->CurrentLevel > 0, &row, toy};
  }
  return slots;
}

double ToyEffectManager::InterestEffectValue() const {
  // The hotel asks while the collection is being re-levelled, when this toy may still be above a shortened table.
  BaseToySaveModel* toy = RecordOf(InterestId);
  if (toy == nullptr) return 1;
  // This lowers the level in the live record itself, not in a copy, and saves nothing.
  toy->CurrentLevel = std::min(toy->CurrentLevel, toy->TopLevel());
  return Plus(ValueOf(*toy));
}

double ToyEffectManager::ValueOf(const BaseToySaveModel& toy) {
  // Levels count from 1 and the list from 0: level 3 reads entry 2.
  return toy.CurrentLevel > 0 ? toy.Row().ToyBuffNum.at(toy.CurrentLevel - 1) : 0;
}

double ToyEffectManager::ValueOf(int toyId) {
  const BaseToySaveModel* toy = RecordOf(toyId);
  return toy != nullptr ? ValueOf(*toy) : 0;
}

double ToyEffectManager::LimitToyValue(size_t index) {
  const BaseToySaveModel* toy = RecordOf(LimitToyId);
  // For this toy the level only switches the buff on; the index picks the effect, 0 for the
  // building cooldown and 1 for the city profit.
  return toy != nullptr && toy->CurrentLevel > 0 ? toy->Row().ToyBuffNum.at(index) : 0;
}

}  // namespace seafront::inline Toy
