/*
 * Fills the host's store while the city runs, and checks that the player is warned once per run of
 * failed saves and that a later good save still holds the play time of the failed ones.
 */
#include "support/CityState.h"
#include "support/Play.h"

namespace seafront {
namespace {

using Saving = Play;

TEST_F(Saving, AFullDiskIsToldOnceUntilASaveSucceedsAndLosesNothing) {
  StartInCity(*this);
  const auto tipShown = [this] { return IsOpen(WindowID::CommonTipView); };
  host.store.full = true;
  Wait(11s);  // The play time is written every second, and flushed every ten.
  ASSERT_TRUE(tipShown());
  EXPECT_THAT(TextOf("CommonTipView/Notice/Text"), testing::HasSubstr("storage is full"));
  EXPECT_TRUE(host.TakeError("could not be saved"));
  Press("CommonTipView/Close");
  Wait(30s);
  EXPECT_FALSE(tipShown()) << "told once";
  EXPECT_TRUE(host.TakeError("could not be saved")) << "but tried at each flush";

  host.store.full = false;
  Wait(11s);
  // Read up to one flush interval after the last write, hence the ten seconds of slack below.
  const std::int64_t played = Saved().UsingTime();
  EXPECT_FALSE(tipShown());
  host.store.full = true;
  Wait(11s);
  EXPECT_TRUE(tipShown()) << "told again after a save that succeeded";
  EXPECT_TRUE(host.TakeError("could not be saved"));

  host.store.full = false;
  KillAndRestart();
  EXPECT_GE(Saved().UsingTime(), played - 10) << "what the failed commits held was saved by the next good one";
  // The full disk took 41 of these seconds, so they must have been counted too.
  EXPECT_GE(played, 55);
}

}  // namespace
}  // namespace seafront
