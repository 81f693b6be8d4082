/*
 * Compares the currencies with a remembered check value, and the device clock with its reading at
 * the previous write. Either mismatch raises a flag that stays up for the run, so that
 * allowsWrite() refuses from then on, and adds to counters that outlast the run. The check value
 * must be refreshed after a legitimate currency change, or the next check takes it for tampering.
 */
#include "app/models/pet/save/TamperGuard.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "app/models/ModelUi.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/st/STManager.h"
#include "app/utils/Logging.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

constexpr Key<int64_t> kTimeErrCount{"timeErrCount"};
constexpr Key<int64_t> kDataErrCount{"dataErrCount"};

// Primes, so that no round sum slips through.
constexpr double kGoldModulus = 99991;
constexpr double kStorageModulus = 99989;
constexpr double kTrialModulus = 9973;
constexpr double kDiamondModulus = 9967;

// fmod keeps the sign of its dividend, so a negative rest is lifted into range before the fraction
// is cut: -1 by 9973 gives 9972.
double residue(double value, double modulus) {
  const double rest = std::fmod(value, modulus);
  return std::trunc(rest < 0 ? rest + modulus : rest);
}

void countError(Key<int64_t> counter, DataChange kind) {
  const int64_t count = getValue(counter) + 1;
  setValue(counter, count);
  gZySTMgr->stLEDataChanged(kind, count);
}

// The two counts are added up: two clock errors and two currency errors make 4, which is over the
// limit of 3.
bool isErrorLimitReached() { return getValue(kTimeErrCount) + getValue(kDataErrCount) > TamperGuard::kMaxErrors; }

}  // namespace

bool TamperGuard::isLimitReached() { return isErrorLimitReached() || getValue(kTimeForward) >= kForwardLimit; }

void TamperGuard::resetCounters() {
  for (const auto counter : {kTimeErrCount, kDataErrCount, kTimeForward}) setValue(counter, 0);
}

bool TamperGuard::checkTimeChanged() {
  if (ZyTime::IsBeedChanged() != 0 || isLimitReached()) timeChgFlag_ = true;
  if (!timeChgFlag_) return true;
  print_manager("the clock has been moved; its mark is {}", ZyTime::IsBeedChanged());
  gModelUi->showDataErrorAlert();
  return false;
}

bool TamperGuard::checkDataChanged() {
  if (getDataCheckValue() == checkValue_) return true;
  // Counted once a run, though the dialog comes back at each failing check.
  if (!std::exchange(dataChgFlag_, true)) countError(kDataErrCount, DataChange::kCurrency);
  gModelUi->showDataErrorAlert();
  return false;
}

std::string TamperGuard::getDataCheckValue() const {
  const Wallet& wallet = pets_.wallet();
  return fmt::format("{}_{}_{}_{}", residue(wallet.getGold(), kGoldModulus),
                     residue(wallet.getStorage(), kStorageModulus), residue(wallet.getTrial(), kTrialModulus),
                     residue(static_cast<double>(wallet.getDiamond()), kDiamondModulus));
}

bool TamperGuard::allowsWrite() {
  const int64_t now = runtime().clock.seconds();
  // The first write has nothing to compare with and passes as no jump. After a write at 10000, one
  // at 9400 is within the tolerance and one at 9399 is not.
  const bool wentBack = std::exchange(lstSaveTime_, now).value_or(now) - now > kBackwardTolerance;
  if (wentBack && !std::exchange(lctimeChgFlag_, true)) {
    timeChgFlag_ = true;
    countError(kTimeErrCount, DataChange::kClock);
  }
  if (isLimitReached()) timeChgFlag_ = true;
  return ZyTime::IsBeedChanged() == 0 && !timeChgFlag_ && !dataChgFlag_;
}

}  // namespace lumora
