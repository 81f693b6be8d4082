// A day's task claimed in the day's last seconds, for the tables that kill the game before its answer and start it
// again after midnight.
#pragma once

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

  /// Seconds from now to the coming midnight.
  static double toMidnight() {
    return static_cast<double>(ZyTime::getZeroClockTimestamp(1) - ZyTime::GetCurrentTime());
  }
};

}  // namespace lumora
