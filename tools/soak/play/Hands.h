#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "support/Game.h"

namespace seafront {

/// Touches the game at a person's speed, and finds the way back to the main screen. What cannot be reached throws.
class Hands {
 public:
  /// `glance` runs after every pause.
  Hands(Game& game, std::function<void()> glance) : game(game), glance(std::move(glance)) {}

  void Pause(Driver::Duration time);
  /// Throws, naming `what`, when it does not happen within half a minute.
  void Await(std::string_view what, const std::function<bool()>& happened);

  /// Waits until the button takes a touch, taps it, and gives the screen time to answer.
  void Press(std::string_view path, Driver::Duration pause = 500ms);
  bool PressIfThere(std::string_view path);
  /// Drags the map as far as is needed first.
  void PressOnMap(std::string_view path);
  /// Scrolls the button's list to it first.
  void PressInList(std::string_view path);

  /// Takes what the open windows give, closes them, and waits until the camera is the player's again.
  void BackToTheCity();

 private:
  Game& game;
  std::function<void()> glance;
};

}  // namespace seafront
