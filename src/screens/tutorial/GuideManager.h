#pragma once

#include <vector>

namespace seafront::inline Guide {

enum class TriggleGuide { None = 0, UnlockBuilding = 1, UnlockCity = 2, CompleteUnlockCity = 3, Market = 4 };
enum class GuideClickSpecies { None = 0, Restaurant = 1, Hotel = 2, TollStation = 3, SnackStalls = 4, Market = 5 };

/// Owns the guide index, the number of tutorial steps passed, and the gate that the rest of the game reads.
class GuideManager {
 public:
  /// The steps that follow one another before the city starts; the others each follow a tutorial task.
  static constexpr int MAX_GUIDE_NUM = 6;
  /// The index once the tutorial is over.
  static constexpr int kAllSteps = 10;

  void Init();

  /// Whether the forced steps are passed.
  bool IsGuideComplete() const { return currentGuideIndex >= MAX_GUIDE_NUM; }
  int CurrentGuideIndex() const { return currentGuideIndex; }
  /// The facility that may be tapped during the forced steps. No step allows one.
  GuideClickSpecies CurrentEnableOpen() const { return GuideClickSpecies::None; }
  const std::vector<TriggleGuide>& TriggleGuideList() const { return triggleGuideList; }

  /// Counts one more step as passed, and saves.
  void PassStep();
  void SaveData() const;
  /// For developers: marks every step and every triggered guide as done.
  void CompleteGuideForTest();

 private:
  bool isInit = false;
  int currentGuideIndex = 0;
  std::vector<TriggleGuide> triggleGuideList;
};

}  // namespace seafront::inline Guide
