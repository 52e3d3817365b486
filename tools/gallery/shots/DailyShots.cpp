#include "features/daily/GeneralRewardManager.h"
#include "gallery/Gallery.h"
#include "support/CityState.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

void StartWithIncome(Studio& game) {
  StartInCity(game, {.buildings = 3, .stage = 1});
  game.Wait(2s);
}

void SnapAfter(Studio& game, Driver::Duration wait, std::string_view detail) {
  game.Wait(wait);
  game.Snap(detail);
}

void ShowRoulette(Studio& game) {
  StartWithIncome(game);
  game.Tap("MainView/RouletteBtn");
  SnapAfter(game, 1s, "1-ready");
  game.Tap("RouletteView/FreeSpin");
  SnapAfter(game, 3s, "2-turning");
  SnapAfter(game, 1300ms, "3-stopped");
  SnapAfter(game, 2s, "4-prize");
  while (GeneralRewardManager::Instance().AllowDailyRouletteSpin())
    GeneralRewardManager::Instance().SetRouletteCheckpoint();
  GameUIUtils::CloseWindow(WindowID::RouletteView);
  GameUIUtils::ShowWindow(WindowID::RouletteView);
  SnapAfter(game, 1s, "5-used-up");
}

void ShowCheckIn(Studio& game) {
  StartWithIncome(game);
  auto& rewards = GeneralRewardManager::Instance();
  rewards.CheckAndOpenDailyCheckView();
  SnapAfter(game, 1s, "1-first-day");
  game.Tap("DailyCheckView/Claim");
  SnapAfter(game, 3s, "2-gift");
  game.Tap("SubscriptionView/Claim");
  GameUIUtils::CloseWindow(WindowID::NewToyChoiceResultView);
  SnapAfter(game, 3s, "3-gift-taken");
  game.Tap("SubscriptionView/Close");
  game.MoveClock(72h);
  rewards.CheckAndOpenDailyCheckView();
  SnapAfter(game, 1s, "4-missed");
}

void ShowEggGame(Studio& game) {
  StartWithIncome(game);
  game.Tap("MainView/EggFrenzyBtn");
  SnapAfter(game, 1s, "01-start");
  game.Tap("EggFrenzyView/Start");
  SnapAfter(game, 1s, "02-board");
  game.Tap("Board/Egg[4]/Intact");
  SnapAfter(game, 250ms, "03-crack");
  SnapAfter(game, 400ms, "04-hatch");
  SnapAfter(game, 850ms, "05-flight");
  while (!Driver::IsShown("Egg[4]/Bomb")) {
    game.RunUntil([] { return Driver::CanTap("Board/Egg[4]/Intact"); });
    game.Tap("Board/Egg[4]/Intact");
    game.Wait(600ms);
  }
  game.Snap("06-bomb");
  SnapAfter(game, 400ms, "07-blast");
  SnapAfter(game, 1500ms, "08-lost");
  game.Tap("Failure/Revive");
  game.Tap("CashOut");
  SnapAfter(game, 800ms, "09-cash-out");
  game.Tap("Success/Take");
  game.Wait(3s);
  game.Tap("MainView/EggFrenzyBtn");
  SnapAfter(game, 1s, "10-waiting");
}

void ShowNoAdsNotice(Studio& game) {
  StartWithIncome(game);
  GameUIUtils::ShowWindow(WindowID::NoAdsView);
  game.Wait(1s);
}

}  // namespace

const Shots kDailyShots{{"daily-roulette", ShowRoulette},
                        {"daily-check-in", ShowCheckIn},
                        {"daily-eggs", ShowEggGame},
                        {"daily-no-ads", ShowNoAdsNotice}};

}  // namespace seafront
