#pragma once

#include <array>
#include <string>

#include "soak/play/Player.h"

namespace seafront {

/// A newcomer, who does only what the screen points at and decides by what it shows: the task cards in order, each
/// through its Go button and the purchases in the window that this opens; the offers, the helicopter and the ship;
/// every sign on the map whose price is lit, before the tasks; and the reset and the VIP campaign once their buttons
/// have a dot. Otherwise it waits.
class Follower : public Player {
 public:
  Follower(Game& game, Pace& pace) : Player(game, pace) {}

  void PlayARound() override;

 private:
  /// What became of the last visit to a task's window in which nothing could be bought.
  struct FutileVisit {
    std::string task;  ///< As its card names it.
    Driver::Duration at{};
    double cash = 0;
  };

  /// Whether it bought anything for the task in that slot.
  bool FollowTask(int slot);
  bool IsWorthAVisit(int slot, const std::string& task) const;
  /// Buys with the button until the task's card shows it complete, or the price is no longer lit or the cash is short.
  bool BuyUntilComplete(int slot, const std::string& button);
  bool StartCampaign();
  bool OpenBox();
  void BuySigns();
  void TakeVipCampaign();
  void TakeReset();

  std::array<FutileVisit, 3> futile{};
};

}  // namespace seafront
