#include "gallery/Gallery.h"

#include <fmt/core.h>

namespace seafront {

void Studio::Start(CityState city) {
  StartInCity(*this, city);
  Wait(2s);
}

void Studio::Snap(std::string_view detail, int enlarged) {
  snapped = true;
  Screenshot(fmt::format("{}-{}.png", stem.string(), detail), width * enlarged);
}

void Studio::SnapAfter(Duration wait, std::string_view detail) {
  Wait(wait);
  Snap(detail);
}

void Studio::Finish() {
  if (!snapped) Screenshot(stem.string() + ".png", width);
}

Shots::Shots(std::initializer_list<Shot> shots) { All().insert(All().end(), shots); }

std::vector<Shot>& Shots::All() {
  static std::vector<Shot> all;
  return all;
}

}  // namespace seafront
