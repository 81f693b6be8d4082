// The game's clock: the device's, corrected by its offset to the player server's. Times are whole seconds since 1970.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "base/Service.h"
#include "common/Key.h"
#include "common/WallClock.h"

namespace lumora {

/// In the user-default store: how often the device's clock was found moved forward.
inline constexpr Key<int64_t> kTimeForward{"timeForward"};

class ZyTime : public Service<ZyTime> {
 public:
  /// How far the developer's clock shift may move the game's clock either way: a hundred years.
  static constexpr int64_t kLongestTestShift = 100 * 36525 * kSecondsPerDay / 100;

  /// Whether a developer's clock shift of so many seconds is one the clock takes.
  static bool isTestShift(double seconds) { return std::abs(seconds) <= kLongestTestShift; }
  /// The stored developer's clock shift; one beyond the limit, from an older store, counts as none.
  static int64_t testDeltaTime();

  struct TimeForm {
    int64_t day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const TimeForm&) const = default;
  };

  static int64_t GetCurrentTime();
  /// Takes the server's time, and notes when the device's clock has jumped since the last one.
  static void SynTime(int64_t serverTime);
  /// -1 or +1 once the device's clock was found moved back or forward in this run, else 0. Never reset.
  static int IsBeedChanged() { return current().timeChanged_; }

  static int64_t GetDay(int64_t time) { return dayNumber(time); }
  static int64_t GetToday() { return GetDay(GetCurrentTime()); }
  static bool IsToday(int64_t time) { return GetDay(time) == GetToday(); }
  static bool isSameDay(int64_t first, int64_t second) { return GetDay(first) == GetDay(second); }
  /// Negative when `first` is the earlier.
  static int64_t getDeltaDay(int64_t first, int64_t second) { return GetDay(first) - GetDay(second); }

  /// Makes now the reference of the day-change check.
  static void InitCheckIsSameDay();
  /// False once for each change of day, and when there is no reference yet. The first seconds after midnight still
  /// count as the old day, so that the server has turned its day too.
  static bool CheckIsSameDay();

  /// What turns the device's local time into the game's.
  static int64_t GetTimeDiff();
  static std::string GetTimeString(const char* format, int64_t time) { return wallClockText(format, time); }
  static int64_t GetTimestamp(std::string_view text) { return dateStringToTimestamp(text); }

  /// A span in seconds; a term below 0 is left out.
  static int64_t getTime(int64_t hours, int64_t minutes = 0, int64_t seconds = 0);
  static TimeForm convertTimeForm(int64_t time);
  static int64_t getTimeWithTimeAndDeltaTime(int64_t time, int64_t hours, int64_t minutes = 0, int64_t seconds = 0);
  static int64_t getTimeWithCurrentTimeAndDeltaTime(int64_t hours, int64_t minutes = 0, int64_t seconds = 0);
  /// These two count from 00:00 UTC of the day's number, which is 08:00 of the game's day.
  static int64_t getTimeWithDayTimeAndDeltaTime(int64_t time, int64_t hours, int64_t minutes = 0, int64_t seconds = 0);
  static int64_t getTimeWithCurrentDayTimeAndDeltaTime(int64_t hours, int64_t minutes = 0, int64_t seconds = 0);

  static int64_t getOneDayPastTime(int64_t time);
  static int64_t getOneDayRemainTime(int64_t time) { return kSecondsPerDay - getOneDayPastTime(time); }
  static int64_t getTodayPastTime() { return getOneDayPastTime(GetCurrentTime()); }
  static int64_t getTodayRemainTime() { return getOneDayRemainTime(GetCurrentTime()); }
  /// The midnight before the time, so many days on.
  static int64_t getZeroClockTimestamp(int64_t days, int64_t time = GetCurrentTime());

 private:
  /// The device's clock minus the server's.
  std::optional<int64_t> deltaTime_;
  std::optional<int64_t> checkTime_;
  int timeChanged_ = 0;
};

}  // namespace lumora
