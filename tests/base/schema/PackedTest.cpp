#include <gtest/gtest.h>

#include "base/schema/Frame.h"
#include "base/schema/Host.h"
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

constexpr std::string_view kHeader = ".package { type 0 : integer  session 1 : integer }\n";

TEST(HostTest, RequestsAreAnsweredOnceAndPushesArriveByName) {
  const std::string clientText = std::string(kHeader) +
                                 "keepalive 101 {}\n"
                                 "buy 7 { request { uid 0 : integer } response { code 0 : integer } }\n";
  const std::string serverText = std::string(kHeader) + "heartbeat 1 {}\non_gold 7 { request { gold 0 : integer } }\n";
  auto clientHost = std::make_shared<Host>(Schema::load(serverText), "package");
  Sender client(clientHost, Schema::load(clientText));
  Host server(Schema::load(clientText), "package");
  Sender pushes(Schema::load(serverText), "package");

  std::string wire;
  ASSERT_TRUE(client.pack("buy", Json::Object{{"uid", 9}}, 1, wire));
  auto request = server.decode(wire);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->message->name, "buy");
  EXPECT_EQ(request->session, 1);
  EXPECT_EQ(request->record, Json(Json::Object{{"uid", 9}}));

  std::string reply;
  ASSERT_TRUE(server.packReply(*request, Json::Object{{"code", 0}}, reply));
  auto response = clientHost->decode(reply);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->kind, Incoming::Kind::Response);
  EXPECT_EQ(response->message->name, "buy");
  EXPECT_EQ(response->record, Json(Json::Object{{"code", 0}}));
  std::string error;
  EXPECT_FALSE(clientHost->decode(reply, &error));
  EXPECT_EQ(error, "no request waits for session 1");

  std::string keepalive;
  ASSERT_TRUE(client.pack("keepalive", nullptr, std::nullopt, keepalive));
  EXPECT_EQ(keepalive, std::string("\x01\x00\xCA\x01", 4));
  auto decoded = server.decode(keepalive);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->message->name, "keepalive");
  EXPECT_TRUE(decoded->record.isNull());

  std::string push;
  ASSERT_TRUE(pushes.pack("on_gold", Json::Object{{"gold", 5}}, std::nullopt, push));
  auto heard = clientHost->decode(push);
  ASSERT_TRUE(heard);
  EXPECT_EQ(heard->message->name, "on_gold");
  EXPECT_FALSE(heard->session);
}

}  // namespace
}  // namespace lumora::schema
