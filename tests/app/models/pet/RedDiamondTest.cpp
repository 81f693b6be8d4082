#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdTasks.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/PetTest.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/farm/SkyDrop.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/reddiamond/SeatBoxes.h"
#include "app/models/pet/save/SaveKeys.h"
#include "app/models/pet/social/Invitations.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/sign/SignManager.h"
#include "app/models/user/UserManager.h"
#include "app/models/user/WumkManager.h"
#include "app/models/user/WumkManagerOne.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/ZyTime.h"
#include "devserver/Account.h"
#include "devserver/Seed.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RedDiamondTest : public PetTest {
 protected:
  using PetTest::PetTest;

  /// A claim as a retry settles it: how it is sent, what shows it done, and the record that the game asks at once,
  /// lost in these tests so that a retry must settle the claim.
  struct RetriedClaim {
    std::string_view method;
    std::function<void()> send;
    std::function<bool()> done;
    std::string_view record;
  };

  /// An account on which the claims of the red diamonds, the sign-ins and both activities can be paid.
  void fillTheActivities() {
    server.editAccount([](devserver::Account& account) {
      account.redDiamond = 20000;
      account.sign.count = 30;
      account.freeTask.amount = 20000;
      account.dayTask.amount = 2000;
    });
  }

  /// An account whose cash-out tiers are open to it: red diamonds, the videos and the level that they ask.
  static void openTheCashouts(devserver::Account& account) {
    account.redDiamond = 60'000;
    account.videos = 5;
    account.levelSeen = 12;
  }

  /// Sends a claim in doubt again: the server says that it was done already, the game says so, and nothing more is
  /// paid.
  void expectTheRetryToFindItPaid(std::string_view method, const std::function<void()>& send,
                                  const std::function<bool()>& done) {
    const int64_t paid = server.account().redDiamond;
    host.toasts.clear();
    server.takeRequests();
    send();
    settle();
    EXPECT_TRUE(done());
    EXPECT_THAT(host.toasts, ElementsAre("上次联网请求成功了！"));
    EXPECT_EQ(std::ranges::count(server.takeRequests(), method, &devserver::RecordedCall::method), 1);
    EXPECT_EQ(server.account().redDiamond, paid);
    EXPECT_EQ(wallet().getRedDiamond(), paid);
    EXPECT_FALSE(pets().doubts().idInDoubt(method));
  }
};

TEST_F(RedDiamondTest, MergeRewardsAreDampedAndEndFarBelowTheTop) {
  const auto draws = [&](int level, int claimed) {
    roster().setMergeRdCount(level, claimed);
    std::set<int64_t> amounts;
    for (int merge = 0; merge < 500; ++merge) amounts.insert(pets().rewards().getMergeRDReward(level).value_or(0));
    return amounts;
  };
  EXPECT_THAT(draws(2, 0), ElementsAre(1, 2));
  seat({16});
  EXPECT_THAT(draws(5, 0), ElementsAre(0));
  EXPECT_THAT(draws(6, 49), ElementsAre(2, 3, 4, 5, 6));
  EXPECT_THAT(draws(6, 50), ElementsAre(1, 2, 3));
  EXPECT_THAT(draws(6, 100), ElementsAre(1));
  EXPECT_THAT(draws(6, 9999), ElementsAre(0));
}

TEST_F(RedDiamondTest, TheMergeCountNeverFallsBehindTheServers) {
  roster().setPetGotFlag(seat({6})[0]);
  for (const auto& [reply, count] : {std::pair{R"({"count": 7})", 7}, {R"({"count": 2})", 8}}) {
    answerWith(reply);
    pets().rewards().requestRecvMergePetReward(6, 3);
    settle();
    pets().initData(true);
    EXPECT_EQ(roster().getMergeRdCount(6), count);
  }
}

TEST_F(RedDiamondTest, ANewLevelsPacketIsTheServersAmountTimesTheMultiple) {
  Heard claimed(EVENT_RESPONSE_RECV_MERGE_PET_RW);
  for (const int code : {200, 500}) {
    answerWith(R"({"rDiamond": 1234, "cfg": {"baseRd": 200}})", code);
    pets().rewards().requestRecvMergePetRw(6, 5, true);
    settle();
  }
  EXPECT_THAT(claimed.at(0).data.items, ElementsAre(redDiamonds(1000)));
  EXPECT_THAT(claimed.at(1).data.items, ElementsAre(redDiamonds(0)));
  EXPECT_EQ(wallet().getRmb(), 0.12);
}

TEST_F(RedDiamondTest, AUsedUpActivityShowsAgainAfterTwoHours) {
  const int64_t now = ZyTime::GetCurrentTime();
  for (const auto [rested, left, count] : {std::array{7201, 1, 1}, {7200, 1, 0}, {7201, 0, 0}}) {
    pets().activities().setRdBoxData(TimedActivity{.endTp = now + left, .rcEndTp = now - rested});
    EXPECT_EQ(pets().activities().getRdBoxData()->count, count);
  }
}

TEST_F(RedDiamondTest, TheDrawsPrizeIsNamedByItsSortedPlace) {
  Heard won(EVENT_RESPONSE_REC_RD_DRAW_RW);
  answerWith(R"({"rds": [500, 100, 800, 200], "index": 0, "addRd": 500})");
  pets().activities().requestGetRdDrawData();
  settle();
  pets().activities().requestRecRdDrawRw();
  settle();
  EXPECT_THAT(pets().activities().getRdDrawData()->rdsSort, ElementsAre(100, 200, 500, 800));
  EXPECT_EQ(won.at(0).data.index, 3);
  EXPECT_THAT(won[0].data.items, ElementsAre(redDiamonds(500)));
}

TEST_F(RedDiamondTest, TheBoxAndTheDrawTellEachRefusalAndAnnounceNoPrize) {
  Heard boxes(EVENT_RESPONSE_REC_RD_BOX_RW);
  Heard draws(EVENT_RESPONSE_REC_RD_DRAW_RW);
  const struct {
    int code;
    std::string box;
    std::string draw;
  } cases[] = {{920, "红钻宝箱过期", "网络处理异常，请稍后再试"},
               {921, "网络处理异常，请稍后再试", "红钻抽奖过期"},
               {922, "当前暂无宝箱可领取", "当前暂无宝箱可领取"},
               {923, "冷却时间未到", "冷却时间未到"},
               {13, "网络处理异常，请稍后再试", "网络处理异常，请稍后再试"}};
  for (const auto& [code, box, draw] : cases) {
    SCOPED_TRACE(code);
    host.toasts.clear();
    answerWith(R"({"addRd": 500, "index": 0})", code);
    pets().activities().requestRecRdBoxRw();
    settle();
    pets().activities().requestRecRdDrawRw();
    settle();
    EXPECT_THAT(host.toasts, ElementsAre(box, draw));
    EXPECT_EQ(boxes.at(0).code, code);
    EXPECT_THAT(boxes[0].data.items, IsEmpty());
    EXPECT_EQ(draws.at(0).code, code);
    EXPECT_THAT(draws[0].data.items, IsEmpty());
    EXPECT_EQ(draws[0].data.index, 0);
    EXPECT_EQ(wallet().getRedDiamond(), 0);
    boxes.clear();
    draws.clear();
  }
}

// The server's plain refusals of claims that were not in doubt, each with its own text.
TEST_F(RedDiamondTest, EachClaimsRefusalIsToldInItsOwnWords) {
  const PetList boxes = seat({30, 30, 30});
  pets().boxes().makeBox(*boxes[0], 0, BoxSyncFlag::kAccepted);
  pets().boxes().makeBox(*boxes[1], 2, BoxSyncFlag::kAccepted);
  for (int step = 0; step < 2; ++step) gMgr->getAdManager().tasks().taskProgressUp(TaskId::kFrogRw);
  const struct {
    const char* claim;
    int code;
    std::function<void()> send;
    const char* text;
  } cases[] = {
      {"newcomer", 709, [&] { pets().rewards().requestRegisterRw(); }, "新人专属红包已经领取过"},
      {"doubling", 601, [&] { pets().rewards().requestSignAdAward(1, 1); }, "今天已经领取过签到奖励"},
      {"doubling", 13, [&] { pets().rewards().requestSignAdAward(1, 1); }, "网络处理异常，无法领取奖励"},
      {"day task", 801, [&] { pets().rewards().requestRecvTaskRw(TaskId::kFrogRw, TaskType::kDaily); },
       "今日任务奖励已经领取"},
      {"fund", 301, [&] { pets().activities().requestHongzuanInvest(); }, "不能重复购买红钻基金"},
      {"fund", 303, [&] { pets().activities().requestHongzuanInvest(); }, "不能重复领取红钻投资奖励"},
      {"sky-drop box", 94, [&] { pets().boxes().requestRecRdDpBoxRw(*boxes[0]); }, "天降宝箱数据异常，请重启游戏"},
      {"refine box", 94, [&] { pets().boxes().requestRecRdLhBoxRw(*boxes[1]); }, "炼化宝箱数据异常，请重启游戏"},
  };
  for (const auto& [claim, code, send, text] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", claim, code));
    host.toasts.clear();
    answerWith("{}", code);
    send();
    settle();
    EXPECT_THAT(host.toasts, ElementsAre(text));
  }
  EXPECT_EQ(wallet().getRedDiamond(), 0);
  EXPECT_THAT(pets().doubts().inDoubtOf("rcDwnBox"), IsEmpty());
  // Refused as the server's day's claim already taken, the task is marked so.
  const std::vector<TaskData> tasks = gMgr->getAdManager().tasks().getTaskDatas();
  EXPECT_EQ(std::ranges::find(tasks, TaskId::kFrogRw, &TaskData::id)->status, TaskStatus::kReceived);
  // Both boxes are refused for good; sky-drops stop with the first.
  EXPECT_EQ(boxes[0]->boxFlag(), BoxSyncFlag::kRefused);
  EXPECT_EQ(boxes[1]->boxFlag(), BoxSyncFlag::kRefused);
  for (int drop = 0; drop < 100; ++drop) ASSERT_FALSE(pets().skyDrop().isTriggerBox());
}

TEST_F(RedDiamondTest, TheFundPaysEachLoginDayOnce) {
  Activities& activities = pets().activities();
  activities.setHongzuanInvestData({.buyed = 1, .loginTl = 5, .recvIds = {1}});
  EXPECT_EQ(activities.getHongzuanInvestUnread(), 4);
  Heard paid(EVENT_RESPONSE_GET_HONGZUAN_BONUS);
  answerWith("{}");
  activities.requestGetHongzuanbonus(5);
  settle();
  EXPECT_THAT(paid.at(0).data.items, ElementsAre(redDiamonds(180)));
  EXPECT_EQ(activities.getHongzuanInvestUnread(), 3);
  activities.requestHongzuanInvest();
  settle();
  EXPECT_EQ(activities.getInvestConfigs()[0].status, FundStatus::kDue);
  EXPECT_EQ(activities.getInvestConfigs()[4].status, FundStatus::kNotDue);
}

TEST_F(RedDiamondTest, TwoTopPetsBecomeABoxThatOpensOnceAccepted) {
  const PetList pet = seat({100, 100, 100});
  const PetPtr box = roster().merge(pet[0], pet[1]).pet;
  ASSERT_TRUE(box->isBox());
  EXPECT_TRUE(box->luckWord);
  EXPECT_EQ(box->boxFlag(), BoxSyncFlag::kReporting);
  settle();
  EXPECT_EQ(box->boxFlag(), BoxSyncFlag::kAccepted);
  EXPECT_EQ(save().getValueForKey(petkey::kMergeMaxPet), 1);

  Heard opened(EVENT_RESPONSE_REC_RD_LH_BOX_RW);
  pets().boxes().requestRecRdLhBoxRw(*box);
  settle();
  EXPECT_THAT(roster().records(), ElementsAre(pet[2]));
  EXPECT_EQ(opened.at(0).data.seatId, 2);
  EXPECT_GT(wallet().getRedDiamond(), 0);
  EXPECT_THAT(opened[0].data.items, ElementsAre(redDiamonds(wallet().getRedDiamond())));
}

TEST_F(RedDiamondTest, TheReportOfASkyDropBoxSetsItsFlag) {
  const PetPtr box = seat({30})[0];
  for (const auto [code, flag] : {std::array{200, 2}, {300, 0}, {500, -500}, {941, -1}, {940, -1}}) {
    pets().boxes().makeBox(*box, 0, BoxSyncFlag::kUnreported);
    answerWith(R"({"tl": 25})", code);
    pets().boxes().requestGotRdDpBox(*box);
    settle();
    EXPECT_EQ(box->blood, flag) << code;
  }
  EXPECT_THAT(host.toasts, ElementsAre("网络处理异常，请稍后再试(500)", "天降宝箱当前存在超过最大限制",
                                       "天降宝箱次数超过区间等级累计数"));
  EXPECT_EQ(save().getValueForKey(petkey::kDPedBoxCount), 25);
  for (int drop = 0; drop < 100; ++drop) ASSERT_FALSE(pets().skyDrop().isTriggerBox());
}

// Its dialog tells the player to restart and sync with the server: a box whose report met a code is reported again
// after a restart, instead of standing on its seat for good, while a refused one is gone.
TEST_F(RedDiamondTest, ABoxWhoseReportMetACodeIsReportedAgainAfterARestart) {
  const PetList boxes = seat({30, 30});
  for (const auto& [box, code] : {std::pair{boxes[0], 500}, {boxes[1], 940}}) {
    pets().boxes().makeBox(*box, 0, BoxSyncFlag::kUnreported);
    answerWith("{}", code);
    pets().boxes().requestGotRdDpBox(*box);
    settle();
  }
  ASSERT_EQ(boxes[0]->blood, -500);
  ASSERT_EQ(boxes[1]->boxFlag(), BoxSyncFlag::kRefused);
  const PetId unreported = boxes[0]->id;
  const PetId refused = boxes[1]->id;

  quitAndReturn(0);
  const PetPtr box = roster().getPetDataById(unreported);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->boxFlag(), BoxSyncFlag::kUnreported);
  EXPECT_FALSE(roster().getPetDataById(refused));
  answerWith("{}");
  pets().boxes().requestGotRdDpBox(*box);
  settle();
  EXPECT_EQ(box->boxFlag(), BoxSyncFlag::kAccepted);
}

TEST_F(RedDiamondTest, TheOneTimeTierIsNotFrozenByASecondLogin) {
  Cashout& cashout = pets().cashout();
  cashout.findTier(99)->rd = 4200;
  pets().tables().setRdCfgTag("a");
  EXPECT_FALSE(cashout.findTier(99)->fixed);
  EXPECT_EQ(cashout.findTier(99)->rd, 0);
  pets().tables().setRdCfgTag("b");
  EXPECT_TRUE(cashout.findTier(99)->fixed);
  EXPECT_EQ(cashout.findTier(99)->rd, 3000);
}

TEST_F(RedDiamondTest, TierOptionsReplaceOnlyTheLimitsOfTheTiersThatTheyName) {
  Cashout& cashout = pets().cashout();
  for (const char* data : {R"({"opts": [{"id": 1, "endTp": 9, "level": 4}, {"id": 2, "adTl": 5}, {"id": 77}]})",
                           R"({"opts": [{"id": 2, "endTp": 8}]})"}) {
    cashout.setRedPacketData(fromJsonOr<RedPacketData>(json(data)));
  }
  EXPECT_EQ(cashout.findTier(1)->coolEndTime, 0);
  EXPECT_EQ(cashout.findTier(1)->level, 4);
  EXPECT_EQ(cashout.findTier(2)->coolEndTime, 8);
  EXPECT_EQ(cashout.findTier(2)->adTl, std::nullopt);
}

TEST_F(RedDiamondTest, TheCoinTaskEndsToTheSecond) {
  pets().cashout().setLjbData(LjbData{.dtHour = 48});
  const int64_t end = *gMgr->getLoginManager().getRegisterTime() + 48 * kSecondsPerHour;
  clock.advance(static_cast<double>(end - 1 - ZyTime::GetCurrentTime()));
  EXPECT_TRUE(pets().cashout().isNeedShowLjb());
  clock.advance(1);
  EXPECT_FALSE(pets().cashout().isNeedShowLjb());
}

TEST_F(RedDiamondTest, TheLotusKeepsItsHoursUntilTheyArePaid) {
  EXPECT_EQ(pets().flags().getHenuaRwHour(), 1);
  seat({51});
  EXPECT_EQ(pets().flags().getHenuaRwHour(), 1);
  pets().flags().setHenuaRwHour(0);
  EXPECT_THAT(pets().flags().getHenuaRwHour(), testing::AnyOf(3, 5, 8));
}

TEST_F(RedDiamondTest, AfterTheTutorialOnlyAnAttestedAdultPlaysUnchecked) {
  const char* rules = "{attests={{channel={-1}, level=2}}, timeLimit={5400,5400}}";
  gParamsManager->setOnlineParams(Json::Object{{"onlineParams", rules}}, {}, "广东省深圳市");
  host.playTime = 5401;
  pets().flags().checkPlayTimeLimit();
  gMgr->getGuideManager().setAllGuideComplete();
  for (const char* card : {"", "110101201501010000", "110101199001010000"}) {
    pets().flags().setPlayerIDCard(card);
    pets().flags().checkPlayTimeLimit();
  }
  EXPECT_THAT(ui.attestPages, ElementsAre(AttestPage::kIntroduction, AttestPage::kPlayTimeUsedUp));
}

TEST_F(RedDiamondTest, AgeGoesByTheYearAlone) {
  // The clock stands in January 2027.
  for (const auto& [card, grownUp] :
       {std::pair{"110101200912310000", true}, {"110101201001010000", false}, {"2010", true}}) {
    pets().flags().setPlayerIDCard(card);
    EXPECT_EQ(pets().flags().isPlayerGrownUp(), grownUp) << card;
  }
  EXPECT_EQ(pets().flags().getPlayerIDCard(), std::nullopt);
}

// A claim whose reply is lost is settled by its retry, where the server's "done already" counts as paid, or by the
// server's record where there is one.
TEST_F(RedDiamondTest, AClaimWhoseReplyIsLostIsSettledByItsRetry) {
  fillTheActivities();
  pets().cashout().requestRedPacketPullData();
  settle();
  auto& freeTasks = gMgr->getManager<WumkManager>();
  auto& dayTasks = gMgr->getManager<WumkManagerOne>();
  struct Claim {
    std::string_view method;
    std::function<void()> send;
    std::function<bool()> done;
    bool byRecord = false;
  };
  const Claim claims[] = {
      {"signIn2", [&] { pets().rewards().requestGetSignDrawAward(1); },
       [] { return getTodayValue(petkey::kTodayDrawed); }},
      {"acceptInvite", [&] { pets().invitations().requestSetParentCode(std::string(devserver::kNeighbourInviteCode)); },
       [&] { return pets().invitations().getInviteInfoData()->parentPid != 0; }, true},
      {"brlWithdraw", [&] { pets().cashout().requestBrelCashout(kOneTimeCashoutId, kBrelAuthWX); },
       [&] { return pets().cashout().getRedPacketData()->onceOpt == 1; }},
      {"realNameAuth", [&] { pets().flags().requestAttest("我", "110101199001011234"); },
       [&] { return pets().flags().getPlayerIDCard().has_value(); }},
      {"buyFund", [&] { pets().activities().requestHongzuanInvest(); },
       [&] { return pets().activities().getHongzuanInvestData().buyed == 1; }},
      {"chessThrowDice", [&] { pets().activities().requestRichPointData(1, BoardMove::kByThrow); },
       [&] { return wallet().getRedDiamond() == server.account().redDiamond; }, true},
      // The activities' own amounts are settled by their records.
      {"rcFreeTaskReward", [&] { freeTasks.requestFetchWumkAward200(LadderGroup::kSignIns); },
       [&] { return freeTasks.getWumkSecondRdLevelWith(LadderGroup::kSignIns) == 1; }, true},
      {"brlFreeTaskWithdraw", [&] { freeTasks.requestActivityBrelCashout200(kBrelAuthWX); },
       [&] { return freeTasks.getWumkRmbTxState() == 1; }, true},
      {"rcWdActivityTaskReward", [&] { dayTasks.requestFetchWumkAwardAction(LadderGroup::kSignIns, 1); },
       [&] { return dayTasks.getWumkOneItemStateWith(1) == WumkManagerOne::kClaimed; }, true},
      {"brlActivityWithdraw", [&] { dayTasks.requestActivityBrelCashout(kBrelAuthWX); },
       [&] { return dayTasks.getWumkSelfTxState() == 1; }, true},
  };
  for (const auto& [method, send, done, byRecord] : claims) {
    SCOPED_TRACE(method);
    server.fail(method, "lose-reply");
    send();
    advance(25);
    const int64_t paid = server.account().redDiamond;
    const int64_t diamonds = server.account().diamond;
    EXPECT_EQ(wallet().getRedDiamond(), paid);
    EXPECT_EQ(done(), byRecord);
    EXPECT_EQ(pets().doubts().idInDoubt(method).has_value(), !byRecord);
    if (byRecord) continue;

    expectTheRetryToFindItPaid(method, send, done);
    EXPECT_EQ(server.account().diamond, diamonds);
    EXPECT_EQ(wallet().getDiamond(), diamonds);

    // Once settled, the same answer is the plain refusal again.
    host.toasts.clear();
    send();
    settle();
    EXPECT_THAT(host.toasts, testing::Not(testing::Contains("上次联网请求成功了！")));
  }
}

// A record asked before a claim went was read before the server had the claim: coming after the claim's lost reply,
// it shows the claim not made, which says nothing of the send. The claim stays in doubt, and a record asked since
// settles it as paid once.
TEST_F(RedDiamondTest, ARecordAskedBeforeAClaimWentLeavesItInDoubt) {
  fillTheActivities();
  auto& freeTasks = gMgr->getManager<WumkManager>();
  auto& dayTasks = gMgr->getManager<WumkManagerOne>();
  struct Claim {
    std::string_view method;
    std::string_view record;
    std::function<void()> ask;
    std::function<void()> send;
    std::function<bool()> done;
    /// Whether the lost reply asks the record at once; that one is lost too, so that the early one comes last.
    bool asksRecord = true;
    /// Whether the player is told that the earlier send went through, where the record does not show it by itself.
    bool told = true;
  };
  const Claim claims[] = {
      {"rcFreeTaskReward", "fetchFreeTaskData", [&] { freeTasks.requestFetchWumkListData200(); },
       [&] { freeTasks.requestFetchWumkAward200(LadderGroup::kSignIns); },
       [&] { return freeTasks.getWumkSecondRdLevelWith(LadderGroup::kSignIns) == 1; }},
      {"brlFreeTaskWithdraw", "fetchFreeTaskData", [&] { freeTasks.requestFetchWumkListData200(); },
       [&] { freeTasks.requestActivityBrelCashout200(kBrelAuthWX); },
       [&] { return freeTasks.getWumkRmbTxState() == 1; }},
      {"rcWdActivityTaskReward", "fetchWdActivityData", [&] { dayTasks.requestFetchWumkListData(); },
       [&] { dayTasks.requestFetchWumkAwardAction(LadderGroup::kSignIns, 1); },
       [&] { return dayTasks.getWumkOneItemStateWith(1) == WumkManagerOne::kClaimed; }, true, false},
      {"brlActivityWithdraw", "fetchWdActivityData", [&] { dayTasks.requestFetchWumkListData(); },
       [&] { dayTasks.requestActivityBrelCashout(kBrelAuthWX); }, [&] { return dayTasks.getWumkSelfTxState() == 1; }},
      {"buyFund", "pullData", [&] { pets().activities().requestHongzuanInvestData(); },
       [&] { pets().activities().requestHongzuanInvest(); },
       [&] { return pets().activities().getHongzuanInvestData().buyed == 1; }, false},
      {"realNameAuth", "pullData", [&] { pets().sync().requestPullData(); },
       [&] { pets().flags().requestAttest("我", "110101199001011234"); },
       [&] { return pets().flags().getPlayerIDCard().has_value(); }, false},
  };
  for (const auto& [method, record, ask, send, done, asksRecord, told] : claims) {
    SCOPED_TRACE(method);
    server.fail(record, "delay=5");
    ask();
    server.fail(method, "lose-reply");
    if (asksRecord) server.fail(record, "lose-reply");
    server.takeRequests();
    send();
    advance(10);
    EXPECT_TRUE(pets().doubts().idInDoubt(method));

    const int64_t paid = server.account().redDiamond;
    host.toasts.clear();
    ask();
    settle();
    EXPECT_TRUE(done());
    EXPECT_FALSE(pets().doubts().idInDoubt(method));
    EXPECT_EQ(std::ranges::count(host.toasts, "上次联网请求成功了！"), told ? 1 : 0);
    EXPECT_EQ(std::ranges::count(server.takeRequests(), method, &devserver::RecordedCall::method), 1);
    EXPECT_EQ(server.account().redDiamond, paid);
  }
}

// A claim in doubt that only the start's record ends, the game killed as it went: the next start's record is answered
// 500 and then lost, and is asked again, less and less often, until it comes. Each claim is settled once without going
// again, nothing more is asked once the record has come, and the mails listed meanwhile stay listed.
TEST_F(RedDiamondTest, AStartsRecordThatFailsIsAskedUntilItSettlesTheClaimsThatWaitForIt) {
  fillTheActivities();
  struct Claim {
    std::string_view method;
    std::function<void()> send;
    std::function<bool()> done;
  };
  const Claim claims[] = {
      {"signIn2", [&] { pets().rewards().requestGetSignDrawAward(2); },
       [] { return getTodayValue(petkey::kTodayDrawed); }},
      {"realNameAuth", [&] { pets().flags().requestAttest("我", "110101199001011234"); },
       [&] { return pets().flags().getPlayerIDCard().has_value(); }},
      {"buyFund", [&] { pets().activities().requestHongzuanInvest(); },
       [&] { return pets().activities().getHongzuanInvestData().buyed == 1; }},
      // Its first day, due once the fund is bought.
      {"recvFundItem", [&] { pets().activities().requestGetHongzuanbonus(1); },
       [&] { return pets().activities().getInvestConfigs().front().status == FundStatus::kPaid; }},
      // The box and the wheel hold no record of their own after a start whose record failed.
      {"rcRdBox", [&] { pets().activities().requestRecRdBoxRw(); },
       [&] { return pets().activities().getRdBoxData().has_value(); }},
      {"rcRdDraw", [&] { pets().activities().requestRecRdDrawRw(); },
       [&] { return pets().activities().getRdDrawData().has_value(); }},
  };
  for (const auto& [method, send, done] : claims) {
    SCOPED_TRACE(method);
    server.takeRequests();
    send();
    kill();
    ASSERT_TRUE(pets().doubts().idInDoubt(method)) << "not in doubt after the kill";
    server.fail("pullData", "500");
    server.fail("pullData", "lose-reply");
    login();
    ASSERT_TRUE(pets().doubts().idInDoubt(method));
    const auto mails = pets().mailbox().getMailDatas();
    ASSERT_TRUE(mails);

    advance(3 * kLongestAskAgainDelay);
    EXPECT_FALSE(pets().doubts().idInDoubt(method));
    EXPECT_TRUE(done());
    const auto calls = server.takeRequests();
    EXPECT_EQ(std::ranges::count(calls, method, &devserver::RecordedCall::method), 1) << "sent again";
    EXPECT_GE(std::ranges::count(calls, "pullData", &devserver::RecordedCall::method), 3);
    ASSERT_TRUE(pets().mailbox().getMailDatas()) << "the list emptied by a pull asked again";
    for (const MailData& mail : *mails) EXPECT_TRUE(pets().mailbox().findMail(mail)) << mail.title;
    advance(2 * kLongestAskAgainDelay);
    EXPECT_EQ(std::ranges::count(server.takeRequests(), "pullData", &devserver::RecordedCall::method), 0);
  }
}

// The invitations' record is asked once at a time. One asked as the dialog opened, still on its way when the
// invitation's reply is lost, was read before the server had the invitation: the record that the lost reply wants
// is asked once it is back, and names the inviter without a retry.
TEST_F(RedDiamondTest, AnInvitationLostWhileItsRecordIsOnItsWayIsSettledByTheRecordAskedAfter) {
  server.fail("getInviteData", "delay=5");
  pets().invitations().requestGetInviteData();
  server.fail("acceptInvite", "lose-reply");
  server.takeRequests();
  pets().invitations().requestSetParentCode(std::string(devserver::kNeighbourInviteCode));
  advance(10);
  ASSERT_TRUE(pets().invitations().getInviteInfoData());
  EXPECT_NE(pets().invitations().getInviteInfoData()->parentPid, 0);
  EXPECT_FALSE(pets().invitations().isInvitationInDoubt());
  EXPECT_EQ(std::ranges::count(server.takeRequests(), "acceptInvite", &devserver::RecordedCall::method), 1);
}

// A record asked before a claim was answered had not counted the claim: coming after the answer, it leaves what the
// answer changed as the answer left it, so that the claim is not offered again.
TEST_F(RedDiamondTest, ARecordAskedBeforeAClaimWasAnsweredLeavesWhatTheAnswerChanged) {
  fillTheActivities();
  server.editAccount(openTheCashouts);
  Activities& activities = pets().activities();
  auto& dayTasks = gMgr->getManager<WumkManagerOne>();
  auto& freeTasks = gMgr->getManager<WumkManager>();
  activities.requestGetRdBoxData();
  activities.requestGetRdDrawData();
  dayTasks.requestFetchWumkListData();
  freeTasks.requestFetchWumkListData200();
  pets().cashout().requestRedPacketPullData();
  SignActivity& signActivity = gMgr->getSignManager().activity();
  signActivity.requestContinuousSignData();
  // A friend invited, whose level earns the first achievement.
  server.editAccount([](devserver::Account& account) {
    account = {.pid = account.pid + 1,
               .uuid = "好友",
               .udid = "好友",
               .name = "好友",
               .levelSeen = 10,
               .invitation = {.code = "好友", .parentPid = account.pid}};
  });
  Invitations& invitations = pets().invitations();
  invitations.requestGetInviteData();
  settle();
  const auto timed = [](const std::optional<TimedActivity>& activity) {
    return std::vector<int64_t>{activity->count, activity->rcEndTp};
  };
  struct Claim {
    std::string_view name;
    std::string_view record;
    std::function<void()> ask;
    std::function<void()> claim;
    /// What the claim's answer changes.
    std::function<std::vector<int64_t>()> state;
  };
  const Claim claims[] = {
      {"box", "getRdBoxData", [&] { activities.requestGetRdBoxData(); }, [&] { activities.requestRecRdBoxRw(); },
       [&] { return timed(activities.getRdBoxData()); }},
      {"draw", "getRdDrawData", [&] { activities.requestGetRdDrawData(); }, [&] { activities.requestRecRdDrawRw(); },
       [&] { return timed(activities.getRdDrawData()); }},
      {"fund", "pullData", [&] { activities.requestHongzuanInvestData(); }, [&] { activities.requestHongzuanInvest(); },
       [&] {
         return std::vector<int64_t>{activities.getHongzuanInvestData().buyed, activities.getHongzuanInvestUnread()};
       }},
      {"day", "fetchWdActivityData", [&] { dayTasks.requestFetchWumkListData(); },
       [&] { dayTasks.requestFetchWumkAwardAction(LadderGroup::kSignIns, 1); },
       [&] {
         return std::vector<int64_t>{dayTasks.getWumkOneItemStateWith(1), dayTasks.getLastSelfRmb()};
       }},
      {"day withdrawal", "fetchWdActivityData", [&] { dayTasks.requestFetchWumkListData(); },
       [&] { dayTasks.requestActivityBrelCashout(kBrelAuthWX); },
       [&] { return std::vector<int64_t>{dayTasks.getWumkSelfTxState()}; }},
      {"step", "fetchFreeTaskData", [&] { freeTasks.requestFetchWumkListData200(); },
       [&] { freeTasks.requestFetchWumkAward200(LadderGroup::kSignIns); },
       [&] {
         return std::vector<int64_t>{freeTasks.getWumkSecondRdLevelWith(LadderGroup::kSignIns),
                                     freeTasks.getWumkRmbAmount().value_or(0)};
       }},
      {"free withdrawal", "fetchFreeTaskData", [&] { freeTasks.requestFetchWumkListData200(); },
       [&] { freeTasks.requestActivityBrelCashout200(kBrelAuthWX); },
       [&] { return std::vector<int64_t>{freeTasks.getWumkRmbTxState()}; }},
      {"one-time cash-out", "redPacketPullData", [&] { pets().cashout().requestRedPacketPullData(); },
       [&] { pets().cashout().requestBrelCashout(kOneTimeCashoutId, kBrelAuthWX); },
       [&] { return std::vector<int64_t>{pets().cashout().getRedPacketData()->onceOpt.value_or(0)}; }},
      {"sign activity", "fetchSignActivityData", [&] { signActivity.requestContinuousSignData(); },
       [&] { signActivity.requestRecSignActReward(2); },
       [&] { return std::vector<int64_t>{signActivity.boolGetRwWithDay(2)}; }},
      {"invitation achievement", "getInviteData", [&] { invitations.requestGetInviteData(); },
       [&] { invitations.requestRecInviteAchieve(1, 5); },
       [&] { return std::vector<int64_t>{static_cast<int64_t>(invitations.getInviteAchieveDatas()->front().status)}; }},
  };
  for (const auto& [name, record, ask, claim, state] : claims) {
    SCOPED_TRACE(name);
    const std::vector<int64_t> before = state();
    server.fail(record, "delay=5");
    ask();
    claim();
    advance(1);
    const std::vector<int64_t> answered = state();
    ASSERT_NE(answered, before);
    advance(10);
    EXPECT_EQ(state(), answered);
  }
}

// What a claim found paid without its reply paid is told by records asked since: the free task's step by the ladder
// asked after its reply was lost, the box's prize by the balances asked after its record showed it paid. Those asked
// before come first here, and tell nothing.
TEST_F(RedDiamondTest, WhatAClaimInDoubtPaidIsToldByRecordsAskedSince) {
  server.editAccount([](devserver::Account& account) {
    account.sign.count = 30;
    account.freeTask.amount = 20000;
  });
  auto& freeTasks = gMgr->getManager<WumkManager>();
  freeTasks.requestFetchWumkListData200();
  pets().activities().requestGetRdBoxData();
  settle();

  const Heard steps(EVENT_RESPONSE_FETCH_WUMK_AWARD_200);
  server.fail("fetchFreeTaskData", "delay=5");
  freeTasks.requestFetchWumkListData200();
  server.fail("rcFreeTaskReward", "lose-reply");
  server.fail("fetchFreeTaskData", "delay=8");
  const int64_t amount = server.account().freeTask.amount;
  freeTasks.requestFetchWumkAward200(LadderGroup::kSignIns);
  advance(10);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].code, NetCode::OK);
  EXPECT_EQ(steps[0].data.addAmount, server.account().freeTask.amount - amount);
  EXPECT_GT(steps[0].data.addAmount, 0);

  // The box is claimed on the farm, whose dialog waits for the prize.
  pets().production().setEnterHomeTime(ZyTime::GetCurrentTime());
  const Heard prizes(EVENT_RESPONSE_REC_RD_BOX_RW);
  server.fail("getDiamond", "delay=5");
  pets().diamonds().requestGetDiamond();
  server.fail("rcRdBox", "lose-reply");
  // The balances that the lost reply asks, and those that the record showing it paid asks.
  server.fail("getDiamond", "refuse");
  server.fail("getDiamond", "delay=8");
  const int64_t balance = server.account().redDiamond;
  pets().activities().requestRecRdBoxRw();
  advance(10);
  // The lost reply is told as lost, then the prize once.
  ASSERT_EQ(prizes.size(), 2u);
  EXPECT_EQ(prizes[0].code, Reply::kTransportFailure);
  EXPECT_EQ(prizes[1].code, NetCode::OK);
  EXPECT_THAT(prizes[1].data.items, ElementsAre(redDiamonds(server.account().redDiamond - balance)));
  EXPECT_GT(server.account().redDiamond, balance);
}

// On a bad network a lost claim is told once: the balances asked behind it and behind the retry that settles it, lost
// as well, say nothing.
TEST_F(RedDiamondTest, AClaimLostOnABadNetworkIsToldOnce) {
  const std::pair<std::string_view, std::function<void()>> claims[] = {
      {"signIn2", [&] { pets().rewards().requestGetSignDrawAward(1); }},
      {"recvMergePetRw", [&] { pets().rewards().requestRecvMergePetRw(6, 1, true); }},
  };
  for (const auto& [method, send] : claims) {
    SCOPED_TRACE(method);
    host.toastIds.clear();
    host.toasts.clear();
    server.fail(method, "lose-reply");
    server.fail("getDiamond", "refuse");
    send();
    settle();
    ASSERT_TRUE(pets().doubts().idInDoubt(method));
    server.fail("getDiamond", "refuse");
    send();
    settle();
    EXPECT_FALSE(pets().doubts().idInDoubt(method));
    EXPECT_THAT(host.toasts, testing::Contains("上次联网请求成功了！"));
    EXPECT_EQ(std::ranges::count(host.toastIds, ToastId::kNetworkRetry), 1);
  }
}

// A tier's cash-out in doubt, tried again through the other wallet, is settled as the one that went: an Alipay one
// brings no WeChat code, and an older code among the orders is not shown as its own.
TEST_F(RedDiamondTest, ACashoutInDoubtTriedAgainThroughTheOtherWalletIsSettledAsTheOneThatWent) {
  server.editAccount([](devserver::Account& account) {
    openTheCashouts(account);
    account.orders.push_back({.id = 1, .yuan = 0.3, .time = 1, .code = "OLDCODE1"});
  });
  pets().cashout().requestRedPacketPullData();
  settle();
  server.fail("redPacketAlipayCashout", "lose-reply");
  pets().cashout().requestAliCashout("a@b.cn", "李雷", 99, 1);
  advance(25);
  ASSERT_TRUE(pets().doubts().idInDoubt("redPacketAlipayCashout"));
  const size_t orders = server.account().orders.size();

  host.toasts.clear();
  server.takeRequests();
  pets().cashout().requestWxCashout(99, 1);
  settle();
  EXPECT_THAT(host.toasts, ElementsAre("上次联网请求成功了！"));
  EXPECT_FALSE(pets().doubts().idInDoubt("redPacketAlipayCashout"));
  EXPECT_EQ(std::ranges::count(server.takeRequests(), "redPacketPullOrders", &devserver::RecordedCall::method), 0);
  EXPECT_EQ(server.account().orders.size(), orders);
}

// The activities' claims whose record is lost as well are settled by the retry that the dialog offers: a day is
// answered as it was, a cash-out's 705 counts as paid.
TEST_F(RedDiamondTest, AnActivityClaimWhoseRecordIsLostTooIsSettledByItsRetry) {
  server.editAccount([](devserver::Account& account) {
    account.sign.count = 1;
    account.freeTask.amount = 20000;
    account.dayTask.amount = 2000;
  });
  auto& freeTasks = gMgr->getManager<WumkManager>();
  auto& dayTasks = gMgr->getManager<WumkManagerOne>();
  dayTasks.requestFetchWumkListData();
  settle();
  struct Claim {
    std::string_view method;
    std::string_view record;
    std::function<void()> send;
    std::function<int64_t()> state;
    bool paidEarlier;
  };
  const Claim claims[] = {
      {"rcWdActivityTaskReward", "fetchWdActivityData",
       [&] { dayTasks.requestFetchWumkAwardAction(LadderGroup::kSignIns, 1); },
       [&] { return dayTasks.getLastSelfRmb(); }, false},
      {"brlActivityWithdraw", "fetchWdActivityData", [&] { dayTasks.requestActivityBrelCashout(kBrelAuthWX); },
       [&] { return dayTasks.getWumkSelfTxState(); }, true},
      {"brlFreeTaskWithdraw", "fetchFreeTaskData", [&] { freeTasks.requestActivityBrelCashout200(kBrelAuthWX); },
       [&] { return freeTasks.getWumkRmbTxState(); }, true},
  };
  for (const auto& [method, record, send, state, paidEarlier] : claims) {
    SCOPED_TRACE(method);
    server.fail(method, "lose-reply");
    server.fail(record, "lose-reply");
    send();
    settle();
    const int64_t before = state();
    EXPECT_TRUE(pets().doubts().idInDoubt(method));
    const int64_t paid = server.account().dayTask.amount;

    host.toasts.clear();
    server.takeRequests();
    send();
    settle();
    EXPECT_NE(state(), before);
    EXPECT_FALSE(pets().doubts().idInDoubt(method));
    EXPECT_EQ(host.toasts, paidEarlier ? std::vector<std::string>{"上次联网请求成功了！"} : std::vector<std::string>{});
    EXPECT_EQ(std::ranges::count(server.takeRequests(), method, &devserver::RecordedCall::method), 1);
    EXPECT_EQ(server.account().dayTask.amount, paid);
  }
}

// Only success, "done already" or the record settles a claim in doubt: a retry answered 500 or refused otherwise says
// nothing of the send before it, which the next retry finds paid.
TEST_F(RedDiamondTest, ARetryThatIsNotSettledLeavesTheClaimInDoubt) {
  server.editAccount([](devserver::Account& account) {
    openTheCashouts(account);
    account.freeTask.amount = 20000;
  });
  pets().cashout().requestRedPacketPullData();
  auto& freeTasks = gMgr->getManager<WumkManager>();
  freeTasks.requestFetchWumkListData200();
  settle();
  const RetriedClaim claims[] = {
      {"redPacketWxCashout", [&] { pets().cashout().requestWxCashout(99, 1); },
       [&, orders = server.account().orders.size()] { return server.account().orders.size() == orders + 1; }},
      {"signIn2", [&] { pets().rewards().requestGetSignDrawAward(1); },
       [] { return getTodayValue(petkey::kTodayDrawed); }},
      {"brlFreeTaskWithdraw", [&] { freeTasks.requestActivityBrelCashout200(kBrelAuthWX); },
       [&] { return freeTasks.getWumkRmbTxState() > 0; }, "fetchFreeTaskData"},
  };
  for (const auto& [method, send, done, record] : claims) {
    SCOPED_TRACE(method);
    server.fail(method, "lose-reply");
    if (!record.empty()) server.fail(record, "lose-reply");
    send();
    settle();
    for (const char* answer : {"500", "13", "500"}) {
      SCOPED_TRACE(answer);
      host.toasts.clear();
      server.fail(method, answer);
      if (!record.empty()) server.fail(record, "lose-reply");
      send();
      settle();
      EXPECT_TRUE(pets().doubts().idInDoubt(method));
      EXPECT_THAT(host.toasts, testing::Not(testing::Contains("上次联网请求成功了！")));
    }
    expectTheRetryToFindItPaid(method, send, done);
  }
}

class ImpatientRedDiamondTest : public RedDiamondTest {
 protected:
  ImpatientRedDiamondTest() : RedDiamondTest(/*replyTimeout=*/0.3) {}

  /// Waits in real time until the game has given the reply up, the stand-in still holding it.
  void giveUp(std::string_view method) {
    for (int tries = 0; tries < 100 && !pets().doubts().idInDoubt(method); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      http.poll();
    }
  }
};

// A reply that comes after the game has given it up finds the claim in doubt, and the retry pays nothing more.
TEST_F(ImpatientRedDiamondTest, AReplyLatePastTheGiveUpIsSettledByTheRetry) {
  server.editAccount([](devserver::Account& account) {
    account.redDiamond = 20000;
    account.dayTask.amount = 2000;
  });
  pets().cashout().requestRedPacketPullData();
  settle();
  auto& dayTasks = gMgr->getManager<WumkManagerOne>();
  const RetriedClaim claims[] = {
      {"signIn2", [&] { pets().rewards().requestGetSignDrawAward(1); },
       [] { return getTodayValue(petkey::kTodayDrawed); }},
      {"brlWithdraw", [&] { pets().cashout().requestBrelCashout(kOneTimeCashoutId, kBrelAuthWX); },
       [&] { return pets().cashout().getRedPacketData()->onceOpt == 1; }},
      {"brlActivityWithdraw", [&] { dayTasks.requestActivityBrelCashout(kBrelAuthWX); },
       [&] { return dayTasks.getWumkSelfTxState() == 1; }, "fetchWdActivityData"},
  };
  for (const auto& [method, send, done, record] : claims) {
    SCOPED_TRACE(method);
    server.fail(method, "delay=30");
    if (!record.empty()) server.fail(record, "lose-reply");
    send();
    giveUp(method);
    ASSERT_TRUE(pets().doubts().idInDoubt(method));
    advance(31);
    settle();
    expectTheRetryToFindItPaid(method, send, done);
  }
}

}  // namespace
}  // namespace lumora
