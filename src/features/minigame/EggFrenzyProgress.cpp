/*
 * Paints the row of dots and places the arrow from one number, the rounds won; SetProgress
 * repaints both.
 */
#include "features/minigame/EggFrenzyProgress.h"

#include "platform/templates/Fields.h"

namespace seafront {
namespace {

constexpr float kArrowSteps = 10;
/// Over all its steps, the arrow travels this much further than the bar is wide.
constexpr float kArrowExtraTravel = 80;

}  // namespace

void EggFrenzyProgress::SetProgress(int value) {
  progress = value;
  UpdateProgress();
}

void EggFrenzyProgress::Bind(Fields& fields) {
  fields.Required("_Dots", dots);
  fields.Required("_Arrow", arrow);
  fields.Optional("_Progress", progress);
}

void EggFrenzyProgress::UpdateProgress() {
  const int count = static_cast<int>(dots.size());
  for (int dot = 0; dot < count; ++dot)
    dots[dot]->SetSpriteName(dot < progress ? "progress_dot_claimed" : "progress_dot");

  // The arrow stays at the last dot when every round is won. On a bar 400 wide, step 5 gives x = 5
  // * 80 / 10 + (200 - 200) = 40.
  const auto step = static_cast<float>(std::min(progress, count - 1));
  const float width = Object().Get<Sprite>().Width();
  const float x = step * kArrowExtraTravel / kArrowSteps + (step / kArrowSteps * width - width / 2);
  arrow->SetPosition({x, arrow->Position().y});
}

}  // namespace seafront
