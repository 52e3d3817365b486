/*
 * Plays the game as a steady player would, in rounds that claim tasks, shop, take offers, open
 * boxes and, from time to time, visit the daily rewards, play the egg game or leave the game for a
 * while. Shopping follows the latest bottleneck: ListWishes turns it into a list whose first entry
 * is treated as the most wanted. Input goes through hands, while pace supplies the time and the
 * bottleneck and is told of purchases. The egg game and the breaks keep their own due times, which
 * are checked once a round.
 */
#include "soak/play/Bot.h"

#include <algorithm>
#include <array>

#include "city/buildings/BuildingManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/wallet/GameDataManager.h"
#include "features/buffs/FastThroughManager.h"
#include "features/daily/GeneralRewardManager.h"
#include "features/marketing/MarketingManager.h"
#include "features/tasks/ChallengeManager.h"
#include "features/toys/CardBoxManager.h"
#include "features/toys/draws/CardBoxOpener.h"
#include "features/toys/draws/ToyFreeRewardManager.h"
#include "features/vip/VIPPublicizeManager.h"

namespace seafront {
namespace {

constexpr int kMostPlacesARound = 4;
constexpr int kMostPurchasesAVisit = 40;
/// Once a window is open, whatever in it is within this factor of the most wanted thing is bought too.
constexpr double kWhileAtIt = 2;
/// With cash for this many of an attraction's next level, the player buys up to the next stage at once.
constexpr double kCashForMaxMode = 500;

constexpr std::array kBoxPanes{"Common", "Rare", "Epic", "Legend"};
constexpr int kCommonBox = 1;
constexpr int kEpicBox = 3;

/// The wheel and the daily gift are not the first things that a newcomer finds.
constexpr auto kFindsDailyRewardsAt = 15min;
constexpr auto kBetweenEggGames = 1h;
constexpr int kEggsRisked = 5;
constexpr auto kBetweenBreaks = 2h;
constexpr auto kShortBreak = 10s;
constexpr auto kLongBreak = 5min;

bool HasGoldForBox(int type) {
  // The price is looked up by kind, counted from 1. A kind without a row in the table makes at()
  // throw.
  return GameDataManager::Instance().GlodBrickCount() >=
         CsvReaderManager::Instance().ChestConfigModelDic().at(type).ChestPrice;
}

bool IsAskedFor(TaskType type) {
  // A completed task that is still listed does not count.
  return std::ranges::any_of(InstanceManager::ChallengeManager().GetCurDoingTasks(),
                             [type](const auto& task) { return task.curType == type && !task.IsComplete(); });
}

}  // namespace

Bot::Bot(Game& game, Pace& pace) : Player(game, pace) {}

void Bot::PlayARound() {
  ClaimTasks();
  Shop();
  TakeOffers();
  TakeLaneOffer();
  EmptyVendingMachines();
  KeepCampaignsRunning();
  OpenBoxes();
  if (pace.Now() >= kFindsDailyRewardsAt) {
    TakeDailyGift();
    SpinRoulette();
  }
  if (pace.Now() >= nextEggGame) PlayEggGame();
  if (pace.Now() >= nextBreak) TakeABreak();
  hands.Pause(kBetweenRounds);
}

void Bot::Shop() {
  for (int places = 0; places < kMostPlacesARound; ++places) {
    // Listed anew for each place, because what was just bought changes the prices and what is
    // wanted.
    const std::vector<Wish> wishes = ListWishes(pace.LatestBottleneck());
    // If the first wish is too dear, the player saves up for it and does not settle for a cheaper
    // one further down.
    if (wishes.empty() || wishes.front().price > CashInHand()) return;
    const Wish& wish = wishes.front();
    if (wish.place == Wish::Place::Map) {
      // This button is on the map itself, so there is no window to open. OpenPlaceOf accordingly
      // does nothing for Map.
      hands.Await(wish.button, [&] { return Driver::IsShown(wish.button); });
      hands.PressOnMap(wish.button);
      hands.Pause(4s);
    } else if (wish.place == Wish::Place::Reset) {
      OpenPlaceOf(wish);
      hands.Press(wish.button, 4s);
    } else {
      OpenPlaceOf(wish);
      BuyAllWantedWith(wish);
    }
    Done();
  }
}

void Bot::OpenPlaceOf(const Wish& wish) {
  switch (wish.place) {
    case Wish::Place::Attraction: return hands.PressOnMap(fmt::format("CityMap/Block/{}", wish.attraction));
    case Wish::Place::Hotel: return hands.PressOnMap("MainMapView/Hotel");
    case Wish::Place::TollStation: return hands.PressOnMap("MainMapView/TollStation");
    case Wish::Place::Market: return hands.Press("MainView/PercentBadge");
    case Wish::Place::Reset: return hands.Press("MainView/MapBtn");
    case Wish::Place::Map: return;
  }
}

void Bot::BuyAllWantedWith(const Wish& first) {
  for (int purchases = 0; purchases < kMostPurchasesAVisit; ++purchases) {
    const std::vector<Wish> wishes = ListWishes(pace.LatestBottleneck());
    // The first match in the list is the most wanted thing sold here, though the list's front may
    // be sold elsewhere.
    const auto wish = std::ranges::find_if(wishes, [&](const Wish& other) { return other.IsSoldWith(first); });
    if (wish == wishes.end() || wish->price > CashInHand()) return;
    // At a price of 2, this takes more than 1000 in cash.
    const bool isSmallChange = wish->price * kCashForMaxMode < CashInHand();
    // If the most wanted thing has a burden of 10, things here are bought up to 20, and the first
    // one above that ends the visit. Small change is exempt.
    if (!isSmallChange && wish->burden > kWhileAtIt * wishes.front().burden) return;
    if (wish->place == Wish::Place::Attraction) ChooseBuyMode(isSmallChange);
    // Long lists may hold the button out of view, and the press needs it on the screen.
    game.ScrollTo(Driver::At(wish->button));
    hands.Press(wish->button, kBetweenPurchases);
    pace.NoteDeed();
  }
}

void Bot::ChooseBuyMode(bool allAtOnce) {
  BuildingManager& buildings = InstanceManager::BuildingManager();
  const bool isSingle = buildings.UpgradeTypeDic().at(buildings.CurrentBuildingType()) == UpgradeType::Upgrade_One;
  // Equal values mean the wrong mode: single while all is wanted, or the reverse. Otherwise
  // nothing is pressed.
  if (isSingle == allAtOnce) hands.Press(allAtOnce ? "BuyMode/Max" : "BuyMode/One", kBetweenPurchases);
}

void Bot::TakeLaneOffer() {
  // Both conditions are read before any window opens, so a round without need of the offer costs
  // no touches.
  if (pace.LatestBottleneck() == Bottleneck::Lanes && !InstanceManager::FastThroughManager().OpenBufferTimer()) {
    hands.PressOnMap("MainMapView/TollStation");
    hands.PressInList("TollStationView/Offer");
    Done();
  }
}

void Bot::KeepCampaignsRunning() {
  if (!InstanceManager::VIPPublicizeManager().IsBuffAvaliableState()) {
    hands.Press("MainView/VideoBtn");
    hands.Press("VIPPublicizeView/Offer");
    Done();
  }
  if (!InstanceManager::MarketingManager().IsBuffState()) {
    hands.Press("MainView/PercentBadge");
    hands.PressInList("Market/Campaign[1]/Offer");
    Done();
  }
}

void Bot::OpenBoxes() {
  const auto holdsCards = [](int type) { return CardBoxOpener::CanOpen(static_cast<ChestBoxType>(type)); };
  // At most one box is opened a round: the free one first, then one in stock from kind 1 upwards,
  // and last one for gold.
  if (InstanceManager::ToyFreeRewardManager().IsEnableChoicFreeProp() && holdsCards(kCommonBox)) {
    return OpenBox(kCommonBox, "Offer");
  }
  for (int type = 1; type <= std::ssize(kBoxPanes); ++type) {
    if (InstanceManager::CardBoxManager().GetEnableUseCountByType(type) > 0 && holdsCards(type)) {
      return OpenBox(type, "Open");
    }
  }
  // Gold goes to epic boxes, unless an unfinished task asks for opened boxes; then a common one
  // will do.
  const int wanted = IsAskedFor(TaskType::OpenBoxCount) ? kCommonBox : kEpicBox;
  if (HasGoldForBox(wanted) && holdsCards(wanted)) OpenBox(wanted, "Buy");
}

void Bot::OpenBox(int type, const char* way) {
  hands.Press("MainView/ShopBtn");
  hands.Press("CardBoxTab");
  hands.PressInList(fmt::format("ShopView/Box{}", type));
  // Kinds count from 1 and panes from 0, so kind 2 is "Rare". The way is the name of the button to
  // press.
  hands.Press(fmt::format("NewToyChoiceView/{}/{}", kBoxPanes.at(type - 1), way));
  Done();
}

void Bot::TakeDailyGift() {
  if (!GeneralRewardManager::Instance().AllowSubscriptionReward()) return;
  hands.Press("MainView/SubscriptionBtn");
  Done();
}

void Bot::SpinRoulette() {
  const auto today = std::chrono::floor<std::chrono::days>(game.host.clock.now);
  if (today == dayOfSpins) return;
  hands.Press("MainView/RouletteBtn");
  // The free spin is tried first. One call makes at most one spin, so further spins wait for later
  // rounds.
  if (hands.PressIfThere("RouletteView/FreeSpin") || hands.PressIfThere("RouletteView/OfferSpin")) {
    hands.Await("the wheel's prize", [] { return Driver::CanTap("Prize/Double") || Driver::CanTap("Prize/Take"); });
    hands.Pause(500ms);
    if (!hands.PressIfThere("Prize/Double")) hands.Press("Prize/Take");
    hands.Pause(1s);
  } else {
    // The day is closed only when neither spin is on offer. Until then each round comes back for
    // another.
    dayOfSpins = today;
  }
  hands.PressIfThere("RouletteView/Goldbar");
  Done();
}

void Bot::PlayEggGame() {
  // Counted from the due time and not from now, so missed games are made up. If one was due at 1 h
  // and it is now 3.5 h, the next three rounds each play one.
  nextEggGame += kBetweenEggGames;
  hands.Press("MainView/EggFrenzyBtn");
  hands.Press("EggFrenzyView/Start");
  const auto isLost = [] { return Driver::IsShown("Results/Failure"); };
  // The loss is checked before each egg, since the board must not be pressed once the failure is
  // shown. The check below covers the last egg.
  for (int egg = 0; egg < kEggsRisked && !isLost(); ++egg) hands.Press("Board/Egg[4]/Intact", 2s);
  if (isLost()) {
    hands.Press("Failure/Leave");
  } else {
    hands.Press("CashOut");
    hands.Press("Success/Double");
  }
  Done();
}

/// The first is a mere restart. Later ones are long enough for offline income, and every other begins with a kill.
void Bot::TakeABreak() {
  nextBreak += kBetweenBreaks;
  // Read before the count goes up: break 0 is a quit of 10 s, break 1 a kill of 5 min and break 2
  // a quit of 5 min.
  const Driver::Duration away = breaks == 0 ? kShortBreak : kLongBreak;
  breaks++ % 2 == 0 ? game.QuitAndRestart(away) : game.KillAndRestart(away);
  // The restart begins with loading, so the main view must be open before the next round presses
  // anything.
  game.RunUntilOpen(WindowID::MainView);
  hands.Pause(2s);
  Done();  // Coming back counts as a deed: the wait for the next one starts anew.
}

}  // namespace seafront
