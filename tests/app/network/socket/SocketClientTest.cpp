#include "app/network/socket/SocketClient.h"
#include "app/network/socket/proto/Proto.h"
#include "app/network/socket/publish/Publishers.h"
#include "app/network/socket/request/SocketRequests.h"
#include "devserver/socket/SocketServer.h"
#include "support/DebugLog.h"
#include "support/Heard.h"
#include "support/ServicesTest.h"
#include "support/SocketSchemas.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kNotConnected = "网络未连接无法请求";

/// The game's schemas and, on both sides, the few test messages that they lack.
devserver::SocketServer::Schemas testSchemas() {
  // A copy, so the appended test messages do not leak into the joined texts that the other tests
  // share.
  std::string c2s = protoTexts().socket_c2s;
  for (const auto& [name, text] : test_proto_map().socket_c2s_map) c2s += text;
  return {c2s + std::string(test::kUserInfo) + std::string(test::kBigUpload) + std::string(test::kTokenEntry),
          protoTexts().socket_s2c};
}

/// The game's client against the stand-in's game server on loopback, both on the virtual clock.
class SocketClientTest : public ServicesTest {
 protected:
  explicit SocketClientTest(bool isRelease = true) : ServicesTest(isRelease) {
    // The client needs the same additions that testSchemas() makes for the server, since sending a
    // name that its schema lacks throws.
    client.addProto(test_proto_map());
    client.addProto({.socket_c2s_map = {{"user_info", std::string(test::kUserInfo)},
                                        {"big_upload", std::string(test::kBigUpload)},
                                        {"token_entry", std::string(test::kTokenEntry)}}});
  }

  void step() override {
    // Polled before the step, so that what the server has to say is there for the client to read,
    // and again after it, so that what the client has just sent is taken in.
    server.poll();
    ServicesTest::step();
    server.poll();
  }

  /// Connects and lets the first tick read the server's greeting heartbeat.
  void connect() {
    bool connected = false;
    // A fatal failure here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(client.connect("127.0.0.1", server.port(), [&] { connected = true; }));
    // The callback has already run when connect() returns, so no time needs to pass for it.
    EXPECT_TRUE(connected);
    // Long enough to include one of the client's ticks, at which it reads its socket.
    advance(1.1);
  }

  /// Sends and waits for the answer, which comes with the next tick.
  std::shared_ptr<RequestBase> ask(std::shared_ptr<RequestBase> request) {
    const SendResult sent = client.sendGameServer(request);
    EXPECT_TRUE(sent) << sent.message;
    advance(1.1);
    // The answer is stored in the request object itself, so callers read the code and the model
    // from what they passed in.
    return request;
  }

  // Takes the calls out of the server, so each use sees only those that came since the last.
  std::vector<std::string> callNames() {
    std::vector<std::string> names;
    for (const auto& call : server.takeCalls()) names.push_back(call.name);
    return names;
  }

  devserver::SocketServer server{clock, testSchemas()};
  // Refers to the client inside the services, which the base class has already built when the
  // constructor body adds the schemas.
  SocketClient& client = services->socket;
  Heard<SocketStatus> closes{EVENT_SOCKET_CLOSE};
  Heard<SocketStatus> failures{EVENT_SOCKET_CONNECT_FAIL};
};

TEST_F(SocketClientTest, WhileNotConnectedNothingIsSent) {
  const auto sent = client.sendGameServer(std::make_shared<RequestConnectEntry>(Json::Object{{"uid", 1}}));
  EXPECT_FALSE(sent);
  EXPECT_EQ(sent.message, kNotConnected);
  // Missing data is reported even while disconnected, so that check comes before the one for the
  // connection.
  const auto empty = client.sendGameServer(std::make_shared<RequestConnectEntry>(Json{}));
  EXPECT_EQ(empty.message, "请求的数据是nil类型");
  client.close();
  advance(30);
  // Closing a client that was never connected is not a loss of connection and raises no event.
  EXPECT_TRUE(closes.empty());
  EXPECT_FALSE(client.getNetDelayStatus());
  EXPECT_EQ(server.connectionCount(), 0u);
}

TEST_F(SocketClientTest, AuthorisesAndGetsEachAnswerByItsSession) {
  connect();
  std::vector<int> codes;
  const auto entry = ask(std::make_shared<RequestConnectEntry>(
      Json::Object{{"uid", 10001}}, [&](const RequestBase& r) { codes.push_back(r.getCode()); }));
  server.setHandler("user_info", [](const devserver::SocketCall& call) {
    return Json(Json::Object{{"code", 200}, {"uid", call.record["uid"]}, {"nickname", "猫"}, {"lv", 4}});
  });
  const auto info = ask(std::make_shared<SocketRequest<REQUEST_USER_INFO>>(Json::Object{{"uid", 7}}));
  // Only the first request was given a callback, so the second answer adds nothing here although
  // its code is also 200.
  EXPECT_THAT(codes, ElementsAre(200));
  EXPECT_EQ(info->getCode(), 200);
  EXPECT_EQ(info->getResponseModel()["nickname"], Json("猫"));
  EXPECT_EQ(info->getResponseModel()["uid"], Json(7));
  // Each answer removes its request from those waiting, and after two requests and two answers
  // none is left.
  EXPECT_EQ(client.pendingCount(), 0u);

  const auto calls = server.takeCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].name, "usr_auth_token");
  // Sessions count up from 1 on a connection, one for each request; the answer is matched to its
  // request by this number.
  EXPECT_EQ(calls[0].session, 1);
  EXPECT_EQ(calls[1].session, 2);

  // A failure code of the server is the request's code.
  server.setHandler("user_info", [](const devserver::SocketCall&) { return Json(Json::Object{{"code", 2018}}); });
  EXPECT_EQ(ask(std::make_shared<SocketRequest<REQUEST_USER_INFO>>(Json::Object{{"uid", 8}}))->getCode(), 2018);
}

TEST_F(SocketClientTest, APushReachesEverySubscriberAsItsModelAndTheHeartbeatNone) {
  std::vector<Json> models;
  const auto note = [&](PublishBase& subscription) { models.push_back(subscription.getResponseModel()); };
  PublishAchievement first{note};
  PublishAchievement second{note};
  // Subscribes without a callback, to show further down that its model then stays null.
  PublishBase silent{nullptr, "on_usr_achievement"};
  PublishBase heartbeat{note, "heartbeat"};
  connect();

  ASSERT_TRUE(server.push("on_usr_achievement", Json::Object{{"id", 5}}));
  advance(1.1);
  // The greeting heartbeat was read during connect(). Had it been delivered to its subscriber,
  // there would be a third model in front of these two.
  EXPECT_THAT(models, ElementsAre(Json::Object{{"id", 5}}, Json::Object{{"id", 5}}));
  EXPECT_TRUE(silent.getResponseModel().isNull());

  // One that has stopped listening hears nothing more; a push that nobody subscribes is sent all the same.
  Heard<SocketPush> info{socketPushEvent("on_user_info")};
  // Takes effect at once, without the subscription being destroyed.
  second.clearEventListener();
  ASSERT_TRUE(server.push("on_usr_achievement", Json::Object{{"id", 6}}));
  ASSERT_TRUE(server.push("on_user_info", Json::Object{{"groupId", 3}}));
  advance(1.1);
  // Two models from the first push and one from the second, which only the first subscriber still
  // hears.
  EXPECT_EQ(models.size(), 3u);
  ASSERT_EQ(info.size(), 1u);
  EXPECT_EQ(info[0].data, Json(Json::Object{{"groupId", 3}}));
}

TEST_F(SocketClientTest, TheOrderPushComesAFifthOfASecondLate) {
  PublishMarqueeInfo marquee{[](PublishBase&) {}};
  // A push without data gives an empty object as the model, not null, so a handler can look up
  // fields in it.
  marquee.handleResponse({});
  EXPECT_EQ(marquee.getResponseModel(), Json(Json::Object{}));

  std::vector<Json> orders;
  PublishOrder order{[&](PublishBase& s) { orders.push_back(s.getResponseModel()); }};
  // Raises the push event directly, so neither a server nor a connection is needed.
  sendMsg(socketPushEvent("on_shop_order"), SocketPush{Json::Object{{"order", Json::Object{{"id", 9}}}}});
  // 0.15 s is before the delay of 0.2 s has run out, and 0.25 s in total is after it.
  advance(0.15);
  EXPECT_TRUE(orders.empty());
  advance(0.1);
  EXPECT_THAT(orders, ElementsAre(Json::Object{{"id", 9}}));
}

TEST_F(SocketClientTest, TheKeepaliveGoesEveryFiveSecondsAndStopsWithTheConnection) {
  connect();
  // Drops whatever the connecting left behind, so the count below holds keepalives only.
  server.takeCalls();
  client.startSendHeadbeat();
  advance(10.5);
  // Three within 10.5 s means one at the start, one after 5 s and one after 10 s; the first does
  // not wait for the interval.
  EXPECT_THAT(callNames(), ElementsAre("keepalive", "keepalive", "keepalive"));
  client.close(true);
  // A close asked for in this way is silent, unlike the one that the client makes itself after too
  // long a silence.
  EXPECT_TRUE(closes.empty());
  advance(10);
  EXPECT_TRUE(callNames().empty());
}

TEST_F(SocketClientTest, SilenceAfterAHeartbeatFirstCountsAndThenCloses) {
  EXPECT_FALSE(client.getNetDelayStatus());
  connect();
  EXPECT_EQ(client.getNetDelayStatus(), true);
  // Heartbeats every 5 s keep the status up.
  advance(30);
  EXPECT_EQ(client.getNetDelayStatus(), true);
  EXPECT_TRUE(closes.empty());

  // One last heartbeat, and then silence.
  server.pauseHeartbeats(true);
  // Longer than the 12 s of silence that drop the status, so it is down when the heartbeat is
  // pushed. The loop below then ends on the very frame in which that heartbeat is read, and the
  // times that follow are counted from there.
  advance(15);
  ASSERT_TRUE(server.push("heartbeat"));
  while (client.getNetDelayStatus() != true) advance(kFrame);
  // 11.9 s after the heartbeat the status is still up, and at 12.1 s it is down while the
  // connection stays open.
  advance(11.9);
  EXPECT_EQ(client.getNetDelayStatus(), true);
  advance(0.2);
  EXPECT_EQ(client.getNetDelayStatus(), false);
  EXPECT_TRUE(client.isConnected());
  // At 23.9 s the connection still stands, and at 24.3 s it is closed: a second stretch of 12 s
  // has to pass after the first.
  advance(11.8);
  EXPECT_TRUE(client.isConnected());
  advance(0.4);
  EXPECT_FALSE(client.isConnected());
  EXPECT_EQ(closes.size(), 1u);
  EXPECT_EQ(server.connectionCount(), 0u);
}

TEST_F(SocketClientTest, RefusedAndTimedOutConnectsReportBothEvents) {
  // The listener is a temporary that is gone at the end of this statement, which leaves a port
  // where nobody listens.
  const int deadPort = TcpSocket::listenOnLoopback(0).localPort();
  ASSERT_TRUE(client.connect("127.0.0.1", deadPort));
  // Within a second a second attempt is refused.
  EXPECT_FALSE(client.connect("127.0.0.1", server.port()));
  // The failure is reported about 4 s after the attempt: not yet at 3.9 s, but by 4.1 s.
  advance(3.9);
  EXPECT_TRUE(closes.empty());
  advance(0.2);
  EXPECT_EQ(closes.size(), 1u);
  EXPECT_EQ(failures.size(), 1u);
  EXPECT_FALSE(client.isConnected());
  advance(20);
  // One report for one attempt; the client does not try again by itself.
  EXPECT_EQ(failures.size(), 1u);
}

/// A hand-made server, for frames cut and joined in ways that the stand-in never does.
class SocketFramingTest : public SocketClientTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(client.connect("127.0.0.1", listener.localPort()));
    auto accepted = listener.accept();
    ASSERT_TRUE(accepted);
    peer = std::move(*accepted);
  }

  std::string framedPush(int id) {
    // No session is given, which makes this a push and not a request that waits for an answer.
    return *frame::pack(serverSide.request("on_usr_achievement", Json::Object{{"id", id}}, std::nullopt));
  }

  TcpSocket listener = TcpSocket::listenOnLoopback(0);
  TcpSocket peer;
  // The mirror image of the client: it writes by the server's schema and reads by the client's.
  schema::Peer serverSide{schema::Schema::load(testSchemas().serverToClient),
                          schema::Schema::load(testSchemas().clientToServer)};
  std::vector<int64_t> ids;
  // Declared after ids, which its callback fills, and so destroyed before it.
  PublishAchievement achievements{[this](PublishBase& s) { ids.push_back(*s.getResponseModel()["id"].integer()); }};
};

TEST_F(SocketFramingTest, FramesAreCutWhereverTheReadsEnd) {
  // A frame split over many reads, down to the two length bytes, is dispatched once its last byte has come.
  const std::string one = framedPush(1);
  for (const char byte : one) {
    ASSERT_TRUE(peer.send(std::string_view(&byte, 1)));
    // Checked before the tick that reads this byte, so it speaks for all the bytes before it. Even
    // with all but the last byte read, nothing may be dispatched.
    EXPECT_TRUE(ids.empty());
    advance(1.1);
  }
  EXPECT_THAT(ids, ElementsAre(1));

  // Several frames in one read, the last of them cut, with a message that cannot be read among them.
  const std::string many = framedPush(2) + *frame::pack("\x01\x00\x7E") + framedPush(3) + framedPush(4);
  // Holds back the last two bytes. Pushes 2 and 3 are complete and come through in spite of the
  // unreadable message between them, while push 4 waits for its end.
  ASSERT_TRUE(peer.send(many.substr(0, many.size() - 2)));
  advance(1.1);
  EXPECT_THAT(ids, ElementsAre(1, 2, 3));
  ASSERT_TRUE(peer.send(many.substr(many.size() - 2)));
  advance(1.1);
  EXPECT_THAT(ids, ElementsAre(1, 2, 3, 4));
}

TEST_F(SocketFramingTest, APeerThatClosesMidFrameLeavesNothingBehind) {
  // A request that the close leaves unanswered: its session is forgotten, and so is the count.
  ASSERT_TRUE(client.sendGameServer(std::make_shared<RequestConnectEntry>(Json::Object{{"uid", 3}})));
  EXPECT_EQ(client.pendingCount(), 1u);
  // One whole frame and the first three bytes of another, which must be thrown away with the
  // connection.
  const std::string cut = framedPush(1) + framedPush(2).substr(0, 3);
  ASSERT_TRUE(peer.send(cut));
  // Takes in the client's request before closing. A TCP socket closed with unread bytes may reset
  // the connection, and the client could then lose the frames just sent.
  peer.read();
  peer.close();
  // Lets the client read to the end of the stream, and also takes it past the second in which a
  // new attempt would be refused.
  advance(1.1);
  EXPECT_THAT(ids, ElementsAre(1));
  EXPECT_EQ(closes.size(), 1u);
  EXPECT_FALSE(client.isConnected());
  EXPECT_EQ(client.pendingCount(), 0u);
  // A new connection starts from an empty buffer and session 1.
  ASSERT_TRUE(client.connect("127.0.0.1", listener.localPort()));
  peer = std::move(*listener.accept());
  // If the three left-over bytes were still in the buffer, they would be taken for the start of
  // this frame and it could not be read.
  ASSERT_TRUE(peer.send(framedPush(5)));
  advance(1.1);
  EXPECT_THAT(ids, ElementsAre(1, 5));
  ASSERT_TRUE(client.sendGameServer(std::make_shared<RequestConnectEntry>(Json::Object{{"uid", 3}})));
  std::string buffer = peer.read().bytes;
  const auto message = frame::unpack(buffer);
  ASSERT_TRUE(message);
  EXPECT_EQ(serverSide.read(*message).session, 1);
}

TEST_F(SocketFramingTest, AMessageOverTheFrameLimitIsRefusedAndItsSessionSpent) {
  // A frame gives its length in two bytes, so it can hold at most 65,535; these 70,000 do not fit.
  const Json big = Json::Object{{"bytes", std::string(70'000, 'x')}};
  const auto sent =
      client.sendGameServer(std::make_shared<SocketRequest<REQUEST_USER_INFO>>(big, nullptr, "big_upload"));
  EXPECT_FALSE(sent);
  EXPECT_EQ(sent.message, "package为空");
  // The session was registered before the packing failed, so the request still counts as waiting
  // although nothing was sent.
  EXPECT_EQ(client.pendingCount(), 1u);
  advance(1.1);
  EXPECT_TRUE(peer.read().bytes.empty());
  // A name that the schema lacks is the schema's error, and nothing goes out either.
  EXPECT_THROW(client.sendGameServer(std::make_shared<RequestConnectEntry>(Json::Object{}, nullptr, "no_such")),
               schema::MessageError);
}

// A debug run, since these tests read the log back; the base fixture runs as a release by default.
class SocketLogTest : public SocketClientTest {
 protected:
  SocketLogTest() : SocketClientTest(/*isRelease=*/false) {}
};

TEST_F(SocketLogTest, TheDumpOfARequestHidesPasswordsAndTokens) {
  connect();
  ask(std::make_shared<SocketRequest<REQUEST_USER_SETTING_PASSWORD>>(
      Json::Object{{"uid", 7}, {"oldPassword", "hunter2"}, {"newPassword", "swordfish"}}));
  ask(std::make_shared<RequestConnectEntry>(Json::Object{{"uid", 7}, {"token", "s3cret-token"}}, nullptr,
                                            "token_entry"));
  const std::string log = debugLog();
  // Shows first that the request was dumped at all. With an empty log the checks for missing
  // secrets would pass without meaning anything.
  EXPECT_THAT(log, HasSubstr("user_setting_password"));
  EXPECT_THAT(log, HasSubstr("***"));
  EXPECT_THAT(log, Not(HasSubstr("hunter2")));
  EXPECT_THAT(log, Not(HasSubstr("swordfish")));
  EXPECT_THAT(log, Not(HasSubstr("s3cret-token")));
}

}  // namespace
}  // namespace lumora
