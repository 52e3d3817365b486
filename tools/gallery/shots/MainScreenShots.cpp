/*
 * Shows the main screen while calm, with its offers, with two buffs running and with a task hint,
 * and the compensation window over it. The first shot is one long run, so later pictures build on
 * the state that earlier steps left.
 */
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "features/buffs/BuildingSpeedUpManager.h"
#include "features/buffs/FastThroughManager.h"
#include "gallery/Gallery.h"
#include "support/CityState.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

void WaitForOffers(Studio& game) {
  // The offers appear in their own time, so this gives them up to 10 minutes of play. Both buttons
  // must be ready at once to share a picture.
  game.RunUntil([] { return Driver::CanTap("MainView/SpeedUpBtn") && Driver::CanTap("MainView/CruiseBtn"); }, 10min);
  game.Wait(2s);
}

}  // namespace

const Shots kMainScreenShots{
    {"main-screen",
     [](Studio& game) {
       StartInCity(game, {.buildings = 3, .stage = 1});
       game.SnapAfter(30s, "calm");
       game.Tap("MainView/CurrencyBar/Cash");
       game.SnapAfter(500ms, "income");
       // The income window is closed first, so that it does not cover the offers.
       GameUIUtils::CloseWindow(WindowID::MainIncomeInfoView);
       WaitForOffers(game);
       game.Snap("offers");
       InstanceManager::BuildingSpeedUpManager().FireBuff();
       InstanceManager::FastThroughManager().FireBuff();
       game.SnapAfter(2s, "buffs");
       MessageManager::Instance().SendMessage(MessageName::UpdateBuildingShowPostion, 1001);
       MessageManager::Instance().SendMessage(MessageName::ShowTaskCompletHintView, 1);
       game.SnapAfter(1s, "task-hint");
     }},
    {"main-screen-thanks",
     [](Studio& game) {
       StartInCity(game);
       GameUIUtils::ShowWindow(WindowID::CompensationView);
       game.Wait(1s);
     }},
};

}  // namespace seafront
