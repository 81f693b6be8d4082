/*
 * Checks the game's message socket from the client's side with a small client that speaks the same
 * frames and schemas. The first tests run a bare server on the test's own thread: nothing moves
 * until poll() is called, so a poll must come between a client's send and its take. The later ones
 * use the socket inside the whole StandIn, which serves on its own thread, so they wait for
 * messages in real time. Every new connection is greeted with a heartbeat, which the tests take
 * off first, so that what follows can be counted.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "app/network/socket/proto/Proto.h"
#include "base/Clock.h"
#include "base/Settings.h"
#include "devserver/Account.h"
#include "devserver/Reply.h"
#include "devserver/StandIn.h"
#include "devserver/socket/SocketServer.h"
#include "support/TempDirectory.h"

namespace lumora::devserver {
namespace {

/// A client made by hand: the game's schemas, frames and message peer, and a blocking-free socket.
struct RawClient {
  // One try must connect, although the server may not have polled yet; it greets the client later.
  // The check is an EXPECT because the ASSERT macros return, which a constructor does not allow.
  explicit RawClient(int port) {
    socket = TcpSocket::open();
    EXPECT_EQ(socket.connect("127.0.0.1", port), TcpSocket::Try::kConnected);
  }

  void send(std::string_view message) { ASSERT_TRUE(socket.send(*frame::pack(message))); }

  /// The messages that have come.
  std::vector<schema::Incoming> take() {
    // A read may end in the middle of a frame. The reader keeps the remainder for the next call,
    // which is why it is a member and not a local.
    frames.append(socket.read().bytes);
    std::vector<schema::Incoming> got;
    while (auto message = frames.next()) got.push_back(peer.read(*message));
    return got;
  }

  TcpSocket socket;
  // The client writes by the first schema and reads by the second. One peer must do both: a
  // response carries just its session, and the peer finds the message's name from the request that
  // it made.
  schema::Peer peer{schema::Schema::load(protoTexts().socket_c2s), schema::Schema::load(protoTexts().socket_s2c)};
  frame::Reader frames;
};

class SocketServerTest : public testing::Test {
 protected:
  // Polls once, then names what has come, so a test can compare one step of the server with a
  // plain list.
  std::vector<std::string> names(RawClient& client) {
    server.poll();
    std::vector<std::string> got;
    for (const auto& message : client.take()) got.push_back(message.isResponse ? "response" : message.name);
    return got;
  }

  // Declared before the server, which takes it in its constructor.
  VirtualClock clock;
  SocketServer server{clock, {protoTexts().socket_c2s, protoTexts().socket_s2c}};
};

TEST_F(SocketServerTest, HeartbeatsFromTheAcceptOnEveryFiveSeconds) {
  RawClient client(server.port());
  EXPECT_THAT(names(client), testing::ElementsAre("heartbeat"));
  // 4.9 seconds after the accept nothing is due; the next 0.1 completes the five, and a further
  // five bring one more.
  clock.advance(4.9);
  EXPECT_THAT(names(client), testing::IsEmpty());
  clock.advance(0.1);
  EXPECT_THAT(names(client), testing::ElementsAre("heartbeat"));
  clock.advance(5);
  EXPECT_THAT(names(client), testing::ElementsAre("heartbeat"));
}

TEST_F(SocketServerTest, AnswersTheAuthorisationAndTheShopAndRecordsTheKeepalive) {
  RawClient client(server.port());
  // Lets the server accept, and takes the greeting away so that only answers are left to count.
  names(client);
  client.send(client.peer.request("usr_auth_token", Json::Object{{"uid", 10001}}, 1));
  // Without a session the message asks for no answer. Three messages therefore give two answers
  // but three recorded calls.
  client.send(client.peer.request("keepalive", {}, std::nullopt));
  client.send(client.peer.request("shopping_buy_goods", Json::Object{{"uid", 10001}, {"goodsId", 3}}, 2));
  server.poll();
  const auto answers = client.take();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].session, 1);
  EXPECT_EQ(answers[1].name, "shopping_buy_goods");
  EXPECT_EQ(answers[1].record["code"], Json(200));

  const auto calls = server.takeCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1].name, "keepalive");
  EXPECT_EQ(calls[2].record["goodsId"], Json(3));
}

TEST_F(SocketServerTest, AMalformedFrameCostsOnlyItsOwnConnection) {
  RawClient rude(server.port());
  RawClient polite(server.port());
  names(rude);
  names(polite);
  EXPECT_EQ(server.connectionCount(), 2u);

  // The connection that breaks the protocol is closed by the server, which its read then reports;
  // the other one remains.
  rude.send("\x01\x00\x7E");
  server.poll();
  EXPECT_EQ(server.connectionCount(), 1u);
  EXPECT_TRUE(rude.socket.read().closed);

  // A push on request goes to whoever is still there; one that the schema lacks is refused.
  ASSERT_TRUE(server.push("on_usr_achievement", Json::Object{{"id", 4}}));
  EXPECT_FALSE(server.push("on_nothing_at_all"));
  // No poll is needed in between, since push() itself writes to the connections. The refused name
  // sent nothing, so just one message is here.
  const auto pushed = polite.take();
  ASSERT_EQ(pushed.size(), 1u);
  EXPECT_EQ(pushed[0].record, Json(Json::Object{{"id", 4}}));
}

// The bytes go straight to the socket, because send() would frame them with their true length. The
// literal is in two pieces since a hex escape takes in every hex digit that follows, and a, b and
// c are hex digits.
TEST_F(SocketServerTest, AHostileLengthIsAwaitedNotAllocated) {
  RawClient client(server.port());
  names(client);
  // 65535 bytes announced, three sent: the server waits for the rest, and the connection stays.
  ASSERT_TRUE(
      client.socket.send("\xFF\xFF"
                         "abc"));
  server.poll();
  EXPECT_EQ(server.connectionCount(), 1u);
  EXPECT_TRUE(server.takeCalls().empty());
}

/// What comes next from a server that serves on a thread of its own; nothing after two seconds.
std::vector<schema::Incoming> awaitMessages(RawClient& client) {
  // 400 rounds of 5 milliseconds make the two seconds. It returns with the first messages to
  // arrive, so later ones are left for the next call.
  for (int i = 0; i < 400; ++i) {
    if (auto got = client.take(); !got.empty()) return got;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return {};
}

/// The stand-in's own socket, which serves on a thread: what a developer reaches over HTTP.
TEST(StandInSocketTest, APushCanBeAskedForOverHttp) {
  // The folder and the clock are declared before the server so that they outlive it.
  const TempDirectory directory;
  const VirtualClock clock;
  StandIn server{clock, Settings::load(), {.directory = directory / "stand-in"}};
  RawClient client(server.socket().port());
  const auto receive = [&] { return awaitMessages(client); };
  // Accepted once greeted.
  EXPECT_THAT(receive(), testing::ElementsAre(testing::Field(&schema::Incoming::name, "heartbeat")));

  const auto pushOverHttp = [&](std::string_view body) {
    // The result is empty when no reply came at all, so the tests assert it before they read a
    // status or body.
    return httplib::Client("127.0.0.1", server.port()).Post("/socket/push", std::string(body), "application/json");
  };
  const auto refused = pushOverHttp(R"({"name": "on_nothing_at_all"})");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 400);
  const auto sent = pushOverHttp(R"({"name": "on_usr_achievement", "data": {"id": 8}})");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->body, R"({"sent":true})");
  // Exactly one message shows that the refused name was not pushed.
  const auto pushed = receive();
  ASSERT_EQ(pushed.size(), 1u);
  EXPECT_EQ(pushed[0].record, Json(Json::Object{{"id", 8}}));
}

// A message over the socket works on the same account, meets the same ordered faults and lands in
// the same list of requests as a method called over HTTP.
TEST(StandInSocketTest, TheEditionsMessagesMeetThePlayerServersAccountAndFaults) {
  const TempDirectory directory;
  const VirtualClock clock;
  StandIn server{clock, Settings::load(), {.directory = directory / "stand-in"}};
  // A copy, to compare with the account after the claims.
  const Account before = server.account();
  RawClient client(server.socket().port());
  awaitMessages(client);  // the greeting heartbeat
  int64_t session = 0;
  const auto ask = [&](std::string_view name) {
    // Every request gets a new session number. The clock stands still in this test, so no further
    // heartbeat can mix with the answer; anything but exactly one message gives an empty Json,
    // which fails the caller's check.
    client.send(client.peer.request(name, Json::Object{{"uid", before.pid}, {"channel", 1}}, ++session));
    const auto answers = awaitMessages(client);
    return answers.size() == 1 ? answers[0].record : Json();
  };

  const Json info = ask("pemo_qianyi_get_info");
  EXPECT_EQ(info["code"], Json(200));
  EXPECT_EQ(info["match"], Json(true));
  EXPECT_EQ(info["award"]["qianyiName"], Json("萌宠农场"));
  EXPECT_EQ(ask("pemo_qianyi_get_award")["code"], Json(200));
  EXPECT_EQ(ask("pemo_qianyi_get_award")["code"], Json(static_cast<int>(Code::kAlreadyClaimed)));
  // Two claims, one payment: the second was answered with kAlreadyClaimed.
  EXPECT_EQ(server.account().diamond, before.diamond + 100);
  ASSERT_TRUE(server.fail("pemo_qianyi_get_info", "13"));
  EXPECT_EQ(ask("pemo_qianyi_get_info")["code"], Json(13));

  std::vector<std::string> methods;
  // The request that met the fault is recorded as well, as the fourth.
  for (const RecordedCall& call : server.takeRequests()) methods.push_back(call.method);
  EXPECT_THAT(methods, testing::ElementsAre("pemo_qianyi_get_info", "pemo_qianyi_get_award", "pemo_qianyi_get_award",
                                            "pemo_qianyi_get_info"));
}

}  // namespace
}  // namespace lumora::devserver
