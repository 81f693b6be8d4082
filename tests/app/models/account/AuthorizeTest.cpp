/*
 * Checks the login through a simulated channel and the limits that tighten as a guest account
 * ages. Helpers store the settings that steer both; the tests then ask the managers, advancing
 * time where an answer comes later as an event. One fixture runs as a release build, where the
 * simulator must change nothing, the other as a debug build.
 */
#include "app/models/authorize/AuthorizeManager.h"
#include "app/models/guest/GuestManager.h"
#include "support/ModelTest.h"

namespace lumora {
namespace {

using testing::ElementsAre;

void switchSimulatorOn(const std::string& types) {
  setValue(kDebugAuthOpen, true);
  setValue(kDebugAuthTypeList, types);
  setValue(kDebugAuthInitSuccess, true);
  setValue(kDebugAuthLoginSuccess, true);
}

// The day of registration is day 1, so day 15 stores a time 14 days back.
void becomeGuestOnDay(int registerDay) {
  setValue(kIsGuest, true);
  setValue(kRegisterTime, ZyTime::GetCurrentTime() - (registerDay - 1) * kSecondsPerDay);
}

class AuthorizeTest : public ModelTest {};

class DebugAuthorizeTest : public ModelTest {
 protected:
  DebugAuthorizeTest() : ModelTest(/*isRelease=*/false) {}
};

TEST_F(AuthorizeTest, AReleaseBuildIgnoresTheSimulator) {
  switchSimulatorOn("0,2");
  AuthorizeManager& channel = gMgr->getAuthorizeManager();
  channel.authorizeLoginWithType(2);
  advance(3);
  EXPECT_FALSE(channel.getNeedAuthorize());
  EXPECT_FALSE(channel.getLoginSuccess());
}

TEST_F(DebugAuthorizeTest, TheSimulatorAnswersThroughTheBridge) {
  switchSimulatorOn("0,x,2");
  setValue(kDebugAuthInitSuccess, false);
  AuthorizeManager& channel = gMgr->getAuthorizeManager();
  const Heard results(EVENT_AUTH_FINISHED);

  // The second call returns false: the scene asks for a login by itself just once here.
  EXPECT_TRUE(channel.authorizeDidEnterScene());
  EXPECT_FALSE(channel.authorizeDidEnterScene());
  advance(1.2);
  EXPECT_EQ(results.at(0).code, 500);
  EXPECT_EQ(results.at(0).data.ticket, "初始化失败");
  EXPECT_EQ(results.at(0).data.platform, "2");

  setValue(kDebugAuthInitSuccess, true);
  channel.authorizeLoginWithType(2);
  // The login is still running after 1.5 s and has answered by 2.5 s.
  advance(1.5);
  EXPECT_TRUE(channel.getLogining());
  advance(1);
  EXPECT_EQ(results.at(1).code, 200);
  EXPECT_TRUE(channel.getLoginSuccess());
  EXPECT_FALSE(channel.getWaitLogin());
}

TEST_F(DebugAuthorizeTest, TheGuestEntryGoesWhenItsLimitStarts) {
  switchSimulatorOn("0,2");
  AuthorizeManager& channel = gMgr->getAuthorizeManager();
  // Day 14 still offers type 0; from day 15 it is gone, and so is entering the farm without a
  // connection.
  becomeGuestOnDay(14);
  EXPECT_THAT(channel.getAuthorizeTypeList(), ElementsAre(0, 2));
  becomeGuestOnDay(15);
  EXPECT_THAT(channel.getAuthorizeTypeList(), ElementsAre(2));
  EXPECT_FALSE(channel.getEnableEnterHomeWhatNotReachable());

  channel.setLastSuccessType(3);
  EXPECT_EQ(channel.getLastSuccessType(), AuthorizeManager::kNoType);
  EXPECT_TRUE(channel.getEnableEnterHomeWhatNotReachable());
}

TEST_F(AuthorizeTest, AGuestsReliefsDwindleByTheDay) {
  GuestManager& guest = gMgr->getGuestManager();
  EXPECT_FALSE(guest.isLimitPay());
  // The counts fit 7 less the day, but not below zero: day 5 leaves 2, day 6 leaves 1, day 9
  // leaves 0.
  for (const auto& [day, count] : {std::pair{5, 2}, {6, 1}, {9, 0}}) {
    becomeGuestOnDay(day);
    EXPECT_TRUE(guest.isLimitGetReliefAward());
    EXPECT_EQ(guest.getReliefLimitCount(), count) << day;
  }
  EXPECT_TRUE(guest.isLimitPay());
}

}  // namespace
}  // namespace lumora
