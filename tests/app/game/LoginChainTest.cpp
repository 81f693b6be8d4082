#include <map>

#include "app/configs/Events.h"
#include "app/models/pet/farm/EggShop.h"
#include "app/uikit/Application.h"
#include "app/views/test/DebugTest.h"
#include "devserver/Account.h"
#include "support/Heard.h"

namespace lumora {
namespace {

/// The steps of a login and what the farm asks for once it has logged in.
constexpr std::string_view kLoginMethods[] = {
    "auth", "switch", "getData", "updateData", "pullData", "pullMails", "fetchSignActivityData"};

class LoginChainTest : public DebugTest {
 protected:
  void reachFarm(drive::Driver::Options options = {}) {
    if (!options.farm) options.farm = fixture("mid.json");
    start(std::move(options)).until("HomeMainLayer", 60);
    driver().wait(1);
    closeDialogs();
  }

  /// How often each step of a login was asked for since the last time.
  std::map<std::string, int> loginCalls() {
    std::map<std::string, int> counts;
    for (const auto& call : driver().server().takeRequests()) {
      if (std::ranges::find(kLoginMethods, call.method) != std::end(kLoginMethods)) ++counts[call.method];
    }
    return counts;
  }

  devserver::StandIn& server() { return driver().server(); }
};

using Counts = std::map<std::string, int>;

/// What `chains` logins send whose last step is `lastStep`, when only one of them reaches the farm, which pulls once.
Counts loginsReachingTheFarm(int chains, const std::string& lastStep) {
  return {{"auth", chains}, {"switch", chains}, {lastStep, chains},
          {"pullData", 1},  {"pullMails", 1},   {"fetchSignActivityData", 1}};
}

TEST_F(LoginChainTest, ALoginTriedAgainGivesUpTheFirstWhoseLateRestoreChangesNothing) {
  reachFarm();
  // With the server's copy ahead, each login restores it.
  server().editAccount([](devserver::Account& account) { account.upload.member("player").set("level", 20); });
  server().fail("getData", "delay=20");
  loginCalls();
  ASSERT_TRUE(app->enterScene(SceneId::kLoginScene, 0));
  driver().until("NormalAlertLayer/btnRight", 11);
  press("NormalAlertLayer/btnRight");
  driver().until("HomeMainLayer", 10);
  driver().wait(1);
  closeDialogs();
  for (int egg = 0; egg < 3; ++egg) press("btnBuy");
  PetManager& pets = gMgr->getPetManager();
  const double gold = pets.wallet().getGold();
  const size_t records = pets.roster().getPetDatas(true).size();
  const auto bought = pets.eggs().getEggBoughtDatas();

  driver().wait(15);
  EXPECT_EQ(server().heldReplies(), 0u) << "the first login's restore has come in by now";
  EXPECT_EQ(pets.wallet().getGold(), gold);
  EXPECT_EQ(pets.roster().getPetDatas(true).size(), records);
  EXPECT_EQ(pets.eggs().getEggBoughtDatas().size(), bought.size());
  EXPECT_EQ(loginCalls(), loginsReachingTheFarm(2, "getData"));
}

TEST_F(LoginChainTest, TheLoginAfterALongAbsenceGivesUpTheRenewalThatWasUnderWay) {
  reachFarm();
  driver().wait(10);
  server().fail("ht", "2");
  server().fail("auth", "delay=30");
  loginCalls();
  // The heartbeat at 120 s finds the session expired, and the renewal's authorisation is slow to answer.
  driver().wait(112);
  ASSERT_EQ(loginCalls(), (Counts{{"auth", 1}}));
  driver().away(400);
  driver().until("HomeMainLayer", 30);
  driver().wait(2);
  EXPECT_EQ(server().heldReplies(), 0u);
  EXPECT_EQ(loginCalls(), loginsReachingTheFarm(1, "updateData"));
}

TEST_F(LoginChainTest, ARenewalJustAfterMidnightAnnouncesTheNewDayFirst) {
  // 23:58:10 on the server's clock.
  reachFarm({.date = 1800028690});
  const Heard newDays(EVENT_CHANGE_DAY);
  driver().wait(10);
  server().fail("ht", "2");
  loginCalls();
  driver().wait(112);
  EXPECT_EQ(newDays.size(), 1u);
  EXPECT_EQ(loginCalls(), (Counts{{"auth", 1}, {"switch", 1}, {"updateData", 1}, {"pullMails", 1}}));

  ASSERT_TRUE(app->enterScene(SceneId::kHomeScene));
  driver().until("HomeMainLayer");
  EXPECT_EQ(newDays.size(), 1u) << "announced once";
}

}  // namespace
}  // namespace lumora
