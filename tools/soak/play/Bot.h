#pragma once

#include "soak/play/Player.h"
#include "soak/play/Wish.h"

namespace seafront {

/// An attentive player. It decides by asking the managers and acts by touches alone. It takes every timed offer and
/// daily reward, but nothing free from the shop and no gift for being short of cash; gold bricks go on card boxes.
class Bot : public Player {
 public:
  Bot(Game& game, Pace& pace);

  void PlayARound() override;

 private:
  // Purchases.
  void Shop();
  void OpenPlaceOf(const Wish& wish);
  void BuyAllWantedWith(const Wish& first);
  void ChooseBuyMode(bool allAtOnce);

  // What there is to collect.
  void TakeLaneOffer();
  void KeepCampaignsRunning();
  void OpenBoxes();
  void OpenBox(int type, const char* way);

  // What comes round by the hour or the day.
  void TakeDailyGift();
  void SpinRoulette();
  void PlayEggGame();
  void TakeABreak();

  Driver::Duration nextEggGame = 20min;
  Driver::Duration nextBreak = 25min;
  int breaks = 0;
  std::chrono::sys_days dayOfSpins;  ///< The last day whose spins are used up.
};

}  // namespace seafront
