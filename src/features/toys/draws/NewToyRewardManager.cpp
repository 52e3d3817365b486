/*
 * Fills a box from the toys that still have room: the guaranteed epics and legends, then the
 * extras won by luck, then common copies for the rest. BoxFiller lives for one draw, but it counts
 * the copies into the collection's own records, where they wait for the caller's commit. Those
 * counts also steer the draw itself, as room is checked again before each pick.
 */
#include "features/toys/draws/NewToyRewardManager.h"

#include <algorithm>
#include <map>

#include "core/base/InstanceManager.h"
#include "core/utils/RandomUtils.h"
#include "features/toys/ToyManager.h"

namespace seafront::inline Toy {
namespace {

constexpr int kCommon = static_cast<int>(ToyRarityType::Common_Rarity);
constexpr int kEpic = static_cast<int>(ToyRarityType::Special_Rarity);
constexpr int kLegend = static_cast<int>(ToyRarityType::Legent_Rarity);

/// The toys that a box can bring now. Limited toys come only in packs.
LiveToys BoxCandidates() {
  // Filters a copy of the list; the records it points to stay in the collection.
  LiveToys toys = InstanceManager::ToyManager().Records();
  std::erase_if(toys, [](const BaseToySaveModel* toy) {
    const ToyConfigModel& row = toy->Row();
    return !row.ToyBuffOpen || row.ToyRarityType > kLegend || !toy->HasRoom() || !ToyManager::IsBuildingShown(row);
  });
  return toys;
}

/// One box while it is being filled.
class BoxFiller {
 public:
  explicit BoxFiller(int mostToys) : mostToys(mostToys) {
    for (BaseToySaveModel* toy : BoxCandidates()) pools[toy->Row().ToyRarityType].push_back(toy);
  }

  void AddCopies(int count, int rarity) {
    for (int i = 0; i < count; ++i) {
      BaseToySaveModel* toy = PickWithFallback(rarity);
      // No toy can take a copy any more, so the remaining copies are dropped and the box brings
      // fewer than asked for.
      if (toy == nullptr) return;
      toy->ShowWaitUseNums = ++toy->WaitUseNums;
      // Does nothing for a toy that is already in the box, so the size of `contents` is the number
      // of different toys, which Pick compares with `mostToys`.
      contents.emplace(toy->ToyId, toy);
    }
  }

  const ToyDraw& Contents() const { return contents; }

 private:
  // Tries the wanted rarity, then each lower one, and only then epic and legend. A common copy
  // with no common toy available therefore becomes an epic one, or failing that a legend one.
  BaseToySaveModel* PickWithFallback(int rarity) {
    for (int lower = rarity; lower >= kCommon; --lower) {
      if (BaseToySaveModel* toy = Pick(lower)) return toy;
    }
    BaseToySaveModel* epic = Pick(kEpic);
    return epic != nullptr ? epic : Pick(kLegend);
  }

  BaseToySaveModel* Pick(int rarity) {
    // Below the limit any toy of the rarity may come, including one already in the box. At the
    // limit only toys in the box can get more: with `mostToys` at 3, the third different toy
    // closes the pools. A rarity without toys yields an empty pool and so null.
    if (std::ssize(contents) < mostToys) return PickAmong(pools[rarity]);
    LiveToys inBox;
    for (const auto& [id, toy] : contents) {
      if (toy->Row().ToyRarityType == rarity) inBox.push_back(toy);
    }
    return PickAmong(inBox);
  }

  static BaseToySaveModel* PickAmong(LiveToys& toys) {
    std::erase_if(toys, [](const BaseToySaveModel* toy) { return !toy->HasRoom(); });
    return toys.empty() ? nullptr : RandomUtils::ListRandom(toys).front();
  }

  int mostToys;
  std::map<int, LiveToys> pools;
  ToyDraw contents;
};

/// The copies beyond the guaranteed ones that luck adds at one rarity; `headroom` itself is never reached above 1.
int RollExtraCopies(const ChestConfigModel& chest, int rarity, int headroom) {
  std::vector<RandomObject> odds;
  // `number` is the position in the weight list counted from 1 and is compared with the rarity. A
  // weight of zero is left out but keeps its place: weights 50, 0, 30 give the entries 1 and 3.
  for (int number = 0; const int weight : chest.RarietyWeight) {
    ++number;
    if (weight > 0) odds.emplace_back(weight, number);
  }
  if (RandomUtils::GetRandomListByWeight(odds) != rarity) return 0;
  // A headroom of 3 gives 1 or 2 extra copies; a headroom of 1 or less gives 1.
  return RandomUtils::GetRandom(1, std::max(headroom, 1));
}

}  // namespace

ToyDraw NewToyRewardManager::ChoicToyData(const ChestConfigModel& chest) {
  const int epics = chest.EpicCardLeastLimited;
  const int legends = chest.LegendCardLeastLimited;
  BoxFiller box(chest.ChestCardTypeNum);
  // The guaranteed copies go in first, while the limit on different toys still leaves the pools
  // open to them.
  box.AddCopies(epics, kEpic);
  box.AddCopies(legends, kLegend);
  // Each call rolls separately, so one box can win extras of both rarities.
  const int extraLegends = RollExtraCopies(chest, kLegend, chest.MaxLegendNum - legends);
  const int extraEpics = RollExtraCopies(chest, kEpic, chest.MaxEpicNum - epics);
  box.AddCopies(extraLegends, kLegend);
  box.AddCopies(extraEpics, kEpic);
  // Of 10 cards with 1 epic, 1 legend and 2 extra legends, 6 are left for common toys. A negative
  // rest adds nothing.
  box.AddCopies(chest.ChestCardNum - epics - legends - extraLegends - extraEpics, kCommon);
  return box.Contents();
}

bool NewToyRewardManager::CanDraw(const ChestConfigModel& chest) const {
  // With no different toys allowed, Pick would look only inside the still empty box, so such a
  // draw could bring nothing.
  return chest.ChestCardNum > 0 && chest.ChestCardTypeNum > 0 && !BoxCandidates().empty();
}

}  // namespace seafront::inline Toy
