#pragma once

#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "config/progression/ToyConfigModel.h"

namespace seafront::inline Toy {

/// The saved state of one toy.
struct BaseToySaveModel {
  int CurrentLevel = 0;  ///< 0 while the toy is not owned.
  int NextLevel = 0;
  int NeedNumsForUpgrade = 0;  ///< The size of the level that is being filled.
  int CurrentLastNums = 0;     ///< Copies inside that level.
  int TotalHadNums = 0;        ///< May exceed `TotalNeedNums`.
  int TotalNeedNums = 0;
  int ToyId = 0;
  int WaitUseNums = 0;      ///< Copies drawn and not yet committed.
  int ShowWaitUseNums = 0;  ///< Copies that the last card box brought.

  BaseToySaveModel Clone() const { return *this; }

  /// The toy's row; null when the table has none.
  const ToyConfigModel* FindRow() const;
  /// As `FindRow`, but raises when there is none.
  const ToyConfigModel& Row() const;
  int TopLevel() const { return static_cast<int>(Row().ToyUpgradeNumList.size()); }
  bool IsAtTopLevel() const { return CurrentLevel >= TopLevel(); }
  /// Whether one more copy, on top of those waiting, still counts towards a level.
  bool HasRoom() const { return WaitUseNums + TotalHadNums < TotalNeedNums; }
  /// How full the toy's level bar is, from 0 to 1.
  float Progress() const;

  /// Adds the waiting copies to the total and applies the level rule, which a total beyond the last level leaves
  /// alone. Returns whether the level changed.
  bool TakeWaitingCopies();

  void JsonKeys(auto key) {
    key("CurrentLevel", CurrentLevel);
    key("NextLevel", NextLevel);
    key("NeedNumsForUpgrade", NeedNumsForUpgrade);
    key("CurrentLastNums", CurrentLastNums);
    key("TotalHadNums", TotalHadNums);
    key("TotalNeedNums", TotalNeedNums);
    key("ToyId", ToyId);
    key("WaitUseNums", WaitUseNums);
    key("ShowWaitUseNums", ShowWaitUseNums);
  }
};

/// The saved collection, by toy id in decimal.
struct ToySaveModel {
  tsl::ordered_map<std::string, BaseToySaveModel> ToySaveDic;

  void JsonKeys(auto key) { key("ToySaveDic", ToySaveDic); }
};

/// Records of the collection itself, which stay where they are for the whole run.
using LiveToys = std::vector<BaseToySaveModel*>;
/// What a card box brought: records of the collection by toy id, in the order in which they came up.
using ToyDraw = tsl::ordered_map<int, BaseToySaveModel*>;
/// A draw as it stood before its commit.
using ToyDrawCopy = tsl::ordered_map<int, BaseToySaveModel>;

/// Orders records by rarity; one without a row counts as 0.
struct BaseToySaveModelIComparer {
  int Compare(const BaseToySaveModel& x, const BaseToySaveModel& y) const;
  bool operator()(const BaseToySaveModel& x, const BaseToySaveModel& y) const { return Compare(x, y) < 0; }

  bool isAscending = true;
};

}  // namespace seafront::inline Toy
