// The server panel changes the account one step at a time: never beside a login on its way, never without the farm.
#include <algorithm>
#include <map>

#include "app/models/login/LoginManager.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/farm/Roster.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/test/DebugTest.h"
#include "common/LaunchState.h"
#include "devserver/Account.h"

namespace lumora {
namespace {

constexpr const char* kOtherUuid = "pd-uuid";
constexpr int64_t kOtherPid = 77;

class ServerPanelTest : public DebugTest {
 protected:
  /// Also the other server's account, which a switch takes.
  void startWithOtherAccount() {
    startDebug();
    setValue(kPdenvUuid, std::string(kOtherUuid));
    setValue(kPdenvPid, kOtherPid);
  }

  static size_t records() { return gMgr->getPetManager().roster().getPetDatas(true).size(); }

  /// The calls since last asked, by method; the uuids that "auth" sent.
  std::map<std::string, int> takeCalls(std::vector<std::string>* uuids = nullptr) {
    std::map<std::string, int> counts;
    for (const auto& call : driver().server().takeRequests()) {
      ++counts[call.method];
      if (uuids && call.method == "auth") uuids->push_back(call.params["uuid"].string().value_or("?"));
    }
    return counts;
  }
};

TEST_F(ServerPanelTest, ASwitchEndsTheLoginOnItsWay) {
  startWithOtherAccount();
  const std::string uuid = getValue(kUuid);
  const int64_t pid = getValue(kPid);
  const size_t farm = records();
  driver().server().fail("auth", "delay=6");
  ASSERT_TRUE(app->enterScene(SceneId::kLoginScene, 0));
  driver().wait(1);
  openPanel("TestChangeServerLayer");
  press("btnSrv1");
  takeCalls();

  driver().wait(20);
  const std::map<std::string, int> calls = takeCalls();
  for (const char* step : {"switch", "getData", "updateData"}) EXPECT_EQ(calls.count(step), 0u) << step;
  EXPECT_EQ(getValue(kUuid), kOtherUuid);
  EXPECT_EQ(getValue(kPid), kOtherPid);
  EXPECT_EQ(getValue(kPdenvUuid), kOtherUuid) << "the late reply names this run's account";
  EXPECT_EQ(getValue(kPdenvPid), kOtherPid);
  EXPECT_EQ(getValue(kDevUuid), uuid);
  EXPECT_EQ(getValue(kDevPid), pid);
  EXPECT_GE(records(), farm) << "nothing cleared";
  EXPECT_FALSE(driver().shows("HomeMainLayer")) << "the game waits for the restart";
}

TEST_F(ServerPanelTest, ANewAccountWaitsForTheLoginOnItsWay) {
  startDebug();
  const std::string uuid = getValue(kUuid);
  press("btnBuy");
  driver().server().fail("auth", "delay=6");
  ASSERT_TRUE(app->enterScene(SceneId::kLoginScene, 0));
  driver().wait(1);
  openPanel("TestChangeServerLayer");
  press("btnReg");
  EXPECT_EQ(driver().text("labSrvInfo"), "正在登录，请稍后再注册新号");
  EXPECT_EQ(getValue(kUuid), uuid);
  driver().back();
  driver().until("HomeMainLayer", 30);
  driver().wait(1);
  closeDialogs();
  ASSERT_EQ(driver().server().account().uuid, uuid) << "the login went on";
  EXPECT_FALSE(gMgr->getPetManager().sync().hasUnsentChanges()) << "its upload has the egg bought last";

  takeCalls();
  openPanel("TestChangeServerLayer");
  press("btnReg");
  driver().until("HomeMainLayer", 60);
  driver().wait(2);
  std::vector<std::string> uuids;
  takeCalls(&uuids);
  EXPECT_THAT(uuids, testing::ElementsAre(""));
  EXPECT_NE(getValue(kUuid), uuid);
}

TEST_F(ServerPanelTest, ASwitchWaitsForTheFarmToReachItsAccount) {
  startWithOtherAccount();
  press("btnBuy");
  openPanel("TestChangeServerLayer");
  for (const char* failure : {"13", "refuse", "lose-reply"}) {
    expectARefusedUploadKeepsTheAccount("btnSrv1", failure);
    EXPECT_EQ(gLaunch->LaunchSrvPath, kDevelopmentServer) << failure;
    EXPECT_FALSE(gMgr->getLoginManager().awaitsRestart()) << failure;
  }

  // The session has stayed, and the farm goes with the next press.
  press("btnSrv1");
  waitForUpload();
  EXPECT_EQ(driver().text("labSrvInfo"), "成功切入正式服");
  EXPECT_EQ(takeCalls()["updateData"], 1);
  EXPECT_FALSE(gMgr->getPetManager().sync().hasUnsentChanges());
  EXPECT_EQ(getValue(kUuid), kOtherUuid);
}

/// How the new account's first "auth" fares, and how many accounts the server makes for one press.
struct NewAccountRoad {
  const char* name;
  const char* failure;
  /// The other server's account is stored too.
  bool otherAccount;
  /// A lost answer leaves the server's new account unknown, and the next "auth" asks again.
  int accounts;
};

class NewAccountTest : public ServerPanelTest, public testing::WithParamInterface<NewAccountRoad> {};

TEST_P(NewAccountTest, StandsUntilAnAccountIsGiven) {
  const NewAccountRoad& road = GetParam();
  road.otherAccount ? startWithOtherAccount() : startDebug();
  const devserver::Account old = driver().server().account();
  openPanel("TestChangeServerLayer");
  takeCalls();
  if (road.failure) driver().server().fail("auth", road.failure);
  press("btnReg");
  // The login scene gives up after its time, and its dialog tries again, as often as it comes.
  for (int second = 0; second < 60 && !driver().shows("HomeMainLayer"); ++second) {
    if (driver().shows("NormalAlertLayer/btnRight")) driver().tap("NormalAlertLayer/btnRight");
    driver().wait(1);
  }
  driver().until("HomeMainLayer");
  // Past the old session's heartbeat, which the server no longer knows.
  driver().wait(130);

  std::vector<std::string> uuids;
  takeCalls(&uuids);
  const std::string uuid = getValue(kUuid);
  EXPECT_NE(uuid, old.uuid);
  EXPECT_NE(getValue(kPid), old.pid);
  EXPECT_EQ(getValue(kDevUuid), uuid);
  EXPECT_EQ(driver().server().account().uuid, uuid);
  // Every "auth" asked for a new account until one was given, and none came after.
  EXPECT_EQ(std::count(uuids.begin(), uuids.end(), ""), road.accounts) << testing::PrintToString(uuids);
  EXPECT_EQ(uuids.size(), static_cast<size_t>(road.accounts)) << testing::PrintToString(uuids);
}

INSTANTIATE_TEST_SUITE_P(ServerPanelTest, NewAccountTest,
                         testing::Values(NewAccountRoad{"Answered", nullptr, false, 1},
                                         NewAccountRoad{"AnsweredWithTheOtherServersAccount", nullptr, true, 1},
                                         NewAccountRoad{"Lost", "lose-reply", false, 2},
                                         NewAccountRoad{"LostWithTheOtherServersAccount", "lose-reply", true, 2},
                                         NewAccountRoad{"Late", "delay=15", false, 1},
                                         NewAccountRoad{"LateWithTheOtherServersAccount", "delay=15", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumora
