/*
 * Redraws every dot from the count alone, so SetProgress may be called again with a higher or
 * lower value.
 */
#include "features/vip/VIPPublicizeProgress.h"

#include "platform/templates/Fields.h"

namespace seafront::inline VIPPublicize {

void VIPPublicizeProgress::Bind(Fields& fields) {
  fields.Required("_Dots", dots);
  fields.Optional("_Progress", progress);
}

void VIPPublicizeProgress::SetProgress(int value) {
  progress = value;
  for (int rung = 0; const Ref<Sprite>& dot : dots) {
    // A value of 2 ticks the first two dots, and one beyond the last dot ticks them all.
    const bool taken = rung++ < progress;
    dot->SetSpriteName(taken ? "reward_claimed" : "progress_dot");
    dot->Object().Children().at(0)->SetActive(!taken);
  }
}

}  // namespace seafront::inline VIPPublicize
