#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/wallet/GameDataManager.h"
#include "gallery/Gallery.h"
#include "screens/reset/ResetManager.h"
#include "support/CityState.h"

namespace seafront {
namespace {

void OpenFromMainScreen(Studio& game, const std::string& button) {
  game.Tap("MainView/" + button);
  game.Wait(1s);
}

}  // namespace

const Shots kComebackShots{
    {"offline-income",
     [](Studio& game) {
       StartInCity(game, {.buildings = 3, .stage = 1});
       CommonDataHandler::Instance().SetGoldBrick(100);
       game.QuitAndRestart(95min);
       game.RunUntil([] { return Driver::IsShown("OfflineView"); });
       game.Wait(1s);
     }},
    {"offline-manager",
     [](Studio& game) {
       StartInCity(game);
       OpenFromMainScreen(game, "OfflineManagerBtn");
     }},
    {"reset",
     [](Studio& game) {
       StartInCity(game, {.buildings = 6, .stage = 2});
       OpenFromMainScreen(game, "MapBtn");
       game.Snap("short");
       GameDataManager::Instance().GoodsChange(ItemType::Cash, InstanceManager::ResetManager().CurrentPrice(), true);
       game.Snap("ready");
       game.Tap("ResetCityView/Reset");
       game.Wait(400ms);
       game.Snap("clouds");
       game.Wait(600ms);
       game.Snap("parting");
       game.RunUntil([] { return Driver::IsShown("RestSucessHinkView"); });
       game.Wait(700ms);
       game.Snap("success");
     }},
    {"reset-highest",
     [](Studio& game) {
       StartInCity(game);
       const ResetManager& reset = InstanceManager::ResetManager();
       while (!reset.IsMaxLevel()) CommonDataHandler::Instance().SetResetLevel(reset.CurrentLevel() + 1);
       OpenFromMainScreen(game, "MapBtn");
     }},
    {"vip",
     [](Studio& game) {
       StartInCity(game, {.buildings = 3, .stage = 1});
       game.Wait(1s);
       game.Snap("badge-idle");
       OpenFromMainScreen(game, "VideoBtn");
       game.Snap("idle");
       for (int offer = 0; offer < 3; ++offer) game.Tap("VIPPublicizeView/Offer");
       game.Wait(4s);
       game.Snap("running");
       game.Tap("VIPPublicizeView/Close");
       game.Wait(1s);
       game.Snap("badge-running");
     }},
};

}  // namespace seafront
