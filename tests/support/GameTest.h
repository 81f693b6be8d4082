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
  ~GameTest() override {
    if (!driver_) return;
    driver_->quit();
    EXPECT_THAT(driver_->errors(), testing::IsEmpty());
    EXPECT_THAT(driver_->missing(), testing::IsEmpty());
  }

  /// Once a test.
  drive::Driver& start(drive::Driver::Options options = {}) { return driver_.emplace(std::move(options)); }
  drive::Driver& driver() { return driver_.value(); }

 private:
  std::optional<drive::Driver> driver_;
};

}  // namespace lumora
