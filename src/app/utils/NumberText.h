// Amounts, money and time spans as the screens show them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lumora {

struct NumberUnit {
  std::string_view name;
  double value;
};

inline constexpr std::array<NumberUnit, 19> gNumUnits{{
    {"数", 1e72}, {"量", 1e68}, {"思", 1e64}, {"那", 1e60}, {"阿", 1e56}, {"恒", 1e52}, {"极", 1e48},
    {"载", 1e44}, {"正", 1e40}, {"涧", 1e36}, {"沟", 1e32}, {"穰", 1e28}, {"秭", 1e24}, {"垓", 1e20},
    {"京", 1e16}, {"兆", 1e12}, {"亿", 1e8},  {"万", 1e4},  {"", 1},
}};

/// Below 10000 rounded up ("13"); from there on cut to hundredths of the largest unit ("1.23 万").
std::string getNumberStr(double amount, bool noDecimals = false);

/// Red diamonds in yuan, cut and never rounded: "0.29元", "10.0元", "100元".
std::string getRmbStr(double redDiamonds, std::string_view unit = "元");

/// Rich-label mark-up with one picture for each of "0123456789qwy+-x."; other characters are dropped.
std::string formatNumberStr(std::string_view text, std::string_view imagePrefix, double scale = 1);
/// Such mark-up for a shortened amount, in 万 from 10^5 on.
std::string richWithNumer(double amount, std::string_view imagePrefix, bool withPlus = false, double scale = 1);
/// Likewise for the amount's size, in 万 from 10^6 on.
std::string settleWithNumer(double amount, std::string_view imagePrefix, bool withSign = false, double scale = 1,
                            bool forceMinus = false);
/// "1亿2千万"; smaller amounts in full.
std::string stringWithNumer(double amount);

/// The two largest units of a span: "1天1小时", "1小时01分", "2分05秒", "0秒".
std::string getTimeStr(double seconds);
/// A countdown: "1天0时", "01:00:00", "00:59". It goes by the server's clock unless told the time.
std::string getRemainTime(int64_t endTime);
std::string getRemainTime(int64_t endTime, int64_t now);

/// "8折" for 80 per cent of the price, "85折" for 85.
std::string DicountString(int percentPaid);
double getIntPart(double number);

}  // namespace lumora
