/*
 * Drives the settings, help, account and developer windows, mostly by tapping named nodes as a
 * player would. The account scene also plays the social network's part, answering the login by
 * hand between two pictures.
 */
#include "core/save/CommonDataHandler.h"
#include "gallery/Gallery.h"
#include "support/CityState.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

void OpenSettings(Studio& game) {
  game.Tap("MainView/SettingBtn");
  game.Wait(500ms);
}

void ShowSettingsAndHelp(Studio& game) {
  game.Start();
  OpenSettings(game);
  game.Tap("SettingView/Music/On");
  game.Snap("0");
  game.Tap("SettingView/Help");
  // The picture comes before the tap, so help-1 is the page that Help itself opened.
  for (const char* page : {"help-1", "help-2", "help-3"}) {
    game.SnapAfter(500ms, page);
    game.Tap("HelpView/Right");
  }
}

void ShowAccount(Studio& game) {
  game.Start();
  CommonDataHandler::Instance().SetUserId("4821-7730-1956");
  OpenSettings(game);
  game.Snap("logged-out");
  game.Tap("Account/LogIn");
  RecordingSocial& network = game.host.services.social;
  // The token is in place, valid for an hour of the host's clock, before the login is answered;
  // the profile with the name follows.
  network.token = {"token", game.host.clock.UtcNow() + 1h};
  network.answerLogin({});
  network.answerProfile({.name = "Sandy Shore"});
  game.Snap("logged-in");
}

const Shots kSettingsShots{
    {"settings", ShowSettingsAndHelp},
    {"settings-account", ShowAccount},
    {"developer-tools",
     [](Studio& game) {
       StartInCity(game);
       GameUIUtils::ShowWindow(WindowID::GameTestView);
       game.Wait(1s);
     }},
};

}  // namespace
}  // namespace seafront
