#pragma once

#include <functional>

#include "config/rewards/ResetConfigCSVAutoModel.h"
#include "core/numbers/BigNumber.h"

namespace seafront {

/// The city reset, which trades the city for a lasting multiplier of all income. Gold bricks and toys stay.
class ResetManager {
 public:
  ResetManager();

  int CurrentLevel() const;
  /// Null when the table has no such level.
  const ResetConfigCSVAutoModel* GetResetModel(int level) const;
  bool IsMaxLevel() const;
  bool IsEnableReset() const;
  bool IsShowRedPoint() const { return IsEnableReset(); }
  BigNumber CurrentPrice() const;
  double CurrentBuffMult() const;

  /// Grants the level's starting cash, and once per installation the starting gold bricks. Sends no message.
  void SendOriginValue();
  /// The callback hears whether the reset took place.
  void FireReset(const std::function<void(bool)>& callback = {});
  void SaveUnlockedTown();
};

}  // namespace seafront
