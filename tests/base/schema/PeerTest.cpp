/*
 * Runs two peers against each other in memory: the bytes that one returns from `request` or
 * `respond` go straight into the other's `read`. A request with a session makes its sender expect
 * one response, which is matched by that session and then forgotten; a request without one leaves
 * nothing waiting. What cannot be packed or read throws `MessageError`.
 */
#include <gtest/gtest.h>

#include "base/schema/Frame.h"
#include "base/schema/Peer.h"
#include "support/SocketSchemas.h"

namespace lumora::schema {
namespace {

// The peers take the same two schemas in opposite order, so each can read what the other sends.
// gtest builds a new fixture for each test, so no waiting session carries over.
class PeerTest : public testing::Test {
 protected:
  std::shared_ptr<const Schema> c2s = Schema::load(test::kClientToServer);
  std::shared_ptr<const Schema> s2c = Schema::load(test::kServerToClient);
  Peer client{c2s, s2c};
  Peer server{s2c, c2s};
};

TEST_F(PeerTest, ARequestAndItsResponseFindEachOther) {
  const Json uid = Json::Object{{"uid", 7}};
  const Incoming request = server.read(client.request("user_info", uid, 1));
  EXPECT_FALSE(request.isResponse);
  EXPECT_EQ(request.name, "user_info");
  EXPECT_EQ(request.session, 1);
  EXPECT_EQ(request.record, uid);

  const Json profile = Json::Object{{"code", 200}, {"uid", 7}, {"nickname", "猫"}};
  const Incoming response = client.read(server.respond("user_info", 1, profile));
  EXPECT_TRUE(response.isResponse);
  EXPECT_EQ(response.name, "user_info");
  EXPECT_EQ(response.record, profile);
  // Answered once: the same response again is not expected any more.
  EXPECT_THROW(client.read(server.respond("user_info", 1, profile)), MessageError);
}

TEST_F(PeerTest, ControlMessagesAreTheHeaderAlone) {
  const std::string keepalive = client.request("keepalive", {}, std::nullopt);
  // One field, type (tag 0) = 101, zigzag coded: 202 = 0xCA 0x01.
  EXPECT_EQ(keepalive, std::string("\x01\x00\xCA\x01", 4));
  const Incoming read = server.read(keepalive);
  EXPECT_EQ(read.name, "keepalive");
  EXPECT_FALSE(read.session);
  EXPECT_TRUE(read.record.isNull());
  EXPECT_EQ(client.expectedCount(), 0u);
}

TEST_F(PeerTest, RefusesWhatItCannotPackOrRead) {
  EXPECT_THROW(client.request("no_such_message", {}, 1), MessageError);
  EXPECT_THROW(client.request("user_info", Json::Object{{"uid", "seven"}}, 2), MessageError);

  struct Case {
    const char* what;
    std::string bytes;
  };
  // 01 08 02 is one field, tag 1, with zigzag 2 = session 1, for which no request has gone out
  // here. D2 0F is 2002, so type 1001, and the body behind it claims 4294967295 fields.
  const Case cases[] = {
      {"empty", ""},
      {"a cut header", "\x01"},
      {"a tag the schema lacks", std::string("\x01\x00\x10", 3)},
      {"a response nobody waits for", std::string("\x01\x08\x02", 3)},
      {"bytes behind a control message", std::string("\x01\x00\x02", 3) + "junk"},
      {"a hostile count", std::string("\x01\x00\xD2\x0F\xFF\xFF\xFF\xFF\x0F", 9)},
  };
  for (const Case& c : cases) EXPECT_THROW(client.read(c.bytes), MessageError) << c.what;
}

}  // namespace
}  // namespace lumora::schema
