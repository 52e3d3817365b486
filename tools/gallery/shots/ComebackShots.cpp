/*
 * Plays up to the offline income, the reset of the city and the VIP window. The lambdas each start
 * a city of their own, then wait after a step until the screen is worth a picture. Where no Snap
 * is called, Studio::Finish() takes the single picture once the lambda returns.
 */
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/wallet/GameDataManager.h"
#include "gallery/Gallery.h"
#include "screens/reset/ResetManager.h"
#include "support/CityState.h"

namespace seafront {

const Shots kComebackShots{
    {"offline-income",
     [](Studio& game) {
       StartInCity(game, {.buildings = 3, .stage = 1});
       CommonDataHandler::Instance().SetGoldBrick(100);
       game.QuitAndRestart(95min);
       // The window comes up by itself some time after the restart, so the shot waits for the
       // window and not for a fixed time.
       game.RunUntil([] { return Driver::IsShown("OfflineView"); });
       game.Wait(1s);
     }},
    {"offline-manager",
     [](Studio& game) {
       StartInCity(game);
       game.Press("MainView/OfflineManagerBtn", 1s);
     }},
    {"reset",
     [](Studio& game) {
       StartInCity(game, {.buildings = 6, .stage = 2});
       game.Press("MainView/MapBtn", 1s);
       game.Snap("short");
       // Adding the full price is enough whatever the wallet holds, and the view stays open, so
       // both states are seen in the same place.
       GameDataManager::Instance().GoodsChange(ItemType::Cash, InstanceManager::ResetManager().CurrentPrice(), true);
       game.Snap("ready");
       game.Tap("ResetCityView/Reset");
       // The waits add up: these two pictures fall 400 ms and 1 s after the tap.
       game.SnapAfter(400ms, "clouds");
       game.SnapAfter(600ms, "parting");
       game.RunUntil([] { return Driver::IsShown("RestSucessHinkView"); });
       game.SnapAfter(700ms, "success");
     }},
    {"reset-highest",
     [](Studio& game) {
       StartInCity(game);
       const ResetManager& reset = InstanceManager::ResetManager();
       while (!reset.IsMaxLevel()) CommonDataHandler::Instance().SetResetLevel(reset.CurrentLevel() + 1);
       game.Press("MainView/MapBtn", 1s);
     }},
    {"vip",
     [](Studio& game) {
       StartInCity(game, {.buildings = 3, .stage = 1});
       game.SnapAfter(1s, "badge-idle");
       game.Press("MainView/VideoBtn", 1s);
       game.Snap("idle");
       for (int offer = 0; offer < 3; ++offer) game.Tap("VIPPublicizeView/Offer");
       game.SnapAfter(4s, "running");
       game.Tap("VIPPublicizeView/Close");
       game.SnapAfter(1s, "badge-running");
     }},
};

}  // namespace seafront
