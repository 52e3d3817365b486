/*
 * Makes starting saves by playing: it starts a game in a prepared city, endows the player through
 * the game's own managers, lets it run, quits and takes what the store then holds. The endowment
 * must follow the start in the city, as it goes to the managers of the running game.
 */
#include "soak/faults/Saves.h"

#include "city/buildings/BuildingManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/wallet/GameDataManager.h"
#include "features/toys/CardBoxManager.h"
#include "features/toys/ToyManager.h"
#include "platform/base/Error.h"
#include "support/CityState.h"

namespace seafront {
namespace {

struct Estate {
  CityState city;
  int resetLevel;
  BigNumber cash;
  int gold;
  int boxesOfEachKind;
  bool isVeteran;  ///< Has toys, and began with an earlier version.
};

constexpr int kBoxKinds = 4;

// Neither can buy everything, so that purchases are refused too.
const Estate kMidGame{{.buildings = 6, .stage = 4}, 1, BigNumber(60, 3), 400, 1, false};
const Estate kFull{{.buildings = 14, .stage = 16}, 7, BigNumber(900, 9), 20'000, 5, true};

void Endow(const Estate& estate) {
  CommonDataHandler::Instance().SetResetLevel(estate.resetLevel);
  GameDataManager& wallet = GameDataManager::Instance();
  wallet.SetCashCount(estate.cash);
  wallet.SetGlodBrickCount(estate.gold);
  wallet.SetDiamondsCount(estate.gold);
  // Kinds count from 1, so this covers 1 to 4.
  for (int kind = 1; kind <= kBoxKinds; ++kind) {
    InstanceManager::CardBoxManager().ObtainUseCountByType(kind, estate.boxesOfEachKind);
  }
  if (!estate.isVeteran) return;
  CommonDataHandler::Instance().SetIsUpgradeUser(true);
  CommonDataHandler::Instance().SetHasGetCompensation(false);
  ToyManager& toys = InstanceManager::ToyManager();
  // Half of each toy's top level, rounded down: 7 gives 3.
  for (const auto& toy : toys.Records()) toys.SaveToyIdAndLevelForTest(std::to_string(toy->ToyId), toy->TopLevel() / 2);
}

}  // namespace

KeyValueStore::Entries MakeSave(Progress progress) {
  // A new player's save is an empty store, so no game is run.
  if (progress == Progress::New) return {};
  const Estate& estate = progress == Progress::Full ? kFull : kMidGame;
  Game game;
  StartInCity(game, estate.city);
  Endow(estate);
  game.Wait(2s);
  game.Quit();
  // Checked after quitting, so errors logged on the way out count too. A faulty save would
  // otherwise blame the rounds that start from it.
  if (!game.host.errors.empty()) Raise("making a save logged: {}", game.host.errors.front());
  return game.host.store.All();
}

}  // namespace seafront
