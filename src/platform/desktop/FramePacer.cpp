/*
 * Turns elapsed time into whole frames.
 */
#include "platform/desktop/FramePacer.h"

namespace seafront {

int FramePacer::TakeDueFrames(Moment now) {
  if (now < next) return 0;
  // The frame at `next` itself is due, hence the 1: 40 ms past it gives 3.
  const auto due = (now - next) / kPeriod + 1;
  // Advances by all due frames, so those cut off below are dropped for good.
  next += due * kPeriod;
  return due > kMostFramesPerPicture ? kMostFramesPerPicture : static_cast<int>(due);
}

}  // namespace seafront
