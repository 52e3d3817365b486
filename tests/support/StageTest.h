#pragma once

#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "support/Driver.h"

namespace seafront {

/// For tests of single components: an empty screen that shows a test's own template and takes real touches.
/// The test fails on any logged error that it did not take.
class StageTest : public testing::Test, public Driver {
 protected:
  StageTest() { Restart(); }

  void TearDown() override { EXPECT_THAT(host.errors, testing::IsEmpty()); }

  /// Begins another run over the same store, as after a change to `host.screenSize`.
  void Restart();
  /// Builds the elements under "UI Root" and runs a frame. Returns the object that holds them.
  Node& Show(const std::string& xml);

  Engine& RunningEngine() override { return engine.value(); }

 private:
  std::optional<Engine> engine;
  int shown = 0;
};

}  // namespace seafront
