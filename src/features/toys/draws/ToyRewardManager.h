#pragma once

#include <map>
#include <vector>

#include "features/toys/BaseToySaveModel.h"
#include "features/toys/ToyTypes.h"

namespace seafront::inline Toy {

/// What the capsule machine gave, from common to legendary. Each record waits for its `WaitUseNums` to be committed.
using CapsuleDraw = std::map<ToyRarityType, LiveToys>;

/// Draws the capsule machine's toys: for each rarity, a total of copies split at random among different toys.
class ToyRewardManager {
 public:
  void Init() {}

  CapsuleDraw FireFreeToyRewardAction();
  /// Whether the free draw would bring any copy. Ask before taking the day's free allowance for it.
  static bool CanFireFreeToyReward();
  /// Both lists have an entry for each of the rarities 1 to 3.
  CapsuleDraw GetRewardData(const std::vector<int>& toyCounts, const std::vector<int>& copyCounts);
  /// Each part goes to a different toy below its top level; when there are fewer such toys than parts, the last of
  /// them takes what the others leave. Empty when no toy is below its top level.
  LiveToys GetTargetDataByRarityType(int toyCount, int copies, int rarity);
  /// Splits the copies into 1 to 10 parts; any other count gives none.
  static std::vector<int> GetRealRewardNum(int toyCount, int copies);
  /// A candidate for that many copies, if possible one that needs them all. Null when there is no candidate.
  static BaseToySaveModel* GetTargetData(int part, LiveToys& candidates);
};

}  // namespace seafront::inline Toy
