/*
 * Checks the lookup between enum members and their names, and that a restart resets the state of a
 * run, seen through the shared random numbers.
 */
#include "platform/base/EnumNames.h"
#include "platform/base/Random.h"
#include "support/RunTest.h"

namespace seafront {
namespace {

// The gap between 0 and 5 gives the test a value within the range that is no member.
enum class Fruit { Apple = 0, Pear2 = 5 };

TEST(EnumNames, KnowMembersAndNothingElse) {
  EXPECT_EQ(NameOf(Fruit::Pear2), "Pear2");
  EXPECT_EQ(NameOf(static_cast<Fruit>(3)), "");
  EXPECT_EQ(NameOf(static_cast<Fruit>(-1)), "");
  EXPECT_EQ(EnumFromName<Fruit>("Apple"), Fruit::Apple);
  EXPECT_EQ(EnumFromName<Fruit>(""), std::nullopt);
}

TEST_F(RunTest, ARestartForgetsTheRunsObjectsAndRepeatsItsDraws) {
  const auto first = Random::Shared().Next();
  EXPECT_NE(Random::Shared().Next(), first);
  Restart();
  // The draw before the restart differed, so equality here means the sequence began again.
  EXPECT_EQ(Random::Shared().Next(), first);
}

}  // namespace
}  // namespace seafront
