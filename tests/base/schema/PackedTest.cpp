#include <gtest/gtest.h>

#include "base/schema/Packed.h"

namespace lumora::schema {
namespace {

constexpr std::string_view kShop = R"(.Item { id 0 : integer  count 1 : integer }
.Order {
  status 0 : integer
  items 3 : *Item
  paid 5 : boolean
  note 9 : string
  price 2 : integer(2)
}
)";

std::string packed(const Type& type, const Json& record) {
  std::string out;
  std::string error;
  EXPECT_TRUE(pack(type, record, out, &error)) << error;
  return out;
}

TEST(PackedTest, RecordsKeepEveryKindOfValue) {
  const auto schema = Schema::load(kShop);
  const Type& order = *schema->type("Order");
  const Json record = Json::Object{{"status", -3},
                                   {"items", Json::Array{Json::Object{{"id", 101}, {"count", 1e15}}, Json::Object{}}},
                                   {"paid", true},
                                   {"note", std::string("猫\0x", 5)},
                                   {"price", 12.34}};
  EXPECT_EQ(unpackWhole(order, packed(order, record)), record);
}

TEST(PackedTest, TheLayoutIsTheDocumentedOne) {
  const auto schema = Schema::load(kShop);
  const Type& order = *schema->type("Order");
  // Two fields; status (tag 0, integer) zigzag -1 = 1; items (tag 3, array) of one record holding id 1.
  const Json record = Json::Object{{"status", -1}, {"items", Json::Array{Json::Object{{"id", 1}}}}};
  EXPECT_EQ(packed(order, record), std::string("\x02\x00\x01\x1C\x0B\x01\x00\x02", 8));
  EXPECT_EQ(packed(order, Json::Object{}), std::string("\x00", 1));
}

}  // namespace
}  // namespace lumora::schema
