#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/CityState.h"
#include "support/Game.h"

namespace seafront {

/// The game that a shot plays: not yet launched, on a device with the language and the screen that were asked for.
class Studio final : public Game {
 public:
  Studio(std::filesystem::path stem, int width) : stem(std::move(stem)), width(width) {}

  /// Starts in that city, and waits until the main screen has settled.
  void Start(CityState city = {});

  /// Takes a picture along the way, named after the shot and `detail`; `enlarged` times the usual width.
  void Snap(std::string_view detail, int enlarged = 1);
  void SnapAfter(Duration wait, std::string_view detail);
  /// Takes a picture amid an animation, whose letters may be caught while they grow or shrink: its size of type is
  /// left to the picture taken once the animation is over.
  void SnapInMotion(std::string_view detail);
  /// Takes the shot's own picture, unless it has taken some along the way.
  void Finish();

 private:
  /// Fails the shot on a text that is too small to read.
  void CheckLetters();

  std::filesystem::path stem;
  int width;
  bool snapped = false;
};

/// One named picture of the gallery, and how to play up to it.
struct Shot {
  std::string name;
  void (*play)(Studio& game);
};

/// Adds shots to the gallery. Each file under shots/ defines one constant of this type, under a name of its own.
class Shots {
 public:
  Shots(std::initializer_list<Shot> shots);

  static std::vector<Shot>& All();
};

}  // namespace seafront
