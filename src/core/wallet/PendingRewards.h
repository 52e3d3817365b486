#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/wallet/KeptReward.h"

namespace seafront {

/// A reward that the player has earned but that an animation or an unconfirmed window still holds back. It is paid
/// exactly once: by `Pay`, or else when the player quits.
///
/// One that is kept is also written to the save, in the frame that earns it, so that it reaches the disk in the same
/// commit as whatever records it as taken. A run that ends with no quit hooks leaves it there, and the next start pays
/// it through `PayKept`.
class PendingReward {
 public:
  /// Pays a kept reward from its record, whether in this run or the next.
  using KeptPayment = void (*)(const std::string& record);

  PendingReward() = default;
  /// `pay` may run after its window has gone, so it captures values only and shows nothing.
  explicit PendingReward(std::function<void()> pay);
  /// Kept under its kind, with a record that says what it pays.
  PendingReward(std::string_view kind, std::string record, KeptPayment pay);

  bool IsPending() const { return state && state->pay; }
  void Pay();
  /// The reward has been handed over in another way, such as a fly-in or a doubled amount.
  void Dismiss();

  /// Pays what an earlier run kept of this kind and left unpaid. Called once, at start.
  static void PayKept(std::string_view kind, KeptPayment pay);

 private:
  struct State {
    std::function<void()> pay;
    int keptId = 0;  ///< Its entry in the save; 0 when it has none.
  };

  void Enlist();
  /// Takes the payment, and its entry out of the save.
  std::function<void()> Settle();

  std::shared_ptr<State> state;
};

}  // namespace seafront
