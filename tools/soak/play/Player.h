#pragma once

#include "soak/play/Hands.h"
#include "soak/play/Pace.h"
#include "support/Game.h"

namespace seafront {

/// What every kind of player does alike: the tutorial, the tasks' prizes and whatever the main screen offers.
class Player {
 public:
  Player(Game& game, Pace& pace);
  virtual ~Player() = default;
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  void PlayTutorial();
  /// Makes one round of all that wants attention, from the main screen and back to it.
  virtual void PlayARound() = 0;

 protected:
  static constexpr auto kBetweenRounds = 2s;
  static constexpr auto kBetweenPurchases = 200ms;

  /// As the counter at the top of the screen shows it.
  static double CashInHand();

  /// Notes the deed and returns to the main screen.
  void Done();

  /// Claims every task whose card shows it complete.
  void ClaimTasks();
  /// The ship, the speed-up and the helicopter, while their offers are shown.
  void TakeOffers();
  void EmptyVendingMachines();

  Game& game;
  Pace& pace;
  Hands hands;
};

}  // namespace seafront
