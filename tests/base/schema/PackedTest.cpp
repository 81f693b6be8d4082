/*
 * Checks the byte form of records by packing JSON through a schema type and unpacking it again,
 * and by feeding literal bytes to the unpacker. The fixed byte strings pin the layout, so a change
 * made alike to packing and unpacking still shows. Refusals are compared by their exact error
 * text. The tests share one schema text and a packing helper, and each loads its schema afresh.
 * The last test counts allocations, so its setup must be finished before the counter is read.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/schema/Packed.h"
#include "support/Allocations.h"

namespace lumora::schema {
namespace {

using namespace std::literals;

// The tags are declared out of order (9 before 2) and leave 1, 7 and 8 free, so a round trip works
// only if fields are written by rising tag, and tag 7 can serve below as an unknown one. `R` holds
// itself, which lets records nest to any depth.
constexpr std::string_view kShop = R"(.Item { id 0 : integer  count 1 : integer  name 2 : string }
.R { r 0 : R }
.Order {
  status 0 : integer
  items 3 : *Item
  paid 5 : boolean
  note 9 : string
  price 2 : integer(2)
  byId 4 : *Item(id)
  byName 6 : *Item(name)
}
)";

// Uses EXPECT because ASSERT cannot leave a function that returns a value; after a failed pack the
// caller goes on with whatever `out` holds.
std::string packed(const Type& type, const Json& record) {
  std::string out;
  std::string error;
  EXPECT_TRUE(pack(type, record, out, &error)) << error;
  return out;
}

TEST(PackedTest, RecordsKeepEveryKindOfValue) {
  const auto schema = Schema::load(kShop);
  const Type& order = *schema->type("Order");
  // Holds values that a careless conversion would change: the string has a zero byte inside and
  // needs its length of 5, 1e15 is written as a double for an integer field, and the key -5 has to
  // come back as the member name "-5".
  const Json record = Json::Object{{"status", -3},
                                   {"items", Json::Array{Json::Object{{"id", 101}, {"count", 1e15}}, Json::Object{}}},
                                   {"paid", true},
                                   {"note", std::string("猫\0x", 5)},
                                   {"price", 12.34},
                                   {"byId", Json::Object{{"-5", Json::Object{{"id", -5}, {"count", 2}}}}},
                                   {"byName", Json::Object{{"a", Json::Object{{"name", "a"}}}}}};
  EXPECT_EQ(unpackWhole(order, packed(order, record)), record);

  // A keyed array packs from a list too, but reads back only when its keys differ: a map would lose the rest.
  const Json twice = Json::Object{{"byId", Json::Array{Json::Object{{"id", 1}}, Json::Object{{"id", 1}}}}};
  std::string error;
  EXPECT_FALSE(unpackWhole(order, packed(order, twice), &error));
  EXPECT_EQ(error, "two elements of `byId` have one key");
}

TEST(PackedTest, TheLayoutIsTheDocumentedOne) {
  const auto schema = Schema::load(kShop);
  const Type& order = *schema->type("Order");
  // Two fields; status (tag 0, integer) zigzag -1 = 1; items (tag 3, array) of one record holding id 1.
  const Json record = Json::Object{{"status", -1}, {"items", Json::Array{Json::Object{{"id", 1}}}}};
  // A field key is tag * 8 + wire, so `items` gives 3 * 8 + 4 = 0x1C. The array header joins count
  // and element wire the same way: 1 * 8 + 3 = 0x0B for one record. That record is 01 00 02: one
  // field, key 0, zigzag 1 = 2. The explicit length of 8 keeps the zero bytes, at which a plain C
  // string would end.
  EXPECT_EQ(packed(order, record), std::string("\x02\x00\x01\x1C\x0B\x01\x00\x02", 8));
  EXPECT_EQ(packed(order, Json::Object{}), std::string("\x00", 1));
}

TEST(PackedTest, HostileBytesAreRefusedBeforeAnythingIsSizedByThem) {
  const auto schema = Schema::load(kShop);
  const Type& order = *schema->type("Order");
  // Each 01 03 is a record with one field, tag 0 of wire 3, whose value is the next record. With
  // the empty record at the end that makes kMaxDepth + 2 records, all complete, so only the depth
  // limit can refuse them.
  const std::string deep = [] {
    std::string bytes;
    for (int i = 0; i <= kMaxDepth; ++i) bytes += "\x01\x03";
    return bytes + '\0';
  }();
  const std::string deepUnknown = [] {
    std::string bytes;
    for (int i = 0; i <= kMaxDepth + 1; ++i) bytes += "\x01\x3B";  // tag 7, a record, which Order lacks
    return bytes + '\0';
  }();
  struct Case {
    std::string_view bytes;
    const Type* type;
    std::string_view reason;
  };
  // FF FF FF FF 0F is 4294967295, and the array header 83 80 80 80 80 40 is 2^41 + 3, which means
  // wire 3 and 2^38 elements. The ten-byte number overflows in its last byte, where nine groups of
  // seven bits leave room for one bit. A5 01 is 165 = 20 * 8 + 5, and 5 is no known wire. The `sv`
  // suffix keeps the zero bytes inside the literals.
  const Case cases[] = {
      {""sv, &order, "the bytes end inside a number"},
      {"\x01"sv, &order, "a record counts more fields than there are bytes"},
      {"\xFF\xFF\xFF\xFF\x0F\x00"sv, &order, "a record counts more fields than there are bytes"},
      {"\x01\x00\x80"sv, &order, "the bytes end inside a number"},
      {"\x01\x00\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F"sv, &order, "a number is beyond 64 bits"},
      {"\x01\x4A\xFF\xFF\xFF\xFF\x0F"sv, &order, "a length runs past the bytes"},
      {"\x01\x1C\x83\x80\x80\x80\x80\x40"sv, &order, "an array counts more elements than there are bytes"},
      {"\x01\x1C\x0A\x00"sv, &order, "the elements of `items` have the wrong wire"},
      {"\x01\x02\x00"sv, &order, "`status` of `Order` has the wrong wire"},
      {"\x02\x29\x01\x00\x02"sv, &order, "fields out of order or repeated"},
      {"\x02\x00\x02\x00\x04"sv, &order, "fields out of order or repeated"},
      {"\x01\x29\x02"sv, &order, "a boolean is neither 0 nor 1"},
      {"\x01\xA5\x01\x00"sv, &order, "an unknown wire"},
      {"\x00\x00"sv, &order, "bytes after the record"},
      {deep, schema->type("R"), "records nest too deep"},
      {deepUnknown, &order, "records nest too deep"},
  };
  for (const Case& each : cases) {
    std::string error;
    EXPECT_FALSE(unpackWhole(*each.type, each.bytes, &error)) << each.reason;
    EXPECT_EQ(error, each.reason);
  }
}

TEST(PackedTest, TagsThatTheTypeLacksAreSteppedOver) {
  const auto schema = Schema::load(kShop);
  // status 1, then tag 20 as an integer, a string and an array of records that Order does not know.
  const std::string bytes("\x04\x00\x02\xA0\x01\x05\xAA\x01\x02hi\xBC\x01\x13\x00\x01\x00\x00", 18);
  // The wire alone tells how far to step: A0 01 is 160, tag 20 with wire 0, one number; AA 01 is
  // 170, tag 21 with wire 2, a length and two bytes; BC 01 is 188, tag 23 with wire 4, whose
  // header 13 announces two records, 00 and 01 00 00. A step of the wrong length would leave bytes
  // over or run short.
  EXPECT_EQ(unpackWhole(*schema->type("Order"), bytes), Json(Json::Object{{"status", 1}}));
}

TEST(PackedTest, ValuesThatDoNotFitTheirFieldAreRefused) {
  const auto schema = Schema::load(kShop);
  const Type& order = *schema->type("Order");
  const std::pair<Json, std::string_view> cases[] = {
      {Json::Object{{"status", "1"}}, "`status` of `Order`: expected an integer"},
      {Json::Object{{"status", 1.5}}, "`status` of `Order`: expected a whole number"},
      {Json::Object{{"status", 1e19}}, "`status` of `Order`: the integer is beyond 64 bits"},
      {Json::Object{{"paid", 1}}, "`paid` of `Order`: expected a boolean"},
      {Json::Object{{"note", 5}}, "`note` of `Order`: expected a string"},
      {Json::Object{{"items", Json::Object{}}}, "`items` of `Order`: expected an array"},
      {Json::Object{{"items", Json::Array{1}}}, "`Item`: expected an object"},
      {Json::Array{}, "`Order`: expected an object"},
  };
  // A wrong value is reported with its field and type, but a record that is not an object only
  // with its type, as for the 1 inside `items`. 1e19 is whole, yet above the signed 64-bit limit
  // of about 9.2e18.
  for (const auto& [record, reason] : cases) {
    std::string out;
    std::string error;
    EXPECT_FALSE(pack(order, record, out, &error)) << reason;
    EXPECT_EQ(error, reason);
  }
  // Members that the type lacks, and nulls, are left out.
  EXPECT_EQ(packed(order, Json::Object{{"other", "x"}, {"note", nullptr}}), std::string("\x00", 1));
}

TEST(PackedTest, WideRecordsAndWholeIntegerRange) {
  std::string text = ".Wide {";
  Json::Object record;
  for (int tag = 0; tag < 300; ++tag) {
    // Tags run 0, 3, 6 up to 897. An integer's key is tag * 8, so beyond tag 15 it takes two
    // bytes, as does the field count of 300.
    text += fmt::format(" f{} {} : integer", tag, tag * 3);
    record.emplace(fmt::format("f{}", tag), tag - 150);
  }
  const auto schema = Schema::load(text + " }\n");
  const Type& wide = *schema->type("Wide");
  EXPECT_EQ(unpackWhole(wide, packed(wide, record)), Json(record));

  const int64_t extremes[] = {INT64_MIN, INT64_MAX, -1, 0};
  // Past 2^53 a whole number packs as it is held, not through a double, which would round it.
  const auto shop = Schema::load(kShop);
  const Type& order = *shop->type("Order");
  for (const int64_t value : {INT64_MIN, INT64_MAX, int64_t{252201564490995379}, -(int64_t{1} << 53) - 1}) {
    const Json held = Json::Object{{"status", value}};
    EXPECT_EQ(unpackWhole(order, packed(order, held)), held) << value;
  }
  for (int64_t value : extremes) {
    std::string out;
    // The empty value at tag 3 must be left out, not written as 0. That is why 0 is among the
    // extremes: it has to come back as a value while tag 3 stays empty.
    const IntegerField written[] = {{0, value}, {3, std::nullopt}, {kMaxTag, value}};
    packIntegers(written, out);
    // `unpackIntegers` moves this view past what it reads, so an empty view afterwards shows that
    // the whole record was consumed.
    std::string_view in = out;
    IntegerField read[] = {{0, {}}, {3, {}}, {kMaxTag, {}}};
    ASSERT_TRUE(unpackIntegers(wide, in, read));
    EXPECT_TRUE(in.empty());
    EXPECT_EQ(read[0].value, value);
    EXPECT_FALSE(read[1].value);
    EXPECT_EQ(read[2].value, value);
  }
}

TEST(PackedTest, PackingIntoAReusedBufferAllocatesNothing) {
  const auto schema = Schema::load(kShop);
  const Type& order = *schema->type("Order");
  const Json record = Json::Object{{"status", 1},
                                   {"note", "a note long enough to leave the small-string buffer"},
                                   {"items", Json::Array{Json::Object{{"id", 101}, {"count", 3}}}}};
  std::string out;
  // Reserved before the counter is read, so that the growth of `out` is not counted; `clear` in
  // the loop keeps the capacity.
  out.reserve(256);
  const size_t before = gAllocations;
  for (int i = 0; i < 100; ++i) {
    out.clear();
    ASSERT_TRUE(pack(order, record, out));
  }
  EXPECT_EQ(gAllocations, before);
#ifndef __SANITIZE_ADDRESS__
  // Unpacking builds a new record and must raise the counter; a counter that never moved would
  // pass the check above.
  ASSERT_TRUE(unpackWhole(order, out));
  EXPECT_GT(gAllocations, before) << "the count works";
#endif
}

}  // namespace
}  // namespace lumora::schema
