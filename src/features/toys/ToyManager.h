#pragma once

#include <string>
#include <vector>

#include "features/toys/BaseToySaveModel.h"
#include "features/toys/ToyTypes.h"

namespace seafront::inline Toy {

/// The toy collection: every toy's copies and level, and which toys are marked as new.
class ToyManager {
 public:
  void Init();

  /// Commits the record's waiting copies, saves and announces it. Does nothing for null.
  void FireReward(BaseToySaveModel* toy);
  /// Commits each record of a draw and marks the toys as new.
  void FireReward(const ToyDraw& draw);
  /// Commits one record and marks the toy as new when it is owned.
  void FireRewardAndMarkNew(BaseToySaveModel& toy);
  void SaveToyData();

  /// False for a toy without a record.
  bool HasItBeenObtained(int toyId) const;
  /// Marks a toy as new, or clears its mark for good.
  void UpdateNewGetToyIdList(bool isGet, int toyId);
  /// The player has looked at the toy: clears its mark if it is owned.
  void HandleCacheToyIdList(int toyId);
  bool IsShowToyRedNode(int toyId) const;
  bool IsShowToyRedNode() const { return !NewGetToyIdList.empty(); }

  /// Null when there is no such record.
  BaseToySaveModel* GetBaseToySaveModelById(const std::string& id);
  static ToyDrawCopy CloneBaseToyModel(const ToyDraw& draw);
  /// The records that have a row, in the collection's order.
  LiveToys Records();
  /// The capsule machine's pool.
  LiveToys GetToyDataByRarity(int toyRarityType);
  /// Open toys of one rarity and state, those with the most copies first.
  LiveToys GetToyDataByRarityAndActive(int toyRarityType, bool isActive, ChoiceToyState choiceToyState);
  /// Open toys of one state, the rarest first.
  LiveToys GetActiveToyDataByActiveAndToyState(ChoiceToyState choiceToyState);
  ChoiceToyState GetStateByToyConfigModel(const ToyConfigModel& row) const;
  /// Whether the toy needs no building, or one that this city offers and has already shown.
  static bool IsBuildingShown(const ToyConfigModel& row);

  /// For the developer window: puts a toy at the start of a level below its last.
  void SaveToyIdAndLevelForTest(const std::string& id, int level);

  seafront::ToySaveModel ToySaveModel;
  std::vector<int> NewGetToyIdList;
  /// Toys whose mark was cleared. They are never marked again.
  std::vector<int> NewExpireGetToyIdList;

 private:
  void RefreshDataByAddConfig();

  bool isInit = false;
};

}  // namespace seafront::inline Toy
