/*
 * Turns seconds since 1970 into day numbers and clock texts, and clock texts back into seconds.
 * For UTC+8 the time is shifted by the zone's offset and then treated as UTC, so the device's own
 * zone plays no part; `localClockText` alone goes by that zone. Reading a text takes the offset
 * off again.
 */
#include "common/WallClock.h"

#include <array>
#include <ctime>
#include <optional>

#include "base/Bounded.h"
#include "base/Text.h"
#include "common/Log.h"

namespace lumora {
namespace {

constexpr int kFirstTmYear = 1900;

// Null fields, from a failed conversion, give an empty text, and so does a result too long for the
// buffer, for which strftime returns 0.
std::string formatFields(const char* format, const std::tm* fields) {
  if (!fields) return {};
  std::array<char, 256> text;
  return {text.data(), std::strftime(text.data(), text.size(), format, fields)};
}

}  // namespace

int64_t dayNumber(int64_t time) {
  // Saturated: the ends of the range lie on days of their own, which no real time shares.
  const int64_t shifted = addSaturating(time, kGameZoneOffset);
  // Division rounds toward zero, so times before day 0 need a correction: -28,801 shifts to -1,
  // whose quotient is 0 but whose day is -1.
  return shifted / kSecondsPerDay - (shifted % kSecondsPerDay < 0 ? 1 : 0);
}

std::string wallClockText(const char* format, int64_t time) {
  if (!isShownTime(time)) return {};
  const std::time_t shifted = time + kGameZoneOffset;
  std::tm fields{};
  return formatFields(format, gmtime_r(&shifted, &fields));
}

std::string localClockText(const char* format, int64_t time) {
  if (!isShownTime(time)) return {};
  const std::time_t moment = time;
  std::tm fields{};
  return formatFields(format, localtime_r(&moment, &fields));
}

std::string dateString(int64_t time) { return wallClockText("%Y-%m-%d %H:%M:%S", time); }

int64_t dateStringToTimestamp(std::string_view text) {
  constexpr std::string_view kMidnight = "0000-00-00 00:00:00";
  std::string full(text);
  if (text.size() == 10 || text.size() == 13 || text.size() == 16) full += kMidnight.substr(text.size());
  if (full.size() != kMidnight.size()) {
    printError("Error: dateStringToTimestamp len not 19 " + full);
    return 0;
  }

  bool readable = true;
  const auto field = [&](size_t start, size_t length) {
    const std::string digits = full.substr(start, length);
    // One field with a non-digit spoils the whole text, whatever the later fields hold.
    readable = readable && digits.find_first_not_of("0123456789") == std::string::npos;
    return static_cast<int>(parseInteger(digits).value_or(0));
  };
  std::tm fields{.tm_sec = field(17, 2),
                 .tm_min = field(14, 2),
                 .tm_hour = field(11, 2),
                 .tm_mday = field(8, 2),
                 .tm_mon = field(5, 2) - 1,
                 .tm_year = field(0, 4) - kFirstTmYear};
  return readable ? timegm(&fields) - kGameZoneOffset : 0;
}

}  // namespace lumora
