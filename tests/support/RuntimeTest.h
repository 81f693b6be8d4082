// A fixture with a run of its own: a virtual clock, a fixed seed and an empty data directory.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Runtime.h"
#include "support/TempDirectory.h"

namespace lumora {

/// Fails the test when an error was reported or a resource was missing; clear the log after one that is expected.
class RuntimeTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 30;

  explicit RuntimeTest(bool isRelease = true, Settings settings = Settings::load())
      : run(clock, {.settings = std::move(settings),
                    .writablePath = dataDirectory.path(),
                    .seed = 1,
                    .isRelease = isRelease}) {}

  ~RuntimeTest() override {
    EXPECT_THAT(run.errors.errors(), testing::IsEmpty());
    EXPECT_THAT(run.errors.missing(), testing::IsEmpty());
  }

  /// Lets that much time pass on the clock and the timers, frame by frame.
  void advance(double seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
      clock.advance(kFrame);
      step();
    }
  }

  virtual void step() { run.scheduler.update(kFrame); }

  TempDirectory dataDirectory;
  VirtualClock clock;
  Runtime run;
};

}  // namespace lumora
