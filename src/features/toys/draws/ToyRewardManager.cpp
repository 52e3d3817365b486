/*
 * Turns a budget of copies for each rarity into a set of different toys, each with the number of
 * copies it is due. The free draw takes its two lists from the settings, and GetRewardData walks
 * them in step, one entry per rarity. For each rarity the total is split into random parts, which
 * are then matched, largest first, with toys below their top level. The results are pointers to
 * the toys' own records, and the amounts are only noted there in WaitUseNums, so the caller still
 * has to commit them.
 */
#include "features/toys/draws/ToyRewardManager.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <numeric>

#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/utils/RandomUtils.h"
#include "features/toys/ToyManager.h"

namespace seafront::inline Toy {
namespace {

constexpr int kMostParts = 10;
constexpr int kCapsuleShuffles = 3;

/// The share of the whole that each part but the last may have.
std::vector<RangeNumber> SharesOfParts(int count) {
  // For counts up to kMostParts the upper bounds add up to at most 0.9, so the last part is never
  // left with a negative rest. With 4 parts of 100 copies, the first three take about 20 to 30
  // each and the last gets the 10 to 40 that remain. A count of 1 gives an empty list, and the
  // single part is then the whole.
  switch (count) {
    case 2: return {{0.3F, 0.5F}};
    case 3: return {{0.2F, 0.3F}, {0.3F, 0.5F}};
    case 4: return std::vector<RangeNumber>(3, {0.2F, 0.3F});
    case 5: return std::vector<RangeNumber>(4, {0.1F, 0.2F});
    default: return std::vector<RangeNumber>(count - 1, {0.05F, 0.1F});
  }
}

int RestAfter(const std::vector<int>& parts, int whole) { return whole - std::reduce(parts.begin(), parts.end()); }

/// The toys of the rarity that the machine may give copies to: those in the city's pool below their top level.
LiveToys CandidatesOf(int rarity) {
  LiveToys candidates = InstanceManager::ToyManager().GetToyDataByRarity(rarity);
  // The list is a local copy, so toys can be dropped from it without touching the manager's own.
  std::erase_if(candidates, std::mem_fn(&BaseToySaveModel::IsAtTopLevel));
  return candidates;
}

}  // namespace

bool ToyRewardManager::CanFireFreeToyReward() {
  const BaseConfigModel& settings = CsvReaderManager::Instance().BaseConfig();
  for (int rarity = 1; rarity <= static_cast<int>(ToyRarityType::Legent_Rarity); ++rarity) {
    const int toyCount = settings.free_machine_toy_num_list.at(rarity - 1);
    const int copies = settings.toy_machine_free_get_list.at(rarity - 1);
    // Mirrors what the draw itself needs: GetRealRewardNum gives no parts for a count outside 1 to
    // kMostParts, and without candidates no toy is chosen.
    if (toyCount >= 1 && toyCount <= kMostParts && copies > 0 && !CandidatesOf(rarity).empty()) return true;
  }
  return false;
}

CapsuleDraw ToyRewardManager::FireFreeToyRewardAction() {
  const BaseConfigModel& settings = CsvReaderManager::Instance().BaseConfig();
  return GetRewardData(settings.free_machine_toy_num_list, settings.toy_machine_free_get_list);
}

CapsuleDraw ToyRewardManager::GetRewardData(const std::vector<int>& toyCounts, const std::vector<int>& copyCounts) {
  CapsuleDraw draw;
  for (int rarity = 1; rarity <= static_cast<int>(ToyRarityType::Legent_Rarity); ++rarity) {
    const int toyCount = toyCounts.at(rarity - 1);
    const int copies = copyCounts.at(rarity - 1);
    // A rarity skipped here has no entry in the result, while one that finds no candidates has an
    // entry with an empty list.
    if (toyCount == 0 || copies == 0) continue;
    draw[static_cast<ToyRarityType>(rarity)] = GetTargetDataByRarityType(toyCount, copies, rarity);
  }
  return draw;
}

LiveToys ToyRewardManager::GetTargetDataByRarityType(int toyCount, int copies, int rarity) {
  std::vector<int> parts = GetRealRewardNum(toyCount, copies);
  // The largest part chooses first, while all candidates are still there, and the cut below drops
  // the smallest parts. Parts of 50, 30 and 20 for two toys become 50 and 50.
  std::ranges::sort(parts, std::greater());
  // Fewer toys that can take copies than parts: the last of them takes the rest, so that every copy is given.
  LiveToys candidates = CandidatesOf(rarity);
  if (!candidates.empty() && candidates.size() < parts.size()) {
    parts.resize(candidates.size() - 1);
    parts.push_back(RestAfter(parts, copies));
  }

  LiveToys chosen;
  for (const int part : parts) {
    BaseToySaveModel* toy = GetTargetData(part, candidates);
    if (toy == nullptr) break;
    toy->WaitUseNums = part;
    chosen.push_back(toy);
    // A chosen toy leaves the list, so no toy is drawn twice.
    std::erase(candidates, toy);
  }
  return chosen;
}

std::vector<int> ToyRewardManager::GetRealRewardNum(int toyCount, int copies) {
  if (toyCount < 1 || toyCount > kMostParts) return {};
  // With 2 or 3 parts none may come out empty: 3 copies in 3 parts give 1, 1 and 1. With 4 parts
  // the same 3 copies give 0, 0, 0 and 3, since the cast cuts off fractions and the last part
  // collects them.
  const auto atLeastOne = [toyCount](int part) { return toyCount == 2 || toyCount == 3 ? std::max(part, 1) : part; };
  std::vector<int> parts;
  for (const RangeNumber& share : SharesOfParts(toyCount)) {
    const float part = static_cast<float>(copies) * RandomUtils::GetRandom(share.Min, share.Max);
    parts.push_back(atLeastOne(static_cast<int>(part)));
  }
  parts.push_back(atLeastOne(RestAfter(parts, copies)));
  return parts;
}

BaseToySaveModel* ToyRewardManager::GetTargetData(int part, LiveToys& candidates) {
  if (candidates.empty()) return nullptr;
  LiveToys fitting;
  std::ranges::copy_if(candidates, std::back_inserter(fitting),
                       [part](const BaseToySaveModel* toy) { return toy->TotalNeedNums >= part + toy->TotalHadNums; });
  // When no toy needs the whole part, any candidate may get it. The shuffle then reorders the
  // caller's list, whose order nothing relies on.
  LiveToys& choice = fitting.empty() ? candidates : fitting;
  for (int i = 0; i < kCapsuleShuffles; ++i) RandomUtils::ListRandom(choice);
  return choice.front();
}

}  // namespace seafront::inline Toy
