/*
 * Pins the exact results of the number, money, time, rich-text, validation and layout helpers,
 * mostly through tables of input and expected output that are walked in one loop. The number and
 * time cases repeat under several device time zones, because their texts must depend on the game's
 * own zone alone. Tests on HelpersTest run within the RuntimeTest fixture, the others without one.
 */
#include "app/configs/Tables.h"
#include "app/utils/NumberText.h"
#include "app/utils/TextHelpers.h"
#include "app/utils/Utils.h"
#include "app/utils/WeightedChoice.h"
#include "app/utils/ZyTime.h"
#include "base/Bounded.h"
#include "common/WallClock.h"
#include "support/RuntimeTest.h"
#include "support/TimeZone.h"

namespace lumora {
namespace {

using HelpersTest = RuntimeTest;

// Builds the expected markup, one image per name in the given order. The prefix #n_ is fixed here,
// so the calls compared with it must pass the same one.
std::string pictures(std::initializer_list<const char*> names) {
  std::string markup;
  for (const char* name : names) markup += fmt::format("<img src='#n_{}.png' scale=1 />", name);
  return markup;
}

TEST(TextsTest, NumbersMoneyAndTimesReadTheSameInEveryZone) {
  // The three rules cover no offset, a zone behind UTC with daylight saving, and one ahead by a
  // number of hours that is not whole.
  for (const char* rule : {"UTC0", "PST8PDT", "NPT-5:45"}) {
    const TimeZone zone(rule);
    // The table belongs inside the loop, as each text is made while its row is built and the zone
    // must be set by then. Small numbers round up (12.3 gives 13) and 9999.5 becomes 10000 without
    // a unit, while 10000 itself moves to 万. Larger ones are cut: 99999999 stays 9999.99 万. Money
    // has 10000 units to the yuan and shows about three digits, also cut, so 99999 is 9.99 and
    // 999999 is 99.9.
    const std::pair<std::string, std::string> cases[] = {
        {getNumberStr(0), "0"},
        {getNumberStr(-0.5), "0"},
        {getNumberStr(12.3), "13"},
        {getNumberStr(9999.5), "10000"},
        {getNumberStr(-123456), "-123456"},
        {getNumberStr(10000), "1.00 万"},
        {getNumberStr(11300), "1.12 万"},
        {getNumberStr(99999999), "9999.99 万"},
        {getNumberStr(1e56), "1.00 阿"},
        {getNumberStr(std::nextafter(1e32, 0)), "10000.00 穰"},
        {getNumberStr(1e76), "10000.00 数"},
        {getNumberStr(99999, true), "10 万"},
        {getNumberStr(2.5e12, true), "2 兆"},
        {getRmbStr(99), "0.00元"},
        {getRmbStr(2900), "0.29元"},
        {getRmbStr(11300), "1.13元"},
        {getRmbStr(99999), "9.99元"},
        {getRmbStr(100000), "10.0元"},
        {getRmbStr(999999), "99.9元"},
        {getRmbStr(1234567, ""), "123"},
        {getRmbStr(-5000), "-0.50元"},
        {formatNumberStr("1.5 w!", "#n_"), pictures({"1", "dian", "5", "wan"})},
        {richWithNumer(123456, "#n_", true), pictures({"jiahao", "1", "2", "wan"})},
        {settleWithNumer(-1.2e8, "#n_", true), pictures({"jianhao", "1", "yi", "2", "qian", "wan"})},
        {stringWithNumer(123456789), "1亿2千万"},
        {stringWithNumer(100050000000), "1000亿"},
        {DicountString(80) + DicountString(85), "8折85折"},
        {getTimeStr(0.9), "0秒"},
        {getTimeStr(65), "1分05秒"},
        {getTimeStr(3661), "1小时01分"},
        {getTimeStr(90061), "1天1小时"},
        {getRemainTime(5, 100), "00:00"},
        {getRemainTime(59, 0), "00:59"},
        {getRemainTime(3600, 0), "01:00:00"},
        {getRemainTime(86400, 0), "1天0时"},
        {dateString(57600), "1970-01-02 00:00:00"},
        {utils::timestampToDateString(0, 9), "1970-01-01 08:00"},
        {std::to_string(dateStringToTimestamp("2020-01-01")), "1577808000"},
        {dateString(dateStringToTimestamp("2020/07/31 23")), "2020-07-31 23:00:00"},
        {std::to_string(dateStringToTimestamp("2020-1-1") + dateStringToTimestamp("2020-01-0x")), "0"},
        {fmt::format("{} {} {}", dayNumber(-28801), dayNumber(57599), dayNumber(57600)), "-1 0 1"},
    };
    // The game's day begins at 16:00 UTC. That is second 57600, so dateString shows midnight there
    // and dayNumber steps from 0 to 1. Day 0 starts at -28800, and -28801 must round down to -1,
    // where plain integer division would give 0.
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected) << rule;
    // Second 57599 is 15:59:59 in UTC and gets the same eight hours, which makes it the last
    // second of day 0.
    EXPECT_EQ(ZyTime::convertTimeForm(57599), (ZyTime::TimeForm{0, 23, 59, 59}));
  }
}

TEST(TextsTest, ATimeWithoutADateToShowHasNoTextAndItsDayWrapsNowhere) {
  constexpr int64_t kLowest = std::numeric_limits<int64_t>::lowest();
  constexpr int64_t kHighest = std::numeric_limits<int64_t>::max();
  // The years 1 to 9999 can be shown. One second beyond either end gives an empty text, and so do
  // the limits of int64_t, where adding a zone offset would overflow.
  const std::pair<std::string, std::string> cases[] = {
      {dateString(kLatestShownTime), "9999-12-31 23:59:59"},
      {dateString(kEarliestShownTime), "1-01-01 00:00:00"},
      {dateString(kLatestShownTime + 1), ""},
      {dateString(kEarliestShownTime - 1), ""},
      {dateString(kWholeLimit<int64_t>), ""},
      {dateString(-kWholeLimit<int64_t>), ""},
      {dateString(kHighest), ""},
      {dateString(kLowest), ""},
      {localClockText("%Y", kHighest) + localClockText("%Y", kLowest), ""},
      {ZyTime::GetTimeString("%Y-%m-%d", kWholeLimit<int64_t>), ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  // dayNumber has no empty result, so extreme times must keep their order. A sum that wrapped
  // would place the highest time before the earliest one.
  EXPECT_LT(dayNumber(kLowest), dayNumber(kEarliestShownTime));
  EXPECT_GT(dayNumber(kHighest), dayNumber(kLatestShownTime));
}

TEST(TextsTest, CharactersOfAnyLengthAreCountedAndCutWhole) {
  // The string ends in \xE7, the lead byte of a longer UTF-8 sequence with nothing behind it. It
  // still counts as one character, which makes 5 in all, while the nickname count weighs wider
  // characters more and reaches 8. Under the limit of 5 the emoji no longer fits and is left out
  // whole.
  const auto [count, prefix] = getNicknameCharCount("é猫😀a\xE7", 5);
  EXPECT_EQ(count, 8);
  EXPECT_EQ(prefix, "é猫");
  EXPECT_EQ(getCharCount("é猫😀a\xE7"), 5u);
  EXPECT_EQ(SubStringWithLength("é😀猫", 2), "é😀");
  // Asking for more characters than there are returns the whole text.
  EXPECT_EQ(SubStringWithLength("é", 2), "é");
  EXPECT_TRUE(checkChinessWord("张三"));
  EXPECT_FALSE(checkChinessWord("张 三"));
}

TEST(TextsTest, ASealedTextEndsWhatItOpens) {
  // Open tags are closed at the end, innermost first, and their names come out in small letters. A
  // closing tag ends the innermost open one whatever its name: in the third row </div> ends div1,
  // so one </div> remains to be added. Closing tags with nothing open are removed, and a < that
  // begins no tag becomes the full-width ＜.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<div1 fontcolor=#00ff00>名</div1>后<img src='#a.png'/>",
       "<div1 fontcolor=#00ff00>名</div1>后<img src='#a.png'/>"},
      {"<div fontcolor=#ff0000>红<DIV1 fontsize=30>大", "<div fontcolor=#ff0000>红<DIV1 fontsize=30>大</div1></div>"},
      {"<div>a<div1>b</div>c", "<div>a<div1>b</div>c</div>"},
      {"前</div1>后</div>", "前后"},
      {"1 < 2 <<div1>x</div1>", "1 ＜ 2 ＜<div1>x</div1>"},
      {"< >a", "< >a</>"},
  };
  for (const auto& [text, sealed] : cases) EXPECT_EQ(sealedRichText(text), sealed) << text;
  // The \r\n is one line break and must give a single space.
  EXPECT_EQ(onOneLine("a\nb\r\nc\rd"), "a b c d");
}

TEST_F(HelpersTest, ChecksTellValidNumbersFromNearMisses) {
  const GameTables tables;
  EXPECT_TRUE(utils::checkIDCard("11010519491231002X"));
  // The last two have the right check character, but an unknown area and an impossible date.
  for (const char* card :
       {"11010519491231002x", "110105194912310021", "1101051949123100", "999999199001010016", "110105190002290017"}) {
    // The first three each spoil the valid number in one way: a small x, a 1 as the check
    // character, and two characters too few.
    EXPECT_FALSE(utils::checkIDCard(card)) << card;
  }
  EXPECT_TRUE(CheckIsMobile("13800138000"));
  for (const char* number : {"19800138000", "1380013800", "1380013800x"}) EXPECT_FALSE(CheckIsMobile(number)) << number;
  // Both prefixes, 0x and #, appear here. Hex digits may mix cases, but a g makes the result
  // empty.
  EXPECT_EQ(convertColor("0x5928Ab"), Color::rgb(0x5928AB));
  EXPECT_FALSE(convertColor("#59280g"));
}

TEST_F(HelpersTest, ChoicesFollowTheirWeights) {
  const std::map<char, int> weights{{'a', 1}, {'b', 0}, {'c', 3}};
  std::map<char, int> draws;
  // The result may be dereferenced because the weights add up to more than zero. With weights 1
  // and 3, a quarter of the 4000 draws should be 'a'. The standard deviation is about 27, so a
  // tolerance of 100 rarely fails by chance.
  for (int i = 0; i < 4000; ++i) ++draws[*getRandomWithWeightMap(weights)];
  EXPECT_NEAR(draws['a'], 1000, 100);
  EXPECT_EQ(draws['b'], 0);
  // With no weight above zero there is nothing to choose, and the result is empty.
  EXPECT_FALSE(getRandomWithWeightMap(std::map<char, int>{{'a', 0}}));
}

TEST_F(HelpersTest, GridsAreEven) {
  // The 4 is the widest row allowed. Five items become 2 by 3 rather than a row of four and a
  // single one, and nine need a third row because two rows of four hold eight.
  for (const auto& [count, shape] : {std::pair<int, GridShape>{4, {1, 4}}, {5, {2, 3}}, {8, {2, 4}}, {9, {3, 3}}}) {
    EXPECT_EQ(BestRowAndColumn(4, count), shape) << count;
  }
}

}  // namespace
}  // namespace lumora
