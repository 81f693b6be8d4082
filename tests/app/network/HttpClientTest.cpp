/*
 * Tests the HTTP client's calls from the request on the wire to the callback: numbering,
 * signatures, sessions, server time, lost replies and the login that follows an expired session.
 * The fixture serves as the client's model host too, so a login or an error report that the client
 * starts ends up in the fixture. Callbacks add "name:code" to one list, whose order is the order
 * in which replies were handled. Tests that need replies out of order hold the server's handler on
 * a latch.
 */
#include <latch>

#include "app/network/ServerTest.h"
#include "app/utils/ZyTime.h"
#include "base/Crypto.h"
#include "support/DebugLog.h"
#include "support/Heard.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The H and B members are JSON written as text inside JSON, so they are parsed a second time.
// Anything that is not text or does not parse becomes null rather than an exception.
Json parsed(const Json& text) { return Json::parse(text.string().value_or("")).value_or(nullptr); }
Json headerOf(const httplib::Request& request) { return parsed(parsed(request.body)["H"]); }
Json bodyOf(const httplib::Request& request) { return parsed(parsed(request.body)["B"]); }

class HttpClientTest : public ServerTest, public ModelHost {
 protected:
  HttpClientTest() {
    launch.LaunchUserUrl = launch.LaunchLogUrl = launch.LaunchSdkAuthUrl = server.host;
    connect();
  }

  void connect() {
    // Tests repeat this after startServices() or after clearing the address, before they call the
    // player server again.
    gHttpClient->PlayerUrl = server.host;
    gHooks->models.plug(this, owner);
  }

  /// Notes "name:code".
  RequestBase::Callback note() {
    return
        [this](const RequestBase& call) { answered.push_back(fmt::format("{}:{}", call.getName(), call.getCode())); };
  }
  void call(const char* name, Json params = {}) {
    gHttpClient->sendPlayerServer(&owner, std::move(params), note(), name);
    http.waitUntilIdle();
  }

  /// As the login does: the switch follows from inside a successful authorisation.
  void requestAuth() override {
    const auto onAuth = [this](const RequestBase& auth) {
      note()(auth);
      if (auth.ok()) gHttpClient->sendPlayerServer(&owner, {}, note(), "switch");
    };
    // The limit of ten answers ends a login loop, so that a regression fails the test instead of
    // running on.
    if (answered.size() < 10) gHttpClient->sendAuthServer(&owner, {}, onAuth, "auth");
  }
  void stLENetworkError(const std::string& text) override { reported.push_back(text); }

  std::vector<std::string> answered;
  std::vector<std::string> reported;
};

TEST_F(HttpClientTest, AReplyThatLayUnreadIsNoSignOfAMovedClock) {
  answerWith(fmt::format(R"({{"E":0,"D":{{"svrTp":{}}}}})", clock.seconds()));
  call("ht");
  gHttpClient->sendPlayerServer(&owner, {}, note(), "ht");
  // The reply carries the time from before this step, and by the time it is handled it looks an
  // hour old. That age is the reply's own wait, so neither the clock flag nor the current time may
  // follow it.
  clock.advance(3600);
  http.waitUntilIdle();
  EXPECT_THAT(answered, ElementsAre("ht:200", "ht:200"));
  EXPECT_EQ(ZyTime::IsBeedChanged(), 0);
  EXPECT_EQ(ZyTime::GetCurrentTime(), clock.seconds());

  // The same time in a prompt reply is one.
  call("ht");
  // This call began after the step, so a server time 3600 seconds behind can only mean that the
  // clocks differ.
  EXPECT_EQ(ZyTime::IsBeedChanged(), 1);
}

TEST_F(HttpClientTest, RequestsAreNumberedAndSignedWithTheServersTime) {
  const LogPackage package{.uid = 7,
                           .ver = "v",
                           .chn = 997,
                           .events = {LogPackage::Event{.id = 100, .time = 0, .seq = 5, .label = "a;b"},
                                      LogPackage::Count{.id = 101, .count = 120, .beginTime = 60, .endTime = 90}}};
  // Even a failed reply sets the server time: the next call is signed with 1700000000.
  answerWith(R"({"E":94,"D":{"svrTp":1700000000}})");
  gHttpClient->sendLogServer(&owner, package, note(), "send_st_data");
  http.waitUntilIdle();
  gHttpClient->PlayerUrl.clear();
  // Without an address the call is refused at once and sends nothing, so only two requests arrive.
  EXPECT_EQ(gHttpClient->sendPlayerServer(&owner, {}, note(), "ht").message, "请求的数据是nil类型");
  connect();
  call("ht");

  const auto sent = requests();
  ASSERT_EQ(sent.size(), 2u);
  // Times are written in UTC+8, so 0 becomes 08:00:00 and 60 becomes 08:01:00. A count has 0 in
  // the place of seq and ends with its count and end time, "120,90".
  EXPECT_EQ(bodyOf(sent[0]).dump(), R"({"chn":997,"events":["1970-01-01 08:00:00;5;100;a;b",)"
                                    R"("1970-01-01 08:01:00;0;101;120,90"],"uid":7,"ver":"v"})");
  EXPECT_EQ(headerOf(sent[0]).members().size(), 2u);

  const std::string body = R"({"D":{},"F":"ht"})";
  // The signature covers the exact body text, so the order of its keys matters, followed by the
  // server time and the salt.
  const std::string sign = md5Hex(body + "1700000000" + run.settings.text("signatureSalt"));
  EXPECT_EQ(parsed(sent[1].body)["B"], body);
  EXPECT_EQ(parsed(sent[1].body)["H"], R"({"key":"2","session":"","sign":")" + sign + R"(","tp":1700000000})");
  EXPECT_EQ(sent[1].get_header_value("Content-type"), "application/octet-stream");
}

TEST_F(HttpClientTest, TheSdkAuthorisationHasASignatureOfItsOwn) {
  gHttpClient->sendSdkAuthServer(&owner, {.authType = 1, .ticket = "t", .appId = "a"}, note(), "SdkAuthLogin");
  http.waitUntilIdle();
  const std::string body = R"({"app_id":"a","ticket":"t"})";
  // The authType stands in front of the body here, and the salt is a different one.
  const std::string sign = md5Hex("1" + body + "1800000000" + run.settings.text("sdkAuthSalt"));
  EXPECT_EQ(parsed(requests().at(0).body),
            Json(Json::Object{{"t", 1}, {"tp", 1800000000}, {"body", body}, {"sign", sign}}));
  EXPECT_THAT(answered, ElementsAre("SdkAuthLogin:200"));
}

TEST_F(HttpClientTest, ASessionIsTakenOverOnlyFromASuccessAndServesTheCallbackAndTheNextRun) {
  answerBy([](const httplib::Request& request, httplib::Response& response) {
    response.body =
        bodyOf(request)["F"] == "switch" ? R"({"E":0,"D":{"session":41}})" : R"({"E":94,"D":{"session":9}})";
  });
  // The call "inside" already carries 41, so the session is stored before the callback runs. Its
  // own failed reply offers 9, which must not replace 41.
  gHttpClient->sendPlayerServer(
      &owner, {}, [&](auto&) { gHttpClient->sendPlayerServer(&owner, {}, {}, "inside"); }, "switch");
  http.waitUntilIdle();
  // The session has to be written out before the services start anew, as the next run reads it
  // back.
  GameState::flushAll();
  startServices();
  connect();
  call("nextRun");
  EXPECT_EQ(headerOf(requests().at(1))["session"], 41);
  EXPECT_EQ(headerOf(requests().at(2))["session"], 41);
}

TEST_F(HttpClientTest, RepliesFindTheirCallersInAnyOrderAndSkipThoseThatHaveGone) {
  std::latch overtaken(1);
  answerBy([&](const httplib::Request& request, httplib::Response& response) {
    const bool isSlow = bodyOf(request)["F"] == "slow";
    if (isSlow) overtaken.wait();
    response.body = isSlow ? R"({"E":77})" : R"({"E":0,"D":{"session":"s"}})";
  });
  const auto letSlowOneGo = [&](const RequestBase& fast) {
    note()(fast);
    overtaken.count_down();
  };
  gHttpClient->sendPlayerServer(&owner, {}, note(), "slow");
  // The temporary owner dies at the end of this statement, before its reply is handled, so
  // "orphan" never shows in the list.
  gHttpClient->sendPlayerServer(std::make_unique<Owner>().get(), {}, note(), "orphan");
  gHttpClient->sendPlayerServer(&owner, {}, letSlowOneGo, "fast");
  // One reply counts as held while the slow handler waits on the latch; the callback of "fast"
  // releases it, and the count drops to 0.
  http.setHeldReplies([&] { return overtaken.try_wait() ? 0u : 1u; });
  http.waitUntilIdle();
  EXPECT_THAT(answered, ElementsAre("fast:200", "slow:77"));
}

TEST_F(HttpClientTest, WhateverIsNotAReplyIsATransportFailure) {
  // A whole reply needs status 200 and an object with an integer E. These seven and the call to
  // the stopped server make eight times 300.
  const std::pair<const char*, int> answers[] = {{R"({"E":0})", 206},  {R"({"E":0})", 500},  {"<html>", 200},
                                                 {"[0]", 200},         {R"({"D":{}})", 200}, {R"({"E":"0"})", 200},
                                                 {R"({"E":0.5})", 200}};
  for (const auto& [body, status] : answers) {
    answerWith(body, status);
    call("ht");
  }
  server.finish();
  call("ht");

  EXPECT_EQ(answered, std::vector<std::string>(8, "ht:300"));
  gHttpClient->sendPlayerServer(&owner, {}, note(), "ht", LostReply::kQuiet);
  http.waitUntilIdle();
  EXPECT_EQ(answered.back(), "ht:300");
  EXPECT_EQ(host.toastIds, std::vector(8, ToastId::kNetworkRetry)) << "a quiet call shows none";
}

class ImpatientClientTest : public ServerTest {
 protected:
  ImpatientClientTest() : ServerTest(/*replyTimeout=*/0.2) {}
};

TEST_F(ImpatientClientTest, AStalledReplyIsATransportFailure) {
  // The handler can still be blocked when the client gives up, so it shares ownership of the
  // latch. The latch is released after the wait, or the reply would come in time.
  const auto givenUp = std::make_shared<std::latch>(1);
  answerBy([givenUp](const auto&, auto&) { givenUp->wait(); });
  gHttpClient->PlayerUrl = server.host;
  int code = 0;
  gHttpClient->sendPlayerServer(
      &owner, {}, [&](const RequestBase& call) { code = call.getCode(); }, "ht");
  http.waitUntilIdle();
  givenUp->count_down();
  EXPECT_EQ(code, 300);
}

TEST_F(HttpClientTest, FailuresAreReportedOnlyWhenTheServerAsksForIt) {
  answerWith(R"({"E":94})");
  call("early");
  // From here on failures may be reported. Of the four calls only getData with 94 is: "early" came
  // before the switch, "ht" is left out even with it on, and 300 is the code of a lost reply.
  gParamsManager->setOnlineParams(Json::Object{{"onlineParams", "{netErrLog=1}"}}, {}, {});
  call("ht");
  setValue(kIsShowDebugToast, true);
  call("getData");
  EXPECT_THAT(host.toasts, ElementsAre("调试错误码 getData(94) 消耗的资源不足"));
  answerWith(R"({"E":300})");
  call("getData");
  EXPECT_THAT(reported, ElementsAre("getData errcode = 94"));
}

TEST_F(HttpClientTest, AnExpiredSessionStartsOneLoginThatCannotLoop) {
  // Code 2 means an expired session. It starts a login for "ht", but the same code on "auth" or
  // "switch" starts no other.
  answerWith(R"({"E":2})");
  call("ht");
  EXPECT_THAT(answered, ElementsAre("ht:2", "auth:2"));

  answered.clear();
  answerBy([](const httplib::Request& request, httplib::Response& response) {
    response.body = bodyOf(request)["F"] == "auth" ? R"({"E":0})" : R"({"E":2})";
  });
  requestAuth();
  http.waitUntilIdle();
  EXPECT_THAT(answered, ElementsAre("auth:200", "switch:2")) << "a login brings its own session";
}

TEST_F(HttpClientTest, ALoginUnderWayStartsNoOtherAndANewerOneSilencesTheOlder) {
  // Each authorisation hands out a session named after its request's number; the other calls but "next" have
  // expired. The first authorisation is answered only once the second login has reached its switch.
  std::latch secondSwitch(1);
  // Request 1 is the held authorisation, 2 is "ht", 3 the second authorisation and 4 its switch,
  // which frees request 1. Its late reply would bring session s1, but "next", request 5, must
  // carry s3.
  answerBy([&](const httplib::Request& request, httplib::Response& response) {
    const std::string key = headerOf(request)["key"].string().value_or("");
    const Json method = bodyOf(request)["F"];
    if (method == "switch") secondSwitch.count_down();
    if (method != "auth") return void(response.body = method == "next" ? R"({"E":0})" : R"({"E":2})");
    if (key == "1") secondSwitch.wait();
    response.body = fmt::format(R"({{"E":0,"D":{{"session":"s{}"}}}})", key);
  });
  http.setHeldReplies([&] { return secondSwitch.try_wait() ? 0u : 1u; });
  requestAuth();
  call("ht");
  EXPECT_THAT(answered, ElementsAre("ht:2")) << "no second login beside the first";

  requestAuth();
  http.waitUntilIdle();
  EXPECT_THAT(answered, ElementsAre("ht:2", "auth:200", "switch:2")) << "the first login's late reply goes unheard";
  call("next");
  EXPECT_EQ(headerOf(requests().back())["session"], "s3");
  EXPECT_EQ(requests().size(), 5u);
}

TEST_F(HttpClientTest, TheLogShowsNoSecretThatTravels) {
  answerWith(R"({"E":0,"D":{"session":"hush","svr_ticket":"hush","player":{"IDCard":"hush"},"diamond":5}})");
  // Every "hush" is a secret that the log must hide. A name is hidden in realNameAuth but shown in
  // auth, so the rule depends on the call and not on the key alone.
  call("realNameAuth", Json::Object{{"name", "hush"}, {"IDCard", "hush"}});
  call("auth", Json::Object{{"uuid", "hush"}, {"name", "Kitty"}});
  gHttpClient->sendLogServer(&owner, {.uuid = "hush"}, {}, "send_st_data");
  gHttpClient->sendSdkAuthServer(&owner, {.ticket = "hush"}, {}, "SdkAuthLogin");
  http.waitUntilIdle();
  // Hiding touches the log only; the request still carries the real value.
  EXPECT_EQ(bodyOf(requests().at(0))["D"]["name"], "hush");
  EXPECT_THAT(debugLog(), testing::AllOf(HasSubstr("Kitty"), HasSubstr("diamond"), testing::Not(HasSubstr("hush"))));
}

TEST_F(HttpClientTest, ADevelopersDelayHoldsTheCallbackBack) {
  setValue(kTestNetDelay, 2);
  // The reply is in when this returns, but its callback waits until the full 2 have passed.
  call("ht");
  advance(1.9);
  EXPECT_TRUE(answered.empty());
  advance(0.1);
  EXPECT_THAT(answered, ElementsAre("ht:200"));
}

TEST_F(HttpClientTest, TheShareCallAlwaysAnswersOnce) {
  std::vector<Json> replies;
  // Status 201 passes here, unlike for the player calls. Unreadable text and a 404 still call back
  // once, with null.
  for (const auto& [body, status] : {std::pair{"[1]", 201}, {"garbage", 200}, {"[1]", 404}}) {
    answerWith(body, status);
    gHttpClient->sendSdkShareServer(&owner, {{"a", "x&y=猫"}, {"b", ""}},
                                    [&](const Json& reply) { replies.push_back(reply); });
    http.waitUntilIdle();
  }
  EXPECT_THAT(replies, ElementsAre(Json(Json::Array{1}), Json(), Json()));
  EXPECT_EQ(requests().at(0).path, "/x/gapp/nlx-share");
  EXPECT_EQ(requests().at(0).get_param_value("a"), "x&y=猫");
}

TEST_F(HttpClientTest, ClientParametersAreStoredOnlyFromACompleteAnswer) {
  const Heard stored(EVENT_RESPONSE_ONLINE_CONFIG);
  // The second answer has no time and counts as incomplete, so it posts no event and leaves "new"
  // in place.
  for (const char* body : {R"({"code":200,"time":9,"params":{"k":{"0":"new"}}})", R"({"code":200,"params":{}})"}) {
    answerWith(body);
    gParamsManager->requestOnlineConfig(5);
    http.waitUntilIdle();
  }
  EXPECT_EQ(requests().at(0).target, "/resfile/lumora/dev/client_parameter?type=2&time=5");
  EXPECT_EQ(stored.size(), 1u);
  EXPECT_EQ(gParamsManager->getValue("k"), "new");
}

}  // namespace
}  // namespace lumora
