/*
 * Feeds the pacer made-up moments and counts the frames it says are due, so no real time passes.
 */
#include "platform/desktop/FramePacer.h"

#include <gtest/gtest.h>

namespace seafront {
namespace {

using namespace std::chrono_literals;

TEST(FramePacing, RunsSixtyFramesASecondHoweverOftenPicturesAreDrawn) {
  for (const auto betweenPictures : {1ms, 7ms, 20ms, 125ms}) {
    FramePacer pacer({});
    int frames = 0;
    for (FramePacer::Moment now; now <= FramePacer::Moment(7s); now += betweenPictures)
      frames += pacer.TakeDueFrames(now);
    // The steps all divide 7 s evenly, so the last call falls exactly on it. The extra frame is
    // the one due at moment zero.
    EXPECT_EQ(frames, 7 * 60 + 1) << betweenPictures.count();
  }
}

TEST(FramePacing, DoesNotRaceToMakeUpAStall) {
  FramePacer pacer({});
  const FramePacer::Moment later(1h);
  EXPECT_EQ(pacer.TakeDueFrames(later), FramePacer::kMostFramesPerPicture);
  // The rest of the missed hour is dropped, not handed out on the next call.
  EXPECT_EQ(pacer.TakeDueFrames(later), 0);
}

}  // namespace
}  // namespace seafront
