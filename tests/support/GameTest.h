// A fixture that plays the whole game through the driver.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver/Driver.h"

namespace lumora {

/// Fails the test when the error hook ran or a resource was missing.
///
///     drive::Driver& game = start();
///     game.until("HomeFrameLayer");
///     EXPECT_EQ(game.text("labGold"), "12000");
class GameTest : public testing::Test {
 protected:
  ~GameTest() override { stop(); }

  /// Once a test, or again after stop().
  drive::Driver& start(drive::Driver::Options options = {}) { return driver_.emplace(std::move(options)); }
  /// Ends the game with its stand-in, so that the next start may use its data folder or a copy of it.
  void stop() {
    if (!driver_) return;
    driver_->quit();
    EXPECT_THAT(driver_->errors(), testing::IsEmpty());
    EXPECT_THAT(driver_->missing(), testing::IsEmpty());
    driver_.reset();
  }
  drive::Driver& driver() { return driver_.value(); }

 private:
  std::optional<drive::Driver> driver_;
};

}  // namespace lumora
