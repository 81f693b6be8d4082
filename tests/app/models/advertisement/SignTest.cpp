/*
 * Covers the daily sign-in and the rewards around it: the wheel that picks the sign-in award, the
 * streak, the seven-day and cumulative rewards, and the red packet filled by sign-ins. The account
 * and the online rules are set before the login that brings them to the client. Days pass by
 * advancing the clock or restarting later, and restarts also show what was saved.
 */
#include <set>

#include "app/models/advertisement/AdTest.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/sign/SignManager.h"
#include "app/models/user/WumkManager.h"

namespace lumora {
namespace {

using devserver::Account;
using testing::ElementsAre;

constexpr const char* kRedDiamondsOff = "{rdOff = {{channel = {-1}}}}";

class SignTest : public AdTest {
 protected:
  SignManager& sign() { return gMgr->getSignManager(); }
  WumkManager& packet() { return gMgr->getWumkRdManager(); }

  void signIn() {
    // The drawn slot is what gets claimed. A draw without a result would throw here and fail the
    // test.
    pets().rewards().requestGetSignDrawAward(sign().wheel().getDrawResult().value().pos);
    settle();
  }

  std::set<int> slotsThatWin() {
    std::set<int> slots;
    // Drawing claims nothing, so it can be repeated freely. With 5000 draws even a slot that wins
    // once in a hundred is missed with a chance of about e^-50, so the set can be compared
    // exactly.
    for (int i = 0; i < 5000; ++i) slots.insert(sign().wheel().getDrawResult().value().pos);
    return slots;
  }
};

TEST_F(SignTest, TheWheelGoesByCohortAndRegisterDay) {
  server.editAccount([](Account& account) { account.cohortTag = "d"; });
  login();
  // The login falls on register day 1, so this is day 3; the day after uses other weights.
  clock.advance(2 * kSecondsPerDay);
  EXPECT_THAT(slotsThatWin(), ElementsAre(6, 7, 8));
  clock.advance(kSecondsPerDay);
  EXPECT_THAT(slotsThatWin(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
  EXPECT_EQ(sign().wheel().getSignDrawConfigs().at(5).angle, 345);
}

TEST_F(SignTest, WithoutRedDiamondsTheirWeightsDrawTheOldWheelsDiamonds) {
  server.setOnlineRules(kRedDiamondsOff);
  login();
  clock.advance(3 * kSecondsPerDay);
  EXPECT_THAT(slotsThatWin(), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_EQ(sign().wheel().getDrawResult()->items.at(0).id, ItemId::kDiamond);
}

TEST_F(SignTest, TheStreakRunsInWindowsOfFiveAndEndsWithAMissedDay) {
  login();
  for (int day = 1; day <= 6; ++day) {
    // The window moves only when it is full: days 1 to 5 see it begin at 1, and day 6 sees it
    // begin at 6.
    EXPECT_EQ(sign().getSignInfo().gotStates.front().day, day <= 5 ? 1 : 6);
    EXPECT_EQ(sign().getSignState(day), SignState::kPending);
    signIn();
    EXPECT_TRUE(sign().boolTodayIsSignAction());
    restart(kSecondsPerDay);
    login();
    EXPECT_EQ(sign().getSignInfo().totalTimes, day);
  }
  // The last login of the loop was on day 7 without signing in, so one more day makes a gap. The
  // streak falls to 0, while the activity's count of sign-ins keeps its 6.
  clock.advance(kSecondsPerDay);
  EXPECT_EQ(sign().getSignInfo().totalTimes, 0);
  EXPECT_EQ(sign().activity().getSignCount(), 6);
}

TEST_F(SignTest, ASevenDayRewardIsReachedClaimedAndRemembered) {
  using enum SignActReward::Status;
  server.editAccount([](Account& account) { account.sign.count = 1; });
  login();
  EXPECT_EQ(sign().activity().getSignActRwDatas().at(0).status, kNotReached);
  // This one is today's sign-in, still open. After signing in, the count of 1 stands for the
  // reward that can be claimed.
  EXPECT_EQ(sign().getSignUnreadNum(), 1);
  signIn();
  const SignActReward first = sign().activity().getSignActRwDatas().at(0);
  EXPECT_EQ(first.status, kClaimable);

  const int64_t before = pets().wallet().getRedDiamond();
  // A refusal must leave the reward claimable, so that watching a second video can still bring it.
  server.fail("rcSignActivityReward", "refuse");
  watch(kAdPosSignAct, SignActAward{first.total});
  EXPECT_EQ(sign().getSignUnreadNum(), 1);
  watch(kAdPosSignAct, SignActAward{first.total});
  EXPECT_EQ(pets().wallet().getRedDiamond(), before + first.amount);
  EXPECT_EQ(sign().getSignUnreadNum(), 0);

  restart();
  login();
  EXPECT_EQ(sign().activity().getSignActRwDatas().at(0).status, kReceived);
}

TEST_F(SignTest, ACumulativeRewardIsPaidOnce) {
  server.setOnlineRules(kRedDiamondsOff);
  login();
  signIn();
  EXPECT_EQ(sign().getSignUnreadNum(), 1);
  const Heard answers(EVENT_RESPONSE_SIGN_AWARD);
  const double before = gold();
  const double reward = sign().getSignAward(1);

  // Refused at once and without a message, so the two answers heard below belong to the valid
  // calls.
  EXPECT_EQ(sign().requestGetSignAward(0, reward).message, "参数错误");
  sign().requestGetSignAward(1, reward);
  // Asked again straight away, with no settling in between, and still paid only once.
  sign().requestGetSignAward(1, reward);
  EXPECT_EQ(gold(), before + reward);
  EXPECT_EQ(answers.at(1).code, NetCode::SIGN_ROULETTE::AWARD_ALREADY);
  EXPECT_EQ(sign().getSignUnreadNum(), 0);
}

TEST_F(SignTest, TheRedPacketIsFilledStepByStepAndWithdrawnOnce) {
  server.editAccount([](Account& account) {
    account.cohortTag = "d";
    account.sign.count = 1;
    account.freeTask.amount = WumkManager::kTargetAmount - 1;
  });
  login();
  EXPECT_EQ(packet().getWumkRdUnreadNum(), 0);
  packet().requestFetchWumkListData200();
  settle();
  EXPECT_EQ(packet().getWumkRdUnreadNum(), 1);
  restart();
  login();
  // Counted without a new fetch, so the list was saved by the run before.
  EXPECT_EQ(packet().getWumkRdUnreadNum(), 1);

  const Heard awards(EVENT_RESPONSE_FETCH_WUMK_AWARD_200);
  packet().requestFetchWumkAward200(LadderGroup::kSignIns);
  settle();
  EXPECT_EQ(packet().getWumkRmbAmount(), WumkManager::kTargetAmount - 1 + awards.at(0).data.addAmount);
  // The claimed step gives way to step 2, which one sign-in does not reach, so nothing is left to
  // claim.
  EXPECT_EQ(packet().loadWumkRdConfi200().at(0)->lv, 2);
  EXPECT_EQ(packet().getWumkRdUnreadNum(), 0);

  // The first attempt is paid and sets the state, the second is refused with the one toast
  // expected below.
  for (int attempt = 0; attempt < 2; ++attempt) {
    packet().requestActivityBrelCashout200(kBrelAuthZFB);
    settle();
  }
  EXPECT_EQ(server.takeRequests().back().params["wd_type"], "20001");
  EXPECT_EQ(packet().getWumkRmbTxState(), 1);
  EXPECT_THAT(host.toasts, ElementsAre("提现失败(code=705)"));
}

TEST_F(SignTest, TheRedPacketFallsSilentWhenItsTimeIsUp) {
  login();
  const Heard fetches(EVENT_RESPONSE_FETCH_WUMK_INFO_200);
  server.fail("fetchFreeTaskData", "77");
  packet().requestFetchWumkListData200();
  settle();
  EXPECT_THAT(host.toasts, ElementsAre("拉取无门槛红包数据获取失败(code=77)"));

  clock.advance(packet().getLeftTimeOfActivity() + 1);
  packet().requestFetchWumkListData200();
  settle();
  EXPECT_EQ(packet().getLeftTimeOfActivity(), 0);
  // The only message is from the failed fetch; after the end a request is dropped without an
  // answer.
  EXPECT_EQ(fetches.size(), 1u);
}

}  // namespace
}  // namespace lumora
