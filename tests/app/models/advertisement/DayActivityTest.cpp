/*
 * Drives the day tasks of WumkManagerOne through a test server whose account the tests edit and
 * whose answers they can make fail. A test logs in, fetches the list or claims a task, settles so
 * that the answer arrives, and then compares task states, amounts, messages and toasts. Two things
 * decide a task's state: the register day, moved by advancing the clock, and the progress and
 * claims held on the server. Login alone brings no list, so a fetch has to come before states mean
 * anything.
 */
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/sign/SignManager.h"
#include "app/models/user/WumkManagerOne.h"
#include "app/utils/ZyTime.h"
#include "support/ModelTest.h"

namespace lumora {
namespace {

using devserver::Account;
using State = WumkManagerOne::TaskState;
using testing::ElementsAre;
using testing::IsEmpty;

/// Task ids of the packaged table: group 1 has one a day from day 1, and the invited friends' task is day 7's.
constexpr int kSignDay1 = 1, kSignDay2 = 2, kSignDay3 = 3, kFriendsDay7 = 21;

class DayActivityTest : public ModelTest {
 protected:
  WumkManagerOne& activity() { return gMgr->getManager<WumkManagerOne>(); }

  // The states keep the order of the ids, so a test can compare them by position.
  std::vector<State> states(std::initializer_list<int> ids) {
    std::vector<State> found;
    for (const int id : ids) found.push_back(activity().getWumkOneItemStateWith(id));
    return found;
  }

  void fetch() {
    activity().requestFetchWumkListData();
    settle();
  }

  void claim(LadderGroup group, int day) {
    activity().requestFetchWumkAwardAction(group, day);
    settle();
  }
};

TEST_F(DayActivityTest, TasksOpenByRegisterDayAndAreClaimedOnce) {
  server.editAccount([](Account& account) {
    account.sign.count = 3;
    // The claimed days are bits counted from day 1: 0b101 sets bits 0 and 2, which are days 1 and
    // 3 of group 1.
    account.dayTask = {.amount = 1000, .claimedDays = {{1, 0b101}}};
  });
  login();
  EXPECT_FALSE(activity().boolHaveWumkRdData());
  EXPECT_EQ(activity().getWumkRdUnreadNum(), 0);
  fetch();
  EXPECT_EQ(gMgr->getSignManager().activity().getSignCount(), 3);
  EXPECT_EQ(activity().getLastSelfRmb(), 1000);
  EXPECT_EQ(activity().getLastDay(), 7);
  // A task waits for its day whatever the progress, even one that the server counts as claimed.
  EXPECT_THAT(states({kSignDay1, kSignDay2, kSignDay3}), ElementsAre(State::kClaimed, State::kClosed, State::kClosed));

  // Two days on it is register day 3. Day 2 is now open and covered by the three sign-ins, and day
  // 3 shows the claim that its closed state hid before.
  clock.advance(2 * kSecondsPerDay);
  EXPECT_THAT(states({kSignDay2, kSignDay3}), ElementsAre(State::kClaimable, State::kClaimed));
  EXPECT_EQ(activity().getWumkRdUnreadNumWithDay(2), 1);
  EXPECT_EQ(activity().getWumkRdUnreadNumWithDay(1), 0);
  EXPECT_EQ(activity().getWumkRdUnreadNum(), 1);

  const Heard awards(EVENT_RESPONSE_FETCH_WUMK_AWARD);
  claim(LadderGroup::kSignIns, 2);
  EXPECT_EQ(activity().getLastSelfRmb(), 3000);
  EXPECT_THAT(states({kSignDay2}), ElementsAre(State::kClaimed));
  // The repeated claim is still answered, but with 0 added: the amount goes 1000, 3000, 3000.
  claim(LadderGroup::kSignIns, 2);
  EXPECT_EQ(activity().getLastSelfRmb(), 3000);
  ASSERT_EQ(awards.size(), 2);
  EXPECT_EQ(awards[0].data.addActAmount, 2000);
  EXPECT_EQ(awards[1].data.addActAmount, 0);

  // A group without an entry gets one; a friends' task whose level has no entry never opens.
  server.editAccount([](Account& account) { account.levelSeen = 10; });
  claim(LadderGroup::kPetLevel, 1);
  EXPECT_EQ(activity().getWumkRdData()->trlist.size(), 2);
  // Six days after registering it is day 7, so the day no longer holds the friends' task back and
  // only the missing entry does.
  clock.advance(4 * kSecondsPerDay);
  EXPECT_THAT(states({kFriendsDay7}), ElementsAre(State::kClosed));
  EXPECT_EQ(activity().getSelfFinishNumWith(LadderGroup::kFriends, 20), 0);
}

TEST_F(DayActivityTest, FailedAndEarlyAnswersKeepWhatIsKnown) {
  server.editAccount([](Account& account) { account.sign.count = 1; });
  login();
  const Heard infos(EVENT_RESPONSE_FETCH_WUMK_INFO);
  server.fail("fetchWdActivityData", "977");
  fetch();
  // A lost reply posts its message like a refusal does but raises no toast, which is why two
  // messages go with one toast.
  server.fail("fetchWdActivityData", "lose-reply");
  fetch();
  EXPECT_THAT(host.toasts, ElementsAre("拉取无门槛红包数据获取失败(code=977)"));
  EXPECT_FALSE(activity().boolHaveWumkRdData());
  ASSERT_EQ(infos.size(), 2);
  EXPECT_FALSE(infos[0].data.amount);

  // Claimed before anything was fetched: nothing to update, and the fetch brings it along.
  claim(LadderGroup::kSignIns, 1);
  EXPECT_FALSE(activity().boolHaveWumkRdData());
  fetch();
  EXPECT_EQ(infos.back().data.amount, 1000);
  EXPECT_THAT(states({kSignDay1}), ElementsAre(State::kClaimed));

  server.fail("fetchWdActivityData", "977");
  fetch();
  EXPECT_EQ(activity().getLastSelfRmb(), 1000);
  server.fail("rcWdActivityTaskReward", "977");
  // A refused claim leaves the bits alone: day_byte stays 1, which is day 1 only.
  claim(LadderGroup::kSignIns, 1);
  EXPECT_EQ(activity().getWumkRdData()->trlist.at(0).day_byte, 1);
}

TEST_F(DayActivityTest, WithdrawalsSetTheStateAndAlipayKeepsItsAccountOnlyWhenPaid) {
  login();
  fetch();
  activity().requestActivityWxCashout();
  settle();
  EXPECT_THAT(host.toasts, ElementsAre("微信提现失败(code=94)"));

  // The amount changes on the server after the fetch and is not fetched again, so the withdrawals
  // below go by the server's figure and not by the one the client holds.
  server.editAccount([](Account& account) { account.dayTask.amount = 2000; });
  server.fail("aliPayActivityWithdraw", "977");
  activity().requestActivityAliCashout("a@b.cn", "张三");
  settle();
  EXPECT_FALSE(pets().cashout().getAlipayData());
  EXPECT_EQ(activity().getWumkSelfTxState(), 0);

  const Heard answers(EVENT_RESPONSE_ALI_CASHOUT);
  activity().requestActivityAliCashout("a@b.cn", "张三");
  settle();
  EXPECT_EQ(pets().cashout().getAlipayData()->account, "a@b.cn");
  EXPECT_EQ(activity().getWumkSelfTxState(), 1);
  EXPECT_EQ(answers.at(0).code, NetCode::OK);

  // A second withdrawal is refused even by another way, and the refusal must not reset the state
  // that the first one set.
  activity().requestActivityBrelCashout(kBrelAuthWX);
  settle();
  EXPECT_EQ(host.toasts.back(), "提现失败(code=705)");
  EXPECT_EQ(activity().getWumkSelfTxState(), 1);
}

TEST_F(DayActivityTest, AnEndAheadFetchesAndCountsDown) {
  login();
  // Empties the record of login's requests, so that the checks below see only what setting an end
  // time causes.
  takeMethods();
  const int64_t now = ZyTime::GetCurrentTime();
  activity().setWumkActEndTime(now - 1);
  settle();
  EXPECT_THAT(takeMethods(), IsEmpty());
  activity().setWumkActEndTime(now + 100);
  // The end time alone gives no countdown; the time left stays 0 until the fetch is answered.
  EXPECT_EQ(activity().getLeftTimeOfActivity(), 0);
  settle();
  EXPECT_THAT(takeMethods(), ElementsAre("fetchWdActivityData"));
  EXPECT_EQ(activity().getLeftTimeOfActivity(), 100);
  // This is 100 seconds past the end: the time left stops at 0 instead of going negative, while
  // the end time itself is kept.
  clock.advance(200);
  EXPECT_EQ(activity().getLeftTimeOfActivity(), 0);
  EXPECT_EQ(activity().getEndTimeOfActivity(), now + 100);
}

}  // namespace
}  // namespace lumora
