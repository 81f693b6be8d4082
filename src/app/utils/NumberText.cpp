/*
 * Turns amounts, money and seconds into the short texts that labels show. getNumberStr() and
 * stringWithNumer() write plain text, while richWithNumer() and settleWithNumer() first build a
 * text with the letters q, w and y, which formatNumberStr() then turns into pictures one character
 * at a time. Both kinds of time text split their seconds through Span. Nothing here keeps state
 * between calls.
 */
#include "app/utils/NumberText.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/utils/ZyTime.h"
#include "base/Json.h"
#include "base/Text.h"

namespace lumora {
namespace {

constexpr double kWan = 1e4;
constexpr double kQianWan = 1e7;
constexpr double kYi = 1e8;
constexpr double kQianYi = 1e11;

// A digit's name is a view of the caller's own character, hence the reference: with a copy, the
// view would outlive what it points to.
std::string_view pictureName(const char& character) {
  switch (character) {
    case 'q':
      return "qian";
    case 'w':
      return "wan";
    case 'y':
      return "yi";
    case '+':
      return "jiahao";
    case '-':
      return "jianhao";
    case '.':
      return "dian";
    case 'x':
      return "x";
    default:
      return character >= '0' && character <= '9' ? std::string_view(&character, 1) : std::string_view();
  }
}

std::string countOf(double amount, double unit) { return numberText(std::floor(amount / unit)); }

std::string inYi(double amount, std::string_view yi, std::string_view qianWan) {
  // 123456789 gives a count of 1 and a rest of 23456789, which adds a 2 for the ten millions. From
  // 10^11 on the rest is dropped.
  const double rest = std::fmod(amount, kYi);
  const std::string text = countOf(amount, kYi).append(yi);
  return amount < kQianYi && rest >= kQianWan ? text + countOf(rest, kQianWan).append(qianWan) : text;
}

/// In the letters of formatNumberStr().
std::string shortened(double amount, double wanFrom) {
  if (amount >= kYi) return inYi(amount, "y", "qw");
  // Negative amounts lie below both thresholds, so they are written in full.
  return amount >= wanFrom ? countOf(amount, kWan) + "w" : numberText(amount);
}

struct Span {
  // Each remainder drops the larger units first: 90061 seconds are 1 day, 1 hour, 1 minute and 1
  // second.
  explicit Span(int64_t total)
      : days(total / kSecondsPerDay),
        hours(total % kSecondsPerDay / kSecondsPerHour),
        minutes(total % kSecondsPerHour / kSecondsPerMinute),
        seconds(total % kSecondsPerMinute) {}

  int64_t days, hours, minutes, seconds;
};

}  // namespace

std::string getNumberStr(double amount, bool noDecimals) {
  // Written as a negation so that NaN leaves here too. Past this line the row for 10^4 matches at
  // the latest, so the search cannot run off the table.
  if (!(amount >= kWan)) return numberText(std::ceil(amount));
  const NumberUnit& unit = *std::ranges::find_if(gNumUnits, [&](const NumberUnit& row) { return row.value <= amount; });
  // The order of these operations decides the last digit: 11300 reads "1.12 万".
  const double shown = std::floor(amount / unit.value * 100) / 100;
  return fmt::format("{:.{}f} {}", shown, noDecimals ? 0 : 2, unit.name);
}

// Cutting the whole number of red diamonds keeps exact amounts exact; cutting the yuan would lose a fen of 0.29.
std::string getRmbStr(double redDiamonds, std::string_view unit) {
  // 10000 red diamonds make one yuan. 125500 hold 12 whole yuan and are therefore cut to tenths:
  // 125 / 10 reads "12.5".
  const double yuan = std::floor(redDiamonds / 10000);
  if (yuan < 10) return fmt::format("{:.2f}{}", std::floor(redDiamonds / 100) / 100, unit);
  if (yuan < 100) return fmt::format("{:.1f}{}", std::floor(redDiamonds / 1000) / 10, unit);
  return fmt::format("{:.0f}{}", yuan, unit);
}

std::string formatNumberStr(std::string_view text, std::string_view imagePrefix, double scale) {
  std::string markup;
  for (const char& character : text) {
    const std::string_view name = pictureName(character);
    if (!name.empty()) markup += fmt::format("<img src='{}{}.png' scale={} />", imagePrefix, name, numberText(scale));
  }
  return markup;
}

std::string richWithNumer(double amount, std::string_view imagePrefix, bool withPlus, double scale) {
  // Zero gets no plus. 250000 with one becomes "+25w", which makes four pictures.
  return formatNumberStr((withPlus && amount > 0 ? "+" : "") + shortened(amount, 1e5), imagePrefix, scale);
}

std::string settleWithNumer(double amount, std::string_view imagePrefix, bool withSign, double scale, bool forceMinus) {
  // Zero takes the plus here, and forceMinus has no effect unless withSign is set. The amount
  // itself goes on without its sign, so that -2500000 reads "-250w".
  const char* sign = amount < 0 || forceMinus ? "-" : "+";
  return formatNumberStr((withSign ? sign : "") + shortened(std::abs(amount), 1e6), imagePrefix, scale);
}

std::string stringWithNumer(double amount) { return amount >= kYi ? inYi(amount, "亿", "千万") : numberText(amount); }

std::string getTimeStr(double seconds) {
  // A negative span, or one that yields no integer, reads as 0 seconds.
  const Span span(Json(std::max(seconds, 0.0)).integer().value_or(0));
  if (span.days > 0) return fmt::format("{}天{}小时", span.days, span.hours);
  if (span.hours > 0) return fmt::format("{}小时{:02}分", span.hours, span.minutes);
  if (span.minutes > 0) return fmt::format("{}分{:02}秒", span.minutes, span.seconds);
  return fmt::format("{}秒", span.seconds);
}

std::string getRemainTime(int64_t endTime) { return getRemainTime(endTime, ZyTime::GetCurrentTime()); }

std::string getRemainTime(int64_t endTime, int64_t now) {
  // An end that has already passed leaves the countdown at "00:00".
  const Span span(endTime > now ? endTime - now : 0);
  if (span.days > 0) return fmt::format("{}天{}时", span.days, span.hours);
  if (span.hours > 0) return fmt::format("{:02}:{:02}:{:02}", span.hours, span.minutes, span.seconds);
  return fmt::format("{:02}:{:02}", span.minutes, span.seconds);
}

std::string DicountString(int percentPaid) {
  return fmt::format("{}折", percentPaid % 10 == 0 ? percentPaid / 10 : percentPaid);
}

double getIntPart(double number) { return std::trunc(number); }

}  // namespace lumora
