#pragma once

namespace seafront {

/// The day's one free draw, which the common card box and the capsule machine share. It returns at local midnight.
class ToyFreeRewardManager {
 public:
  void Init();

  /// The device's date as yyyyMMdd.
  static int GetCurrentDay();
  bool IsEnableChoicFreeProp() const { return LastRewardTime < GetCurrentDay(); }
  /// Takes today's draw.
  void ChiocFreeProp();
  static void SaveData();

  int LastRewardTime = 0;  ///< The date of the last free draw.

 private:
  bool isInit = false;
};

}  // namespace seafront
