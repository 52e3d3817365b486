#pragma once

#include <utility>
#include <vector>

#include "platform/base/Error.h"

namespace seafront::inline GameUtils {

/// One entry of a weighted choice.
class RandomObject {
 public:
  RandomObject() = default;
  RandomObject(int weight, int number) : weight(weight), number(number) {}

  int Weight() const { return weight; }
  void SetWeight(int value) { weight = value; }
  /// What the choice returns when this entry wins.
  int Number() const { return number; }
  void SetNumber(int value) { number = value; }

 private:
  int weight = 0;
  int number = 0;
};

struct RangeNumber {
  float Min = 0;
  float Max = 0;
};

/// The limits within which a designer may set a `RangeNumber`.
struct MinMaxRangeAttribute {
  float minLimit = 0;
  float maxLimit = 0;
};

/// The random draws of the rules. All come from the run's one generator, so that successive draws are independent and
/// a run can be repeated from its seed. Integer ranges exclude their upper end; a draw from an empty list raises.
class RandomUtils {
 public:
  /// Each entry scores its weight plus a draw below the total, and the best wins: a heavier entry wins more often,
  /// though not in proportion to its weight.
  static int GetRandomListByWeight(const std::vector<RandomObject>& list);
  /// Weights out of 100000 in which the entries at `effectPosition` together have `efectValue` times their share.
  static std::vector<RandomObject> GetWeightByEffect(std::vector<RandomObject> originWeightList, double efectValue,
                                                     const std::vector<int>& effectPosition);

  template <class T>
  static T GetRamdomInList(const std::vector<T>& list) {
    if (list.empty()) Raise("there is nothing to draw from");
    return list[GetRandomNumber(0, static_cast<int>(list.size()))];
  }

  /// Shuffles in place.
  template <class T>
  static std::vector<T>& ListRandom(std::vector<T>& myList, int offSet = 1000) {
    for (T& element : myList) std::swap(element, myList[ShuffleIndex(static_cast<int>(myList.size()), offSet)]);
    return myList;
  }

  static int GetRandomNumber(int minNumber, int maxNumber) { return GetRandom(minNumber, maxNumber); }
  static float GetRandom(float min, float max);
  static int GetRandom(int min, int max);
  static int GetRandom(int min, int max, int offSet);
  static int GetRandomSeed();
  /// With a direction, odd draws are negative.
  static int GetRandomFocusPower(int minValue, int maxValue, bool isHadDirector);
  /// With a direction, half of the draws are negative.
  static float GetRandomFocusPowerForFloat(float minValue, float maxValue, bool isHadDirector);

 private:
  static int ShuffleIndex(int count, int offSet);
};

}  // namespace seafront::inline GameUtils
