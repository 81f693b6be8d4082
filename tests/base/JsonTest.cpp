/*
 * Tests Json itself, the field-by-field reading and writing of structs, and the bounds put on
 * numbers from outside. A struct lists its fields once in a static fields(), and toJson, fromJson
 * and readJson all work from that list. Two policies for numbers appear: a plain whole field
 * refuses what does not fit and keeps its old value, while a field wrapped in asCount or asWhole
 * is cut and clamped into range.
 */
#include <limits>
#include <tuple>

#include <gtest/gtest.h>

#include "base/JsonFields.h"

namespace lumora {
namespace {

enum class Kind { kEgg = 2 };

struct Record {
  int level = 1;
  Kind kind{};
  std::optional<double> gold;
  std::vector<std::string> names;
  std::map<int, bool> seen;

  // One list serves both directions: self can be a const record being written or a mutable one
  // being read. A member left out here would be neither saved nor loaded.
  static void fields(auto& self, auto&& field) {
    field("level", self.level);
    field("kind", self.kind);
    field("gold", self.gold);
    field("names", self.names);
    field("seen", self.seen);
  }
};

TEST(JsonTest, WritesWholeNumbersPlainlyAndReadsEveryNumberBack) {
  // Negative zero loses its sign, and 1e21 is written out in digits, without an exponent.
  EXPECT_EQ(Json(Json::Array{1800000000, -0.0, 1e21, 0.5}).dump(), "[1800000000,0,1000000000000000000000,0.5]");
  for (const double value : {1.2345678901234567e74, 9007199254740994.0, 1.8446744073709556e19, 0.1, 1e-9}) {
    EXPECT_EQ(Json::parse(Json(value).dump())->number(), value);
  }
  EXPECT_FALSE(Json(1e74).integer());
  // JSON has no way to write infinity, so dumpExact gives no result here.
  EXPECT_FALSE(Json(Json::Array{HUGE_VAL}).dumpExact());
}

TEST(JsonTest, KeepsWholeNumbersBeyondADoubleExactly) {
  // Odd numbers just past 2^53 in both directions, which a double cannot hold, and values at the
  // edges of int64_t.
  for (const int64_t id : {int64_t{9007199254740993}, INT64_MAX, INT64_MIN + 1, int64_t{-9007199254740995}}) {
    SCOPED_TRACE(id);
    const Json written(id);
    EXPECT_EQ(written.integer(), id);
    EXPECT_EQ(written.dump(), std::to_string(id));
    const auto read = Json::parse(written.dump());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->integer(), id);
    EXPECT_EQ(*read, written);
    EXPECT_EQ(fromJson<int64_t>((*Json::parse(Json(Json::Object{{"pid", id}}).dump()))["pid"]), id);
  }
  // Such a number still reads as a number, and equals a double only where that holds it exactly.
  EXPECT_EQ(Json(int64_t{9007199254740993}).number(), 9007199254740992.0);
  EXPECT_NE(Json(int64_t{9007199254740993}), Json(9007199254740992.0));
  EXPECT_EQ(Json(int64_t{9007199254740994}), Json(9007199254740994.0));
  // 2^63 is one more than INT64_MAX, so it has no int64_t and must not wrap to a negative number.
  EXPECT_EQ(Json(uint64_t{1} << 63).integer(), std::nullopt);
}

TEST(JsonTest, AnyTextSurvivesWriting) {
  EXPECT_EQ(Json::parse(Json("猫\"\\\n\x01").dump())->string(), "猫\"\\\n\x01");
  // A lone lead byte is not valid UTF-8. It is replaced by U+FFFD, and the letters on both sides
  // stay.
  EXPECT_EQ(Json::parse(Json("a\xE7z").dump())->string(), "a\uFFFDz");
}

TEST(JsonTest, RefusesMalformedAndBottomlessText) {
  // The last text is well formed, with 5000 arrays inside each other; it is refused for its depth.
  for (const std::string& text :
       {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string(5000, '[') + std::string(5000, ']')}) {
    EXPECT_FALSE(Json::parse(text)) << text.substr(0, 10);
  }
}

TEST(JsonFieldsTest, RoundTripsAndLeavesOutWhatIsAbsent) {
  // gold is unset and leaves no key, not a null. The keys come out in alphabetical order, not in
  // the order of fields(), and the map's number 3 becomes the text "3".
  const Json json = toJson(Record{.level = 7, .kind = Kind::kEgg, .names = {"a"}, .seen = {{3, true}}});
  EXPECT_EQ(json.dump(), R"({"kind":2,"level":7,"names":["a"],"seen":{"3":true}})");
  EXPECT_EQ(toJson(*fromJson<Record>(json)), json);
}

TEST(JsonFieldsTest, NonsenseNeverWipesAGoodValue) {
  Record record{.level = 7, .gold = 5, .seen = {{3, true}}};
  // Each field is judged alone: level, gold and seen keep 7, 5 and the map, while names takes "a"
  // and "b" and skips the 4. kind is not in the text and stays 0.
  readJson(*Json::parse(R"({"level":1e30,"gold":"much","names":["a",4,"b"],"seen":9})"), record);
  EXPECT_EQ(toJson(record).dump(), R"({"gold":5,"kind":0,"level":7,"names":["a","b"],"seen":{"3":true}})");
}

// Cut to a whole number, a cell, a level or a kind with a fraction would name another; spelt as a double, a whole
// number is still one.
TEST(JsonFieldsTest, AWholeFieldGivenAFractionIsRefusedNotCut) {
  // Puts the same number into level and kind, so the enum is held to the rule for whole numbers
  // too. Level starts at 7, which shows a refusal apart from the default of 1.
  const auto read = [](const std::string& number) {
    Record record{.level = 7};
    readJson(*Json::parse(R"({"level":)" + number + R"(,"kind":)" + number + "}"), record);
    return record;
  };
  for (const std::string fraction : {"3.5", "0.9", "-0.5", "2.9999999", "2.5e0"}) {
    const Record record = read(fraction);
    EXPECT_EQ(record.level, 7) << fraction;
    EXPECT_EQ(record.kind, Kind{}) << fraction;
  }
  for (const std::string whole : {"2.0", "2e0", "200e-2"}) {
    const Record record = read(whole);
    EXPECT_EQ(record.level, 2) << whole;
    EXPECT_EQ(record.kind, Kind::kEgg) << whole;
  }
}

struct Balances {
  int streak = 0;
  int64_t diamonds = 0;
  std::optional<int64_t> change;
  double gold = 0;

  // asCount allows nothing below zero and asWhole keeps the sign. On whole members both drop the
  // fraction; gold is a double and keeps it.
  static void fields(auto& self, auto&& field) {
    field("streak", asCount(self.streak));
    field("diamonds", asCount(self.diamonds));
    field("change", asWhole(self.change));
    field("gold", asCount(self.gold));
  }
};

TEST(JsonFieldsTest, ANumberFromOutsideStaysWithinTheBoundsOfItsKind) {
  constexpr int64_t kLimit = kWholeLimit<int64_t>;
  constexpr int kIntLimit = kWholeLimit<int>;
  // "-2.75" gives a change of -2, cut towards zero, and counts of 0. "2147483647" gives a streak
  // of kIntLimit, which has to lie below the largest int for the sum checked below. Text in quotes
  // is no number, so the fields keep what they had.
  const struct {
    const char* value;
    int streak;
    int64_t diamonds;
    std::optional<int64_t> change;
    double gold;
  } cases[] = {
      {"2147483647", kIntLimit, 2147483647, 2147483647, 2147483647},
      {"-2147483648", 0, 0, -2147483648, 0},
      {"9007199254740993", kIntLimit, kLimit, kLimit, 9007199254740992.0},
      {"9223372036854775807", kIntLimit, kLimit, kLimit, 9223372036854775807.0},
      {"-9223372036854775808", 0, 0, -kLimit, 0},
      {"1e30", kIntLimit, kLimit, kLimit, 1e30},
      {"-1e30", 0, 0, -kLimit, 0},
      {"1e308", kIntLimit, kLimit, kLimit, kAmountLimit},
      {"2.75", 2, 2, 2, 2.75},
      {"-2.75", 0, 0, -2, 0},
      {"\"12\"", 1, 1, std::nullopt, 1},
  };
  for (const auto& c : cases) {
    // Starts from 1, so that a refused value, which leaves 1, can be told from one clamped to 0.
    Balances read{.streak = 1, .diamonds = 1, .gold = 1};
    const std::string v = c.value;
    const std::string text =
        R"({"streak":)" + v + R"(,"diamonds":)" + v + R"(,"change":)" + v + R"(,"gold":)" + v + "}";
    ASSERT_TRUE(readJson(*Json::parse(text), read)) << c.value;
    EXPECT_EQ(read.streak, c.streak) << c.value;
    EXPECT_EQ(read.diamonds, c.diamonds) << c.value;
    EXPECT_EQ(read.change, c.change) << c.value;
    EXPECT_EQ(read.gold, c.gold) << c.value;
    // What was read leaves room for a sum.
    EXPECT_GT(read.streak + 1, read.streak) << c.value;
  }
  EXPECT_EQ(toJson(Balances{.streak = 3, .change = -4}).dump(), R"({"change":-4,"diamonds":0,"gold":0,"streak":3})");
}

TEST(JsonFieldsTest, ADoubleBecomesAWholeNumberOnlyWithinRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Each entry is the value, the result with its sign, and the result as a count. NaN compares
  // with nothing, so it needs an answer of its own: 0.
  for (const auto& [value, whole, count] : {std::tuple<double, int64_t, int64_t>{1e30, 1LL << 53, 1LL << 53},
                                            {-1e30, -(1LL << 53), 0},
                                            {-7.9, -7, 0},
                                            {7.9, 7, 7},
                                            {nan, 0, 0}}) {
    EXPECT_EQ(wholeOf<int64_t>(value), whole) << value;
    EXPECT_EQ(wholeOf<int64_t>(value, Bound::kCount), count) << value;
  }
  EXPECT_EQ(wholeOf<int>(1e30), kWholeLimit<int>);
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  // Sums stop at the limits of the type, not at kWholeLimit. -kMax is one above the lowest
  // int64_t, so adding -5 would overflow and stops at the lowest.
  EXPECT_EQ(addSaturating(kMax, int64_t{1}), kMax);
  EXPECT_EQ(addSaturating(-kMax, int64_t{-5}), std::numeric_limits<int64_t>::lowest());
  EXPECT_EQ(addSaturating(40, 2), 42);
}

}  // namespace
}  // namespace lumora
