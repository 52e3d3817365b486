#pragma once

#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "support/TestHost.h"

namespace seafront {

/// For tests of rules: a run with an empty scene. The test fails on any logged error that it did not take.
class RunTest : public testing::Test {
 protected:
  RunTest() { Restart(); }

  void TearDown() override { EXPECT_THAT(host.errors, testing::IsEmpty()); }

  /// Ends the run and begins another over the same store.
  void Restart() { engine.emplace(host.AsHost()); }

  TestHost host;
  std::optional<Engine> engine;
};

}  // namespace seafront
