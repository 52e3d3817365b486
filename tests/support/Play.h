#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Game.h"

namespace seafront {

/// For tests that play the whole game. The test fails on any logged error that it did not take.
class Play : public testing::Test, public Game {
 protected:
  void TearDown() override { EXPECT_THAT(host.errors, testing::IsEmpty()); }
};

}  // namespace seafront
