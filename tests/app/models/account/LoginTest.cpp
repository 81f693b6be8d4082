/*
 * Drives the login chain against the loopback server: auth, switch, then an upload or a download
 * of the farm, then the pulls. The methods that the server received tell which way the chain went,
 * and the stores, the wallet and the roster tell what was kept. Several tests restart or kill the
 * game between two logins, so state passes from one run to the next through what was saved and
 * what the server holds. Failures are queued on the server before the call that is to meet them.
 */
#include <array>
#include <functional>

#include "app/configs/Events.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/social/Invitations.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/sign/SignManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/TextHelpers.h"
#include "support/LoopbackServer.h"
#include "support/ModelTest.h"

namespace lumora {
namespace {

using devserver::Account;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class LoginTest : public ModelTest {
 protected:
  LoginManager& manager() { return gMgr->getLoginManager(); }

  // The first take throws away what earlier steps sent, so the result holds the methods of this
  // login and nothing older.
  std::vector<std::string> methodsOfNextLogin() {
    takeMethods();
    login();
    return takeMethods();
  }
};

TEST_F(LoginTest, RegistersUploadsAndComesBackAsTheSamePlayer) {
  EXPECT_THAT(methodsOfNextLogin(), IsSupersetOf({"auth", "switch", "updateData", "pullData", "pullMails"}));
  const Account account = server.account();
  EXPECT_EQ(getValue(kUuid), account.uuid);
  EXPECT_EQ(getValue(kDevUuid), account.uuid);
  EXPECT_EQ(getValue(kPid), account.pid);
  EXPECT_EQ(getValue(kDevPid), account.pid);
  EXPECT_EQ(getValue(kNickname), account.name);
  EXPECT_TRUE(manager().getIsLogin());
  EXPECT_TRUE(manager().isFirstDayOfRegister());
  pets().wallet().addGold(77);
  // Remembered before the restart, so that the login after it can be shown to bring back the same
  // gold.
  const double gold = pets().wallet().getGold();

  // Registered at 16:00 of the game's day.
  restart(8 * kSecondsPerHour);
  // Eight hours after 16:00 is midnight, so the login below falls on the second day of the
  // registration. The success of the last run's switch must not carry over.
  EXPECT_FALSE(manager().isSwitchSuccess());
  login();
  const auto calls = server.takeRequests();
  // The first request of the new run must already carry the stored uuid, or the server would take
  // the player for a new one.
  EXPECT_EQ(calls.front().params["uuid"], account.uuid);
  EXPECT_EQ(pets().wallet().getGold(), gold);
  EXPECT_EQ(manager().getRegisterDay(), 2);
}

TEST_F(LoginTest, RestoresOnlyWhenTheServerIsAhead) {
  loginWithPets({5});
  EXPECT_EQ(pets().roster().getTopPetLevel(), 5);

  // The farm here has level 5. A server at 4 or 5 is not ahead and gets an upload; at 6 it is, and
  // the farm is downloaded instead. The 6 has to come last, as a restore replaces the farm that
  // the other cases are measured against.
  for (const auto& [serverLevel, restores] : {std::pair{4, false}, {5, false}, {6, true}}) {
    server.editAccount([&](Account& account) { account.upload.member("player").set("level", serverLevel); });
    restart();
    const auto methods = methodsOfNextLogin();
    // A bool compared with a count: true asks for exactly one call, false for none.
    EXPECT_EQ(std::ranges::count(methods, "getData"), restores) << serverLevel;
    EXPECT_EQ(std::ranges::count(methods, "updateData"), !restores) << serverLevel;
  }
}

TEST_F(LoginTest, AnotherPlayerInheritsNothing) {
  login();
  pets().wallet().addGold(5000);
  gMgr->getSignManager().signDrawSuccess(1);

  // The stored uuid is what the next auth sends, so overwriting it makes the following login
  // another player's, while the gold and the sign-in of the first are still in the stores.
  setValue(kUuid, "somebody-else");
  restart();
  EXPECT_THAT(methodsOfNextLogin(), Not(Contains("getData")));
  EXPECT_EQ(pets().wallet().getGold(), petkey::kGold.defaultValue());
  EXPECT_FALSE(gMgr->getSignManager().boolTodayIsSignAction());
  EXPECT_EQ(gMgr->getSignManager().getSignInfo().totalTimes, 0);
}

TEST_F(LoginTest, ANewcomerWhoseGameIsKilledAtOnceIsStillANewcomer) {
  login();
  // Killed straight after the login. The next one must not take the account for an old player's
  // and download its farm, nor count the guide as done.
  kill();
  EXPECT_THAT(methodsOfNextLogin(), Not(Contains("getData")));
  EXPECT_FALSE(gMgr->getGuideManager().isMainlineGuideFinish());
}

TEST_F(LoginTest, AKillWhileThePlayerChangesNeverHandsTheFarmToTheNewOne) {
  login();
  // Gives the first player's farm a pet, so that there is something the new player could wrongly
  // receive.
  pets().roster().getPet(9);
  setValue(kUuid, "somebody-else");
  restart();
  advance(1);

  // The user store's save is asked for before the farm's, so it falls due first.
  server.fail("switch", "delay=0.05");
  // The switch reply comes 0.05 seconds late and the kill follows 0.12 seconds of small steps, in
  // the middle of the change of player. Were the new uuid saved while the old farm stayed on disk,
  // the next login would find pet 9 under the new name.
  manager().requestAuth();
  settle();
  advance(0.12, 0.01);
  kill();
  login();
  EXPECT_THAT(pets().roster().records(), IsEmpty());
}

TEST_F(LoginTest, TamperingForcesOneRestore) {
  login();
  // A value other than zero here counts as tampering with the time. One login answers it with a
  // download; the login after the second restart must not, so the mark has to be used up by then.
  setValue(kTimeForward, 100);
  restart();
  EXPECT_THAT(methodsOfNextLogin(), Contains("getData"));
  restart();
  EXPECT_THAT(methodsOfNextLogin(), Not(Contains("getData")));
}

TEST_F(LoginTest, AFailedStepIsAnnouncedAndEndsTheChain) {
  const Heard auths(EVENT_RESPONSE_AUTH);
  const Heard switches(EVENT_RESPONSE_SWITCH);
  server.fail("auth", "102");
  server.fail("switch", "garbage");
  // Each queued failure is spent on one call. The first attempt ends at auth; the second passes
  // auth and ends at switch, which gives auth, auth, switch and no upload or pull behind them.
  for (int attempt = 0; attempt < 2; ++attempt) {
    manager().requestAuth();
    settle();
  }
  EXPECT_THAT(takeMethods(), ElementsAre("auth", "auth", "switch"));
  EXPECT_EQ(auths.at(0).code, kCodeLoginRefused);
  // A body that cannot be read is reported like a failed transport, whereas a refusal by the
  // server keeps a code of its own.
  EXPECT_EQ(switches.at(0).code, Reply::kTransportFailure);
  EXPECT_FALSE(switches.at(0).needDownload);
  EXPECT_EQ(getValue(kPid), 0);
}

TEST_F(LoginTest, MistypedRepliesKeepWhatIsStored) {
  loginWithPets({5});
  UserManager& user = gMgr->getUserManager();
  // Fetched while the server still answers properly, so that there is a stored binding for the
  // mistyped reply to spoil.
  user.requestBrelCashInfo(/*force=*/true);
  settle();
  const Account account = server.account();
  LoopbackServer liar;
  liar.Post("/", [](const httplib::Request&, httplib::Response& response) {
    // The code 0 makes this a successful reply, so the chain runs on and each field has to be
    // turned down for its type. A field that is rejected leaves the stored value alone; it is not
    // replaced by a zero or an empty text.
    response.body = R"({"E":0,"D":{"playerURL":7,"uuid":[],"isNew":"x","pid":"x","name":1,"location":"","ct":"x",
                        "level":{},"rdCfgTag":4,"extKwArgs":3,"pay_method":"x","is_bind_wx":[],"activity_cfg":5}})";
  });
  liar.start();
  // Both addresses are turned, since the login calls and the player calls go to different ones.
  gLaunch->LaunchUserUrl = gHttpClient->PlayerUrl = liar.host + "/";

  const Heard switches(EVENT_RESPONSE_SWITCH);
  manager().requestAuth();
  user.requestBrelCashInfo(/*force=*/true);
  gMgr->getSignManager().activity().requestContinuousSignData();
  settle();
  EXPECT_TRUE(switches.at(0).ok());
  EXPECT_EQ(getValue(kUuid), account.uuid);
  EXPECT_EQ(getValue(kPid), account.pid);
  EXPECT_EQ(getValue(kNickname), account.name);
  EXPECT_EQ(getValue(kLocation), account.location);
  EXPECT_EQ(manager().getRegisterTime(), account.registerTime);
  EXPECT_EQ(pets().tables().getRdCfgTag(), account.cohortTag);
  EXPECT_TRUE(user.getBrelBindInfo().isBound(kBrelAuthWX));
  EXPECT_TRUE(user.getBrelBoolSupportPayMethod(kBrelAuthWX));
  EXPECT_THAT(gMgr->getSignManager().activity().getSignActRwDatas(), Not(IsEmpty()));
  EXPECT_EQ(pets().roster().getTopPetLevel(), 5);
}

TEST_F(LoginTest, ADownloadThatHoldsNoFarmFailsAndLeavesTheFarmAsItWas) {
  loginWithPets({5, 3});
  const double gold = pets().wallet().getGold();
  // Both are captured by reference by the handler and therefore declared before the server, which
  // is destroyed first. The loop below changes the data between two requests.
  std::string data;
  std::vector<std::string> called;
  LoopbackServer liar;
  liar.Post("/", [&](const httplib::Request& request, httplib::Response& response) {
    // The body is JSON whose B is a text holding JSON again, and F in that inner object names the
    // method.
    const Json body = Json::parse(Json::parse(request.body).value()["B"].string().value()).value();
    called.push_back(body["F"].string().value());
    response.body = R"({"E":0,"D":)" + data + "}";
  });
  liar.start();
  // The old address is kept, as the end of the test needs the real server again.
  const std::string playerUrl = std::exchange(gHttpClient->PlayerUrl, liar.host + "/");

  const Heard downloads(EVENT_RESPONSE_DOWNLOAD);
  const Heard restores(EVENT_FARM_RESTORED);
  // Each value is valid JSON in a successful reply, yet none is a farm. The last has a player of
  // level 13, higher than the 5 here, but no pets: a level alone must not let it replace the farm.
  for (const char* notAFarm :
       {"null", "[]", R"([{"pets": []}])", R"("farm")", "0", "{}", R"({"player": {"level": 13}})"}) {
    data = notAFarm;
    manager().requestDownload();
    settle();
    EXPECT_EQ(downloads.back().code, Reply::kTransportFailure) << notAFarm;
  }
  // Nothing follows a download that failed: no pulls, and no upload.
  EXPECT_THAT(called, testing::Each("getData"));
  EXPECT_THAT(restores, IsEmpty());
  EXPECT_EQ(pets().wallet().getGold(), gold);
  EXPECT_EQ(pets().roster().records().size(), 2u);

  // Back at the real server, an upload proves that the farm is still whole and can be sent: two
  // pets and the same gold.
  gHttpClient->PlayerUrl = playerUrl;
  pets().sync().requestUpload();
  settle();
  EXPECT_EQ(server.account().upload["pets"].elements().size(), 2u);
  EXPECT_EQ(server.account().upload["total"]["gold"], gold);
}

TEST_F(LoginTest, ARestoreAfterAnExpiredSessionRefillsTheBalances) {
  server.editAccount([](Account& account) { account.diamond = 40; });
  loginWithPets({3});
  // The farm here has level 3, so a server at 9 makes the renewed session download instead of
  // upload.
  server.editAccount([](Account& account) { account.upload.member("player").set("level", 9); });
  // The heartbeat is answered with code 2, the expired session, which sends the chain back to
  // auth.
  server.fail("ht", "2");
  takeMethods();

  manager().requestHeartBeat();
  settle();
  EXPECT_THAT(takeMethods(), IsSupersetOf({"auth", "getData", "pullData", "pullMails"}));
  // The restore replaces the farm, and the diamonds must stand at the server's 40 afterwards.
  EXPECT_EQ(pets().wallet().getDiamond(), 40);
}

TEST_F(LoginTest, ExpiredRepliesInOneStepRenewTheSessionOnce) {
  // The steps that belong to a renewal; the calls that expired and the pulls are filtered out by
  // this list. It holds getData although no case expects it, so an unwanted download would show up
  // as a difference.
  static constexpr std::array<std::string_view, 4> kSteps = {"auth", "switch", "getData", "updateData"};
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"ht", [this] { manager().requestHeartBeat(); }},
      {"getInviteData", [this] { pets().invitations().requestGetInviteData(); }},
      {"pullMails", [this] { pets().mailbox().requestPullMails(); }}};
  // Each renewal starts after the one before has ended, failed or not.
  const struct {
    // How many of the calls above expire together: 2 takes the heartbeat and the invitations, 3
    // the mails as well.
    size_t expired;
    const char* failingStep;
    const char* how;
    std::vector<std::string> renewal;
  } cases[] = {{2, "auth", "500", {"auth"}},
               {2, "auth", "refuse", {"auth"}},
               {3, "switch", "lose-reply", {"auth", "switch"}},
               {2, "updateData", "garbage", {"auth", "switch", "updateData"}},
               {2, nullptr, nullptr, {"auth", "switch", "updateData"}},
               {3, nullptr, nullptr, {"auth", "switch", "updateData"}}};
  login();
  for (const auto& [expired, failingStep, how, renewal] : cases) {
    // Made anew for each case, so that its count starts at zero.
    const Heard switches(EVENT_RESPONSE_SWITCH);
    if (failingStep) server.fail(failingStep, how);
    takeMethods();
    // All are sent before anything settles, so the expired replies meet within one renewal. If
    // each reply started its own, auth would appear two or three times.
    for (size_t index = 0; index < expired; ++index) {
      server.fail(calls[index].first, "2");
      calls[index].second();
    }
    settle();
    std::vector<std::string> steps = takeMethods();
    std::erase_if(steps, [](const std::string& method) { return std::ranges::find(kSteps, method) == kSteps.end(); });
    EXPECT_EQ(steps, renewal) << expired << " expired, " << (failingStep ? failingStep : "no step") << " failing";
    // Switch is announced once when the chain gets as far as switch, also if it fails there. A
    // renewal of one step ended at auth and announces none.
    EXPECT_EQ(switches.size(), renewal.size() > 1 ? 1u : 0u);
  }
}

TEST_F(LoginTest, TheHeartbeatRestartsWithEachLoginAndItsExtrasComeOnce) {
  login();
  takeMethods();
  advance(100, 1);
  // In 100 seconds one heartbeat and one call for the invitations, in either order.
  EXPECT_THAT(takeMethods(), testing::UnorderedElementsAre("ht", "getInviteData"));

  // A second login without a restart starts the wait again: silence for 119 seconds, then the
  // heartbeat in the next one. The invitations must not come along this time.
  methodsOfNextLogin();
  advance(119, 1);
  EXPECT_THAT(takeMethods(), IsEmpty());
  advance(1, 1);
  EXPECT_THAT(takeMethods(), ElementsAre("ht"));
}

TEST_F(LoginTest, AHeartbeatPaysForAnAbsenceOfMoreThanTenMinutes) {
  loginWithPets({5});
  const PetPtr hunter = pets().roster().getPetDataById(1);
  // The pet is sent out to a place so that the farm earns; without any speed there would be
  // nothing to pay for an absence.
  hunter->action = PetAction::kWalk;
  hunter->posId = 1;
  pets().production().getProductSpeed();
  const Heard rewards(EVENT_GET_OFFLINE_REWARD);
  // Passes the time of leaving, so 600 means that the player left 600 seconds before now.
  const auto comeBackAfter = [&](int64_t seconds) {
    manager().requestHeartBeat(clock.seconds() - seconds);
    settle();
  };

  const double gold = pets().wallet().getGold();
  // Exactly ten minutes are still too short for a reward, but the heartbeat does store the present
  // as the new time of leaving.
  comeBackAfter(600);
  EXPECT_EQ(pets().save().getValueForKey(petkey::kExitHomeTime), clock.seconds());
  // The refused heartbeat pays nothing for its 900 seconds, and the plain one after it does not
  // make up for them.
  server.fail("ht", "refuse");
  comeBackAfter(900);
  manager().requestHeartBeat();
  settle();
  EXPECT_THAT(rewards, IsEmpty());

  comeBackAfter(601);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].time, 601);
  // Measured from the gold before the first absence, so a payment without an event in one of the
  // earlier steps would show here too.
  EXPECT_EQ(pets().wallet().getGold(), gold + rewards[0].score);
}

TEST_F(LoginTest, ThePlatformLoginChoosesTheUuidOfTheNextAuth) {
  // The platform login stores its own uuid, and the next auth has to send that one, whatever text
  // it is given.
  manager().requestSdkAuthLogin({.authType = 1, .loginType = kSdkLoginType, .ticket = "ticket", .platform = "1"});
  settle();
  ASSERT_NE(getValue(kSdkUuid), "");
  takeMethods();
  manager().requestAuth("ignored with the release flag");
  settle();
  EXPECT_EQ(server.takeRequests().at(0).params["uuid"], getValue(kSdkUuid));
}

TEST_F(LoginTest, OnlyAnAcceptedNameIsStoredAndCounted) {
  login();
  // The refusal is spent on the first name. The second is accepted, so the count stands at 1 and
  // not at 2.
  server.fail("changeName", "93");
  for (const char* name : {"已被占用", "小云朵"}) {
    manager().requestChangeName(name);
    settle();
  }
  EXPECT_EQ(getValue(kNickname), "小云朵");
  EXPECT_EQ(getValue(kChangeNameTime), 1);
}

TEST_F(LoginTest, ReconnectingSucceedsWithoutSendingUntilTheAttemptsAreUsedUp) {
  LegacyLogin& legacy = manager().legacy();
  // With no attempts allowed this is no reconnecting at all. With 2 allowed and 0 used it
  // succeeds; with 2 used it is refused, and the allowance goes back to 0.
  EXPECT_EQ(legacy.autoLoginAgain().message, "非重连逻辑");
  legacy.setMaxReconnectCount(2);
  EXPECT_TRUE(legacy.autoLoginAgain());
  legacy.setReconnectCount(2);
  EXPECT_EQ(legacy.autoLoginAgain().message, "重连次数超出限制");
  EXPECT_EQ(legacy.getMaxReconnectCount(), 0);

  const Heard timeouts(EVENT_RECONNECT_TIMEOUT);
  legacy.startTimeoutHandle();
  advance(10, 1);
  // A second start while the first is running neither puts off the timeout nor adds another: one
  // is heard by the fifteenth second, and 30 more bring none.
  legacy.startTimeoutHandle();
  advance(5, 1);
  EXPECT_EQ(timeouts.size(), 1u);
  advance(30, 1);
  EXPECT_EQ(timeouts.size(), 1u);
}

TEST_F(LoginTest, TheLegacyRequestFollowsTheStoredIdentity) {
  using enum LegacyLogin::Request;
  const std::string id = LegacyLogin::getUUID().value();
  // Shares the part before the underscore with the real id but not the rest, which must not be
  // enough for a login.
  const std::string sameSource = split(id, "_").front() + "_other";
  const struct {
    int64_t pid;
    std::string uuid;
    LegacyLogin::Request expected;
  } cases[] = {{0, "", kRegister}, {0, "x_1", kUuidBanding}, {7, sameSource, kRegister}, {7, id, kLogin}};
  for (const auto& [pid, uuid, expected] : cases) {
    setValue(kPid, pid);
    setValue(kUuid, uuid);
    EXPECT_EQ(LegacyLogin::chooseRequest(), expected) << uuid;
  }
}

TEST_F(LoginTest, TheLegacyLoginIsRefusedAndItsRepliesSetTheFlags) {
  LegacyLogin& legacy = manager().legacy();
  EXPECT_FALSE(legacy.requestLogin(7, "pw", true));
  EXPECT_FALSE(legacy.requestRegister());
  EXPECT_FALSE(legacy.getIsLogining());
  legacy.switchAccount(8, "pw");
  EXPECT_FALSE(legacy.getIsLogining());

  // Builds a request that has already received its answer, so the reply handlers can be called
  // without sending anything.
  const auto reply = [](int code, Json data) {
    RequestBase request({}, nullptr, "usr_login");
    Reply answer;
    answer.E = code;
    answer.D = std::move(data);
    request.handleResponse(answer);
    return request;
  };
  const Heard failures(EVENT_HTTP_REQUEST_FAIL);
  const Heard logins(EVENT_DID_RESPONSE_LOGIN);
  // A wrong password with registering allowed turns into a registration, which the stub refuses.
  legacy.responseLogin(reply(2004, Json::Object{{"errorMsg", "<img src='x.png'/>密码错误"}}), true);
  // The wrong password itself is not announced as a failure while registering is allowed, but its
  // message is kept, markup included.
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(legacy.getNetworkErrorMsg(), "<img src='x.png'/>密码错误");
  // The brackets become their full-width forms, so the text can no longer act as a tag.
  EXPECT_EQ(withoutRichTags(legacy.getNetworkErrorMsg()), "＜img src='x.png'/＞密码错误");
  legacy.responseLogin(reply(2009, Json::Object{}), false);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_FALSE(failures[0].needDisconnect);
  EXPECT_TRUE(getValue(kIsForceOut));
  // A login that succeeds takes back the forced-out flag that code 2009 has just set, and keeps
  // the server's time as the last login.
  legacy.responseLogin(reply(0, Json::Object{{"ip", "10.0.0.1"}, {"sysTime", 1234}}), false);
  EXPECT_EQ(logins.size(), 1u);
  EXPECT_FALSE(getValue(kIsForceOut));
  EXPECT_EQ(legacy.getLastLoginTime(), 1234);

  // A registration without an address fails and takes the login with it.
  manager().setIsLogin(true);
  legacy.responseRegiser(reply(0, Json::Object{}));
  EXPECT_FALSE(manager().getIsLogin());
  EXPECT_TRUE(failures.back().needDisconnect);
}

}  // namespace
}  // namespace lumora
