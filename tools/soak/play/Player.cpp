/*
 * Performs the deeds that players share by pressing the running game's own buttons. Each deed ends
 * in `Done`, which tells the pace and leads back to the main screen, where the next button is
 * looked for.
 */
#include "soak/play/Player.h"

#include "city/vending/VendingMachineManager.h"
#include "core/wallet/GameDataManager.h"
#include "features/tasks/ChallengeManager.h"
#include "support/Newcomer.h"

namespace seafront {

// Hands gets the pace's `Observe` as a callback, so the pace must outlive the player.
Player::Player(Game& game, Pace& pace) : game(game), pace(pace), hands(game, [&pace] { pace.Observe(); }) {}

double Player::CashInHand() { return GameDataManager::Instance().CashCount().CurrentDoubleNumber(); }

void Player::PlayTutorial() {
  game.Launch();
  Newcomer(game).FinishTutorial([this] { pace.Observe(); });
  Done();
}

void Player::Done() {
  pace.NoteDeed();
  hands.BackToTheCity();
}

void Player::ClaimTasks() {
  for (int slot = 0; slot < ChallengeManager::TARGET_CHALLENGE_NUM; ++slot) {
    const std::string complete = fmt::format("TaskBar/Slot{}/Complete", slot);
    // A slot without a finished task is passed over, so a round with nothing to claim notes no
    // deed.
    if (!Driver::IsShown(complete)) continue;
    hands.Press(complete);
    hands.Press("TaskItemView/Claim", 1s);
    Done();
  }
}

void Player::TakeOffers() {
  const auto accept = [this] {
    hands.Press("WatchVideoView/Accept");
    Done();
  };
  for (const char* offer : {"MainView/CruiseBtn", "MainView/SpeedUpBtn"}) {
    if (hands.PressIfThere(offer)) accept();
  }
  // The helicopter's bubble hangs on the map, not on the main view, hence the other kind of press.
  if (Driver::IsShown("Helicopter/Bubble")) {
    hands.PressOnMap("Helicopter/Bubble");
    accept();
  }
}

void Player::EmptyVendingMachines() {
  // Machines are numbered from 1 in the object names, so the count itself is included.
  for (int machine = 1; machine <= std::ssize(VendingMachineManager::VendingMachinePosition); ++machine) {
    if (!Driver::IsShown(fmt::format("VendingMachine_{}/Reward", machine))) continue;
    hands.PressOnMap(fmt::format("VendingMachine_{}/Collect", machine));
    Done();
  }
}

}  // namespace seafront
