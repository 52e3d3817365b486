#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace seafront {

/// A reward that the player has earned but that an animation or an unconfirmed window still holds back. It is paid
/// exactly once: by `Pay`, or else when the player quits.
class PendingReward {
 public:
  PendingReward() = default;
  /// `pay` may run after its window has gone, so it captures values only and shows nothing.
  explicit PendingReward(std::function<void()> pay);

  bool IsPending() const { return payment && *payment; }
  void Pay();
  /// The reward has been handed over in another way, such as a fly-in or a doubled amount.
  void Dismiss();

 private:
  std::shared_ptr<std::function<void()>> payment;
};

}  // namespace seafront
