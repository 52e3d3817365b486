#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "support/Game.h"

namespace seafront {

/// Plays the tutorial by touches alone, doing whatever the screen asks for. It can pick up at any point.
class Newcomer {
 public:
  /// The window in which each tutorial task is done, and the button that does it.
  static constexpr std::array<std::pair<const char*, const char*>, 4> kTutorialPurchases{{
      {"BuildingView", "BuildingView/BuildingItem[0]/Buy"},
      {"HotelView", "HotelView/LevelRow/Buy"},
      {"ManagerView", "ManagerView/Billboard/Buy"},
      {"TollStationView", "TollStationView/Next/Buy"},
  }};

  explicit Newcomer(Game& game) : game(game) {}

  /// Waits for the guide's next conversation, has it completed, and taps it away.
  void HearGuideOut();
  /// One touch that takes the tutorial further, if the screen offers one.
  void TouchWhatIsAsked();
  /// Plays on until the three regular tasks are open. `watch` runs after every frame between touches, and may restart
  /// the game. Throws when the tutorial makes no end.
  void FinishTutorial(const std::function<void()>& watch = {});

  /// Drags the map until the object is near the middle, or as near as the map allows.
  void PanTo(std::string_view path);
  /// Whether the purchase button is there and lit.
  static bool CanAfford(const std::string& button);
  /// Whether the button's price is in the colour of what the cash suffices for, wherever the button is.
  static bool ShowsLitPrice(const std::string& button);
  static bool IsTutorialOver();

 private:
  Game& game;
};

}  // namespace seafront
