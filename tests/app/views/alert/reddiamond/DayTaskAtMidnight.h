// A day's task claimed in the day's last seconds, for the tables that kill the game before its answer and start it
// again after midnight.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdTasks.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/utils/ZyTime.h"

namespace lumora {

/// The steps around midnight, over the fixture `Base` of the farm's claims.
template <class Base>
class DayTaskAtMidnight : public Base {
 protected:
  /// Makes the task claimable: done three times, enough for the frog's task and the lotus's.
  static void finishTask(TaskId id = TaskId::kFrogRw) {
    for (int step = 0; step < 3; ++step) gMgr->getAdManager().tasks().taskProgressUp(id);
  }

  /// Starts again `secondsLater`, on the farm with what greets the player closed.
  void startAgain(double secondsLater) {
    this->driver().restart(secondsLater);
    this->driver().until("HomeFrameLayer", 60);
    this->watch(3);
    this->closeDialogs();
    this->watch(0.5);
    this->closeDialogs();
  }

  /// Watches until the red-diamond balance is known and the longest pause of the balances' asks has passed, then closes
  /// what shows.
  void waitForTheBalances() {
    for (double second = 0; second < 2 * kLongestAskAgainDelay && !this->pets().wallet().knownRedDiamond(); ++second) {
      this->watch(1);
    }
    this->watch(kLongestAskAgainDelay);
    this->closeDialogs();
  }

  /// Each prize that the farm showed is one of `paid`, and none shows more often than it was paid.
  void expectShownOnlyWhatWasPaid(const std::vector<std::string>& paid) {
    std::vector<std::string> left = paid;
    for (const std::string& prize : this->prizesSeen_) {
      const auto found = std::ranges::find(left, prize);
      EXPECT_NE(found, left.end()) << prize << " shown, not paid (or shown twice); paid "
                                   << testing::PrintToString(paid);
      if (found != left.end()) left.erase(found);
    }
  }

  /// No task's claim went again, nothing waits in doubt or to be shown, and the farm's figure is the server's.
  void expectTheTasksSettled() {
    EXPECT_EQ(this->calls("recvDayTaskRw").size(), 0u) << "a task's claim sent again once settled";
    EXPECT_FALSE(this->driver().save().contains("kClaimsInDoubt")) << "left in doubt";
    EXPECT_FALSE(this->driver().save().contains("kPrizesToShow")) << "a prize left waiting";
    EXPECT_EQ(this->held(), this->driver().server().account().redDiamond);
  }

  /// Seconds from now to the coming midnight.
  static double toMidnight() {
    return static_cast<double>(ZyTime::getZeroClockTimestamp(1) - ZyTime::GetCurrentTime());
  }
};

}  // namespace lumora
