/*
 * Plays the roulette, the daily check-in, the egg game and the no-ads notice, all from the same
 * small city. Most steps go through the buttons a player would tap; managers and windows are
 * called directly to skip what would take days or many spins. The fixed waits follow the
 * animations, so a change to their length calls for a look at the pictures.
 */
#include "features/daily/GeneralRewardManager.h"
#include "gallery/Gallery.h"
#include "support/CityState.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

void StartWithIncome(Studio& game) { game.Start({.buildings = 3, .stage = 1}); }

void ShowRoulette(Studio& game) {
  StartWithIncome(game);
  game.Tap("MainView/RouletteBtn");
  game.SnapAfter(1s, "1-ready");
  game.Tap("RouletteView/FreeSpin");
  // Counted from the tap, the next three pictures fall at 3 s, 4.3 s and 6.3 s.
  game.SnapAfter(3s, "2-turning");
  game.SnapAfter(1300ms, "3-stopped");
  game.SnapAfter(2s, "4-prize");
  // Uses up the spins that are left today. The window is then closed and opened again, so that it
  // is set up with none remaining.
  while (GeneralRewardManager::Instance().AllowDailyRouletteSpin())
    GeneralRewardManager::Instance().SetRouletteCheckpoint();
  GameUIUtils::CloseWindow(WindowID::RouletteView);
  GameUIUtils::ShowWindow(WindowID::RouletteView);
  game.SnapAfter(1s, "5-used-up");
}

/// A box won on the wheel, which the shipped table leaves to chance.
void ShowBoxPrize(Studio& game) {
  // Reward 3 has a prob of 100 and the others 0, so the wheel can only stop there. The table is
  // replaced before the game starts and reads it.
  game.host.resources.Override("CSV/roulette_config.csv",
                               "reward_id,category,item_id,min_amt,max_amt,prob\n-\n1,0,1,100,200,0\n2,1,2,3,9,0\n"
                               "3,2,5,1,1,100\n4,0,1,400,800,0\n5,1,2,20,40,0\n6,2,4,1,1,0\n");
  StartWithIncome(game);
  game.Tap("MainView/RouletteBtn");
  game.Wait(1s);
  game.Tap("RouletteView/FreeSpin");
  game.Wait(6300ms);
}

void ShowCheckIn(Studio& game) {
  StartWithIncome(game);
  auto& rewards = GeneralRewardManager::Instance();
  rewards.CheckAndOpenDailyCheckView();
  game.SnapAfter(1s, "1-first-day");
  game.Tap("DailyCheckView/Claim");
  game.SnapAfter(3s, "2-gift");
  game.Tap("SubscriptionView/Claim");
  GameUIUtils::CloseWindow(WindowID::NewToyChoiceResultView);
  game.SnapAfter(3s, "3-gift-taken");
  game.Tap("SubscriptionView/Close");
  // Three days pass without a check-in, so the view opens again with days missed.
  game.MoveClock(72h);
  rewards.CheckAndOpenDailyCheckView();
  game.SnapAfter(1s, "4-missed");
}

void ShowEggGame(Studio& game) {
  StartWithIncome(game);
  game.Tap("MainView/EggFrenzyBtn");
  game.SnapAfter(1s, "01-start");
  game.Tap("EggFrenzyView/Start");
  game.SnapAfter(1s, "02-board");
  game.Tap("Board/Egg[4]/Intact");
  game.SnapAfter(250ms, "03-crack");
  game.SnapAfter(400ms, "04-hatch");
  game.SnapAfter(850ms, "05-flight");
  // What an egg hides varies, so the same place is tapped until a bomb turns up. Each pass first
  // waits for a whole egg that can be tapped, since the last one takes time to be replaced.
  while (!Driver::IsShown("Egg[4]/Bomb")) {
    game.RunUntil([] { return Driver::CanTap("Board/Egg[4]/Intact"); });
    game.Tap("Board/Egg[4]/Intact");
    game.Wait(600ms);
  }
  game.Snap("06-bomb");
  game.SnapAfter(400ms, "07-blast");
  game.SnapAfter(1500ms, "08-lost");
  // Reviving carries the lost round on, so that it can still be cashed out for the pictures of a
  // success.
  game.Tap("Failure/Revive");
  game.Tap("CashOut");
  game.SnapAfter(800ms, "09-cash-out");
  game.Tap("Success/Take");
  game.Wait(3s);
  game.Tap("MainView/EggFrenzyBtn");
  game.SnapAfter(1s, "10-waiting");
}

void ShowNoAdsNotice(Studio& game) {
  StartWithIncome(game);
  GameUIUtils::ShowWindow(WindowID::NoAdsView);
  game.Wait(1s);
}

}  // namespace

const Shots kDailyShots{{"daily-roulette", ShowRoulette},
                        {"daily-roulette-box", ShowBoxPrize},
                        {"daily-check-in", ShowCheckIn},
                        {"daily-eggs", ShowEggGame},
                        {"daily-no-ads", ShowNoAdsNotice}};

}  // namespace seafront
