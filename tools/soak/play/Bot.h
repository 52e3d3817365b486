#pragma once

#include "soak/play/Hands.h"
#include "soak/play/Pace.h"
#include "soak/play/Wish.h"
#include "support/Game.h"

namespace seafront {

/// An attentive player. It decides by asking the managers and acts by touches alone. It takes every timed offer and
/// daily reward, but nothing free from the shop and no gift for being short of cash; gold bricks go on card boxes.
class Bot {
 public:
  Bot(Game& game, Pace& pace);

  void PlayTutorial();
  /// Makes one round of all that wants attention, from the main screen and back to it.
  void PlayARound();

 private:
  /// Notes the deed and returns to the main screen.
  void Done();

  // Purchases.
  void Shop();
  void OpenPlaceOf(const Wish& wish);
  void BuyAllWantedWith(const Wish& first);
  void ChooseBuyMode(bool allAtOnce);

  // What there is to collect.
  void ClaimTasks();
  void EmptyVendingMachines();
  void TakeOffers();
  void KeepCampaignsRunning();
  void OpenBoxes();
  void OpenBox(int type, const char* way);

  // What comes round by the hour or the day.
  void TakeDailyGift();
  void SpinRoulette();
  void PlayEggGame();
  void TakeABreak();

  Game& game;
  Pace& pace;
  Hands hands;
  Driver::Duration nextEggGame = 20min;
  Driver::Duration nextBreak = 25min;
  int breaks = 0;
  std::chrono::sys_days dayOfSpins;  ///< The last day whose spins are used up.
};

}  // namespace seafront
