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

  static void fields(auto& self, auto&& field) {
    field("level", self.level);
    field("kind", self.kind);
    field("gold", self.gold);
    field("names", self.names);
    field("seen", self.seen);
  }
};

TEST(JsonTest, WritesWholeNumbersPlainlyAndReadsEveryNumberBack) {
  EXPECT_EQ(Json(Json::Array{1800000000, -0.0, 1e21, 0.5}).dump(), "[1800000000,0,1000000000000000000000,0.5]");
  for (const double value : {1.2345678901234567e74, 9007199254740994.0, 1.8446744073709556e19, 0.1, 1e-9}) {
    EXPECT_EQ(Json::parse(Json(value).dump())->number(), value);
  }
  EXPECT_FALSE(Json(1e74).integer());
  EXPECT_FALSE(Json(Json::Array{HUGE_VAL}).dumpExact());
}

TEST(JsonTest, KeepsWholeNumbersBeyondADoubleExactly) {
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
  EXPECT_EQ(Json(uint64_t{1} << 63).integer(), std::nullopt);
}

TEST(JsonTest, AnyTextSurvivesWriting) {
  EXPECT_EQ(Json::parse(Json("猫\"\\\n\x01").dump())->string(), "猫\"\\\n\x01");
  EXPECT_EQ(Json::parse(Json("a\xE7z").dump())->string(), "a\uFFFDz");
}

TEST(JsonTest, RefusesMalformedAndBottomlessText) {
  for (const std::string& text :
       {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string(5000, '[') + std::string(5000, ']')}) {
    EXPECT_FALSE(Json::parse(text)) << text.substr(0, 10);
  }
}

TEST(JsonFieldsTest, RoundTripsAndLeavesOutWhatIsAbsent) {
  const Json json = toJson(Record{.level = 7, .kind = Kind::kEgg, .names = {"a"}, .seen = {{3, true}}});
  EXPECT_EQ(json.dump(), R"({"kind":2,"level":7,"names":["a"],"seen":{"3":true}})");
  EXPECT_EQ(toJson(*fromJson<Record>(json)), json);
}

TEST(JsonFieldsTest, NonsenseNeverWipesAGoodValue) {
  Record record{.level = 7, .gold = 5, .seen = {{3, true}}};
  readJson(*Json::parse(R"({"level":1e30,"gold":"much","names":["a",4,"b"],"seen":9})"), record);
  EXPECT_EQ(toJson(record).dump(), R"({"gold":5,"kind":0,"level":7,"names":["a","b"],"seen":{"3":true}})");
}

}  // namespace
}  // namespace lumora
