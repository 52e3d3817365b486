/*
 * Finds a toy's row in the table, derives its level from the copies collected, and orders toys by
 * rarity. `TakeWaitingCopies` works out the level fields from the total, and `Progress` reads them
 * for the bar.
 */
#include "features/toys/BaseToySaveModel.h"

#include <utility>

#include "config/CsvReaderManager.h"
#include "platform/base/Error.h"

namespace seafront::inline Toy {

const ToyConfigModel* BaseToySaveModel::FindRow() const {
  const auto& table = CsvReaderManager::Instance().ToyConfigDic();
  const auto found = table.find(ToyId);
  return found != table.end() ? &found->second : nullptr;
}

const ToyConfigModel& BaseToySaveModel::Row() const {
  const ToyConfigModel* row = FindRow();
  if (row == nullptr) Raise("the toy table has no row {}", ToyId);
  return *row;
}

float BaseToySaveModel::Progress() const {
  // The second test also keeps a size of 0 from being divided by.
  if (IsAtTopLevel() || NeedNumsForUpgrade <= 0) return 1;
  return static_cast<float>(CurrentLastNums) / static_cast<float>(NeedNumsForUpgrade);
}

bool BaseToySaveModel::TakeWaitingCopies() {
  const std::vector<int>& thresholds = Row().ToyUpgradeNumList;
  TotalHadNums += std::exchange(WaitUseNums, 0);

  // Each threshold is the size of one level, not a running total. With 1, 2 and 4, a total of 5
  // pays for two levels and leaves 2 of 4, a bar half full.
  size_t level = 0;
  int rest = TotalHadNums;
  while (level < thresholds.size() && rest >= thresholds[level]) rest -= thresholds[level++];
  const bool atTop = level == thresholds.size();
  // With the same thresholds, 7 reaches the top exactly and is applied with a need of 0, while 9
  // leaves 2 over: the total keeps them, and the level fields stay as they were.
  if (atTop && rest > 0) return false;

  CurrentLastNums = rest;
  NeedNumsForUpgrade = atTop ? 0 : thresholds[level];
  return std::exchange(CurrentLevel, static_cast<int>(level)) != static_cast<int>(level);
}

int BaseToySaveModelIComparer::Compare(const BaseToySaveModel& x, const BaseToySaveModel& y) const {
  const auto rarity = [](const BaseToySaveModel& toy) {
    const ToyConfigModel* row = toy.FindRow();
    // Uses `FindRow`, so a toy that the table lacks sorts as 0 instead of raising in the middle of
    // a sort.
    return row != nullptr ? row->ToyRarityType : 0;
  };
  return isAscending ? rarity(x) - rarity(y) : rarity(y) - rarity(x);
}

}  // namespace seafront::inline Toy
