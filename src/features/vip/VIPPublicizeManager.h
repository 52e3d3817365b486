#pragma once

#include <cstdint>

namespace seafront::inline VIPPublicize {

/// The saved period of the VIP campaign.
struct VIPPublicizeSaveModel {
  std::int64_t LastTakeEffectTimetemp = 0;  ///< When it began, in UTC seconds.
  int Duration = 0;
  int EffectAmount = 0;
  int LastChoicPropsDays = 0;

  void JsonKeys(auto key) {
    key("LastTakeEffectTimetemp", LastTakeEffectTimetemp);
    key("Duration", Duration);
    key("EffectAmount", EffectAmount);
    key("LastChoicPropsDays", LastChoicPropsDays);
  }
};

/// The VIP campaign, which multiplies what visitors pay. Each reward offer buys more time, up to a cap.
class VIPPublicizeManager {
 public:
  void Init();
  /// The one-second tick: announces the end of the campaign.
  void UpdateState();
  /// Adds one offer's time.
  void FireBuff();

  bool IsBuffAvaliableState() const { return CurrentLastTime() > 0; }
  /// The seconds left; never below 0.
  std::int64_t CurrentLastTime() const;
  double CurrentIncomeRewardMulti() const { return IsBuffAvaliableState() ? MaxIncomeRewardMulti() : 1.0; }
  static double MaxIncomeRewardMulti();
  static int OnceAddTimeByVideo();
  static int MaxAddTime();

 private:
  void AnnounceState();
  /// Keeps a clock set back from lengthening the period.
  void FollowClock();
  void SaveVIPPublicizeData() const;

  VIPPublicizeSaveModel saveModel;
  std::int64_t lastSeenSeconds = 0;  // The clock when the manager last looked at it.
  bool isEffectState = false;        // As last announced.
  bool isInit = false;
};

}  // namespace seafront::inline VIPPublicize
