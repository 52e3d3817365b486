#pragma once

#include "city/buildings/BuildingManager.h"
#include "core/base/InstanceManager.h"
#include "support/CityState.h"
#include "support/Play.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {

/// For the windows that hand out reward rows. The city is small, so cash is shown in plain digits.
class DailyPlay : public Play {
 protected:
  /// What has reached the player.
  struct Gain {
    double cash = 0;  ///< The largest single payment: the city goes on earning its small change meanwhile.
    std::int64_t gold = 0;
    bool box = false;
  };

  static double Income(double seconds) {
    return InstanceManager::BuildingManager().GetAllBuildingIncome(1).CurrentDoubleNumber() * seconds;
  }
  static double NumberOn(std::string_view path) {
    std::string digits = TextOf(path);
    std::erase(digits, ',');
    return std::stod(digits);
  }

  void OpenFromMainScreen(const std::string& button) {
    RunUntil([&] { return CanTap("MainView/" + button); });
    Press("MainView/" + button);
  }

  /// Taps the button, waits for all that flies, and puts a card box's reveal away.
  Gain Take(std::string_view button) {
    Gain gain{.gold = -Gold()};
    double cash = Cash();
    Tap(button);
    for (int frame = 0; frame < 150; ++frame) {
      gain.cash = std::max(gain.cash, Cash() - cash);
      cash = Cash();
      Step();
    }
    gain.gold += Gold();
    gain.box = IsOpen(WindowID::NewToyChoiceResultView);
    if (gain.box) {
      EXPECT_FALSE(CanTap("SubscriptionView/Close")) << "the reveal is on top";
    }
    GameUIUtils::CloseWindow(WindowID::NewToyChoiceResultView);
    Wait(300ms);
    return gain;
  }

  /// Quits, and comes back to the main screen.
  void ComeBackAfter(Duration away) {
    ComeBack(away);
    ToMainScreen();
  }

  /// Ends the game with no quit hooks at the end of this frame, as a crash or a dead battery does, and comes back.
  void KillAndComeBack() {
    Step();
    KillAndRestart();
    RunUntilOpen(WindowID::MainView);
    ToMainScreen();
  }

 private:
  void ToMainScreen() {
    Wait(1s);
    GameUIUtils::CloseWindow(WindowID::OfflineView);
    Wait(500ms);
  }
};

}  // namespace seafront
