/*
 * Draws numbers from the shared random generator and builds weighted choices, signs and indices on
 * them. Each draw advances that generator, so adding or reordering draws changes what later
 * callers get.
 */
#include "core/utils/RandomUtils.h"

#include <algorithm>

#include "platform/base/Lists.h"
#include "platform/base/Numeric.h"
#include "platform/base/Random.h"

namespace seafront::inline GameUtils {

int RandomUtils::GetRandomListByWeight(const std::vector<RandomObject>& list) {
  if (list.empty()) Raise("there is nothing to draw from");
  double total = 0;
  for (const RandomObject& entry : list) total += entry.Weight() + 1.0;
  std::vector<double> scores;
  scores.reserve(list.size());
  // The highest score wins, so weight helps but is not a proportional chance. With weights 9 and
  // 0, the second entry wins only if its draw is more than 9 higher. The added 1 applies to every
  // entry, and a tie goes to the earlier one.
  for (const RandomObject& entry : list) scores.push_back(entry.Weight() + 1.0 + GetRandom(0, Truncate(total)));
  return list[std::ranges::max_element(scores) - scores.begin()].Number();
}

std::vector<RandomObject> RandomUtils::GetWeightByEffect(std::vector<RandomObject> originWeightList, double efectValue,
                                                         const std::vector<int>& effectPosition) {
  constexpr double kWholeWeight = 100000;
  const auto isListed = [&](const RandomObject& entry) {
    // The position comes from the entry's address, so the loops must pass references into this
    // list, not copies.
    return Contains(effectPosition, &entry - originWeightList.data());
  };
  double total = 0;
  double listed = 0;
  for (const RandomObject& entry : originWeightList) {
    total += entry.Weight();
    if (isListed(entry)) listed += entry.Weight();
  }
  // With weights 1 and 3, the first listed and an effect of 2, the listed share is 1 * 2 / 4 =
  // 0.5, and both entries end at 50000.
  const double listedShare = total == 0 ? 0 : listed * efectValue / total;
  for (RandomObject& entry : originWeightList) {
    const double share = isListed(entry) ? listedShare : 1 - listedShare;
    const double groupWeight = isListed(entry) ? listed : total - listed;
    // A group without weight gets 0 instead of a division by zero.
    entry.SetWeight(groupWeight == 0 ? 0 : RoundHalfEven(share * entry.Weight() / groupWeight * kWholeWeight));
  }
  return originWeightList;
}

float RandomUtils::GetRandom(float min, float max) { return Random::Shared().Range(min, max); }

int RandomUtils::GetRandom(int min, int max) { return Random::Shared().Range(min, max); }

int RandomUtils::GetRandom(int min, int max, int offSet) {
  const double scale = offSet;
  // Draws on a finer scale, then cuts to a whole number: with offSet 100, a draw of 150 gives 1.
  return offSet == 0 ? 0 : Truncate(GetRandom(Truncate(min * scale), Truncate(max * scale)) / scale);
}

int RandomUtils::GetRandomSeed() { return static_cast<int>(Random::Shared().Next()); }

int RandomUtils::GetRandomFocusPower(int minValue, int maxValue, bool isHadDirector) {
  const int value = GetRandom(minValue, maxValue);
  // Parity decides the sign, without a second draw: 7 becomes -7, while 8 stays.
  return isHadDirector && value % 2 != 0 ? -value : value;
}

float RandomUtils::GetRandomFocusPowerForFloat(float minValue, float maxValue, bool isHadDirector) {
  const float value = GetRandom(minValue, maxValue);
  // The second draw is made only when a sign is wanted.
  return !isHadDirector || GetRandom(0.0F, 10.0F) > 5 ? value : -value;
}

int RandomUtils::ShuffleIndex(int count, int offSet) {
  const int draw = GetRandom(0, Truncate(static_cast<double>(offSet) * count - 1));
  // With count 3 and offSet 10, a draw of 29 gives index 2. The count must be at least 1, or the
  // clamp's bounds cross.
  return std::clamp(Truncate(static_cast<float>(draw) / static_cast<float>(offSet)), 0, count - 1);
}

}  // namespace seafront::inline GameUtils
