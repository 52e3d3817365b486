/*
 * Lights one dot per step and stretches the filler to match; SetProgress stores the value and
 * redraws at once.
 */
#include "features/daily/roulette/RouletteDotProgress.h"

#include "platform/templates/Fields.h"

namespace seafront {
namespace {

// The filler's width with all dots lit; at 2 of 3 dots it is 2 * 600 / 3 = 400.
constexpr int kFillerWidth = 600;

}  // namespace

// The value is not clamped here: above kDots the filler would grow past its full width, so the
// caller limits it.
void RouletteDotProgress::SetProgress(int value) {
  progress = value;
  UpdateProgress();
}

void RouletteDotProgress::Bind(Fields& fields) {
  fields.Required("_DotsOn", dotsOn);
  fields.Required("_DotsOff", dotsOff);
  fields.Required("_Filler", filler);
  fields.Optional("_Progress", progress);
}

void RouletteDotProgress::UpdateProgress() {
  for (int dot = 0; dot < kDots; ++dot) {
    dotsOn.at(dot)->SetActive(dot < progress);
    dotsOff.at(dot)->SetActive(dot >= progress);
  }
  filler->SetWidth(static_cast<float>(progress) * kFillerWidth / kDots);
  filler->Object().SetActive(progress > 0);
}

}  // namespace seafront
