#include "app/utils/ZyTime.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "app/utils/UserDefaultManager.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"

namespace lumora {
namespace {

/// The last offset, which serves the next run until its first reply.
constexpr Key<int64_t> kStoredOffset{"jtdeltatime"};
constexpr int64_t kEarliestServerTime = 10000;
constexpr int64_t kMidnightMargin = 5;
/// Further than this from the device's clock, a server's time is garbage, and the clock's sums would overflow on it.
constexpr int64_t kLongestServerOffset = ZyTime::kLongestTestShift;

bool isServerOffset(int64_t offset) { return -kLongestServerOffset <= offset && offset <= kLongestServerOffset; }

/// The last offset; one beyond the limit, from a damaged store, counts as none.
int64_t storedOffset(int64_t fallback) {
  const int64_t offset = getValue(kStoredOffset, fallback);
  return isServerOffset(offset) ? offset : fallback;
}

}  // namespace

int64_t ZyTime::GetCurrentTime() {
  const auto& offset = current().deltaTime_;
  const int64_t now = runtime().clock.seconds() - (offset ? *offset : storedOffset(0));
  return !runtime().kIsRelease && gLaunch->isDevelopmentServer() ? now + testDeltaTime() : now;
}

int64_t ZyTime::testDeltaTime() {
  const int64_t shift = getValue(kTestDeltaTime);
  return isTestShift(static_cast<double>(shift)) ? shift : 0;
}

void ZyTime::SynTime(int64_t serverTime) {
  if (serverTime < kEarliestServerTime) return;
  const int64_t offset = runtime().clock.seconds() - serverTime;
  if (!isServerOffset(offset)) return;
  current().deltaTime_ = offset;

  const int64_t jump = offset - storedOffset(offset);
  if (std::abs(jump) > runtime().settings["clockChangeTolerance"].integer().value_or(0)) {
    current().timeChanged_ = jump > 0 ? 1 : -1;
    if (jump > 0) setValue(kTimeForward, getValue(kTimeForward) + 1);
  }
  setValue(kStoredOffset, offset);
}

void ZyTime::InitCheckIsSameDay() {
  const int64_t now = GetCurrentTime();
  auto& reference = current().checkTime_;
  // The check still counts these seconds as the old day, and would never see the change once the reference had moved.
  if (reference && getOneDayPastTime(now) < kMidnightMargin && !isSameDay(now, *reference)) return;
  reference = now;
}

bool ZyTime::CheckIsSameDay() {
  const int64_t now = GetCurrentTime();
  auto& reference = current().checkTime_;
  // Moving the reference past midnight here would swallow the change of day.
  if (reference && getOneDayPastTime(now) < kMidnightMargin) return true;
  const bool same = reference && isSameDay(now, *reference);
  reference = now;
  return same;
}

int64_t ZyTime::GetTimeDiff() {
  const std::time_t now = runtime().clock.seconds();
  std::tm local{};
  localtime_r(&now, &local);
  return kGameZoneOffset - local.tm_gmtoff;
}

int64_t ZyTime::getTime(int64_t hours, int64_t minutes, int64_t seconds) {
  const auto counted = [](int64_t term) { return std::max<int64_t>(term, 0); };
  return counted(hours) * kSecondsPerHour + counted(minutes) * kSecondsPerMinute + counted(seconds);
}

ZyTime::TimeForm ZyTime::convertTimeForm(int64_t time) {
  const int64_t past = getOneDayPastTime(time);
  return {.day = GetDay(time),
          .hour = static_cast<int>(past / kSecondsPerHour),
          .minute = static_cast<int>(past % kSecondsPerHour / kSecondsPerMinute),
          .second = static_cast<int>(past % kSecondsPerMinute)};
}

int64_t ZyTime::getTimeWithTimeAndDeltaTime(int64_t time, int64_t hours, int64_t minutes, int64_t seconds) {
  return time + getTime(hours, minutes, seconds);
}

int64_t ZyTime::getTimeWithCurrentTimeAndDeltaTime(int64_t hours, int64_t minutes, int64_t seconds) {
  return getTimeWithTimeAndDeltaTime(GetCurrentTime(), hours, minutes, seconds);
}

int64_t ZyTime::getTimeWithDayTimeAndDeltaTime(int64_t time, int64_t hours, int64_t minutes, int64_t seconds) {
  return GetDay(time) * kSecondsPerDay + getTime(hours, minutes, seconds);
}

int64_t ZyTime::getTimeWithCurrentDayTimeAndDeltaTime(int64_t hours, int64_t minutes, int64_t seconds) {
  return getTimeWithDayTimeAndDeltaTime(GetCurrentTime(), hours, minutes, seconds);
}

int64_t ZyTime::getOneDayPastTime(int64_t time) { return time + kGameZoneOffset - GetDay(time) * kSecondsPerDay; }

int64_t ZyTime::getZeroClockTimestamp(int64_t days, int64_t time) {
  return time - getOneDayPastTime(time) + days * kSecondsPerDay;
}

}  // namespace lumora
