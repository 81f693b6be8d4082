// The game's calendar: days and clock texts are those of UTC+8, whatever the device's time zone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumora {

inline constexpr int64_t kSecondsPerMinute = 60;
inline constexpr int64_t kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;
/// How far the game's zone is ahead of UTC.
inline constexpr int64_t kGameZoneOffset = 8 * kSecondsPerHour;

/// The first and the last second of the years 1 to 9999 in the game's zone: the times that have a date to show. A
/// server's time beyond them is nonsense, and its texts are empty.
inline constexpr int64_t kEarliestShownTime = -62'135'596'800 - kGameZoneOffset;
inline constexpr int64_t kLatestShownTime = 253'402'300'799 - kGameZoneOffset;

inline constexpr bool isShownTime(int64_t time) { return kEarliestShownTime <= time && time <= kLatestShownTime; }

/// The number of the day on which the time lies; 1970-01-01 is day 0.
int64_t dayNumber(int64_t time);

/// `format` is a strftime format, such as "%m-%d %H:%M"; empty for a time that is not shown.
std::string wallClockText(const char* format, int64_t time);
/// The same in the device's own time zone, for the few rules that go by it.
std::string localClockText(const char* format, int64_t time);

/// "2020-01-01 08:00:00".
std::string dateString(int64_t time);
/// Reads that form, or its first 10, 13 or 16 characters. Anything else gives 0.
int64_t dateStringToTimestamp(std::string_view text);

}  // namespace lumora
