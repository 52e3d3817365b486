#pragma once

#include <cstdint>
#include <optional>

#include "core/base/Singleton.h"

namespace seafront {

/// What the player may take per UTC day: roulette spins, the check-in, starts of the egg game, VIP bonuses and the
/// daily claim. It keeps nothing itself; every counter is in the save store. A feature's day is renewed only by its
/// `Update...Checkpoints`, which its window calls when it opens.
class GeneralRewardManager : public Singleton<GeneralRewardManager> {
 public:
  static constexpr int MaxDailyRouletteCount = 6;
  static constexpr int DailyCheckResetDuration = 604800;
  static constexpr int MaxDailyPublicizeBonusCount = 6;
  static constexpr int kCheckInDays = 7;

  /// The index of the roulette row drawn; -1 when the chances end below the draw.
  int GetRandomRouletteReward() const;
  bool AllowDailyRouletteSpin() const;
  void SetRouletteCheckpoint();
  void UpdateRouletteCheckpoints();
  void ClaimRouletteBonus();

  void UpdateEggFrenzyCheckpoints();
  void StartEggFrenzy(bool isQuickStart);
  /// The seconds since the last normal start. A start left ahead of the clock is moved back to now.
  std::int64_t GetEggFrenzyNormalDuration();
  /// True when the round's egg is safe.
  bool TestEggBomb(int round) const;
  /// The one-second tick.
  void UpdateEggFrenzyCountDown() const;

  bool AllowVIPPublicizeBonus() const;
  void UpdateVIPPublicizeCheckpoints();
  void SetVIPPublicizeCheckpoint();

  void CheckAndOpenDailyCheckView();
  /// Frees the check-in slots whose stamp is a week old, and brings back to now those ahead of the clock.
  void UpdateDailyCheckCheckpoints();
  bool ShouldOpenDailyCheckView() const;
  void SetDailyCheckCheckpoint(int day, bool chk);
  /// Today's slot of the check-in, from 0.
  int GetDailyCheckToday() const;
  /// The first unclaimed slot before today's.
  std::optional<int> GetFirstMissedDay() const;

  bool AllowSubscriptionReward() const;
  void SetSubscriptionRewardCheckpoint();
};

}  // namespace seafront
