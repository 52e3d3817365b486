/*
 * Takes the pictures of a shot and names them after its stem. Snap() and Finish() also look for
 * letters that are too small and add what they find to the host's errors, which fail the shot in
 * the end.
 */
#include "gallery/Gallery.h"

#include <fmt/core.h>

namespace seafront {
namespace {

// No text on the design screen is smaller than this, in any language.
constexpr float kSmallestLetters = 30;

}  // namespace

void Studio::Start(CityState city) {
  StartInCity(*this, city);
  Wait(2s);
}

void Studio::Snap(std::string_view detail, int enlarged) {
  snapped = true;
  CheckLetters();
  Screenshot(fmt::format("{}-{}.png", stem.string(), detail), width * enlarged);
}

void Studio::SnapInMotion(std::string_view detail) {
  snapped = true;
  Screenshot(fmt::format("{}-{}.png", stem.string(), detail), width);
}

void Studio::SnapAfter(Duration wait, std::string_view detail) {
  Wait(wait);
  Snap(detail);
}

void Studio::Finish() {
  if (snapped) return;
  CheckLetters();
  Screenshot(stem.string() + ".png", width);
}

void Studio::CheckLetters() {
  for (std::string& small : TextsSmallerThan(kSmallestLetters)) host.errors.push_back(std::move(small));
}

Shots::Shots(std::initializer_list<Shot> shots) { All().insert(All().end(), shots); }

// The list is made on the first call, so the Shots constants of different files can register
// during static initialisation in whatever order it runs.
std::vector<Shot>& Shots::All() {
  static std::vector<Shot> all;
  return all;
}

}  // namespace seafront
