#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/input/Collider.h"
#include "soak/faults/Dice.h"
#include "support/Driver.h"
#include "ui/windows/WindowID.h"

namespace seafront {

/// Touches the screen at random: mostly what the top window offers, and of that what has had least of its time.
class Monkey {
 public:
  Monkey(Driver& game, Dice& dice) : game(game), dice(dice) {}

  /// One tap, drag, hold or pinch, and the pause after it.
  void Touch();
  /// What the latest touch was, for reports.
  const std::string& LastTouch() const { return lastTouch; }

  /// One tap: on the front window's close button, or else on anything in it.
  void TryToLeave();
  /// Leaves whatever is open as a player would, then proves that the main screen opens a window and that the map moves.
  /// Raises when there is no way back. The tutorial must be over.
  void ReturnToMainScreen();

 private:
  struct Target {
    Vec2 point;
    std::string path;
  };

  Target ChooseTarget();
  Vec2 AnyPoint();
  void Press(Vec2 point, int frames);
  void Pause();
  void ChargeOpeners(const std::string& touched);

  bool MainScreenAnswers();
  bool MapMoves();

  Driver& game;
  Dice& dice;
  /// By an object's path: the touches on it, and those in the windows that it opened.
  std::map<std::string, int> touchesSpent;
  std::map<WindowID, std::string> openers;
  std::string lastTouch = "before the first touch";
};

}  // namespace seafront
