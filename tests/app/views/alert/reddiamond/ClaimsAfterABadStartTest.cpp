// Claims left in doubt around a start on a bad network: the box and the wheel waiting for a start's record that fails
// again and again, a day's task killed as it went in the day's last seconds, and claims found paid by the record of a
// start that is itself killed. Each claim goes once for its one video, what it paid shows once and as paid, nothing is
// left in doubt, every failure is told, and the farm's figures end as the server's.

#include <string>
#include <vector>

#include "DayTaskAtMidnight.h"
#include "SeatBoxesTest.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdTasks.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/utils/NumberText.h"
#include "app/utils/ZyTime.h"
#include "common/GameState.h"

namespace lumora {
namespace {

/// How the start's record fails while the claim waits for it.
struct StartRoad {
  friend void PrintTo(const StartRoad& road, std::ostream* out) { *out << road.name; }
  const char* name;
  /// Whether the game is killed while the claim's answer is awaited, and starts again.
  bool killed;
  /// What the start's record meets, one after the other, before one comes.
  std::vector<const char*> faults;
  /// For how long, in seconds, the start's record is then answered 500 however often it is asked.
  double failingFor = 0;
  /// Whether the disk is full as the record comes at last, and has room again a little later.
  bool diskFull = false;
  /// A fault of the farm's that the row shows, which skips it.
  const char* fault = nullptr;
};

const StartRoad kStartRoads[] = {
    {"KilledAndTheRecordFailing", true, {"500", "lose-reply", "refuse", "500"}},
    {"KilledAndTheRecordLostTwice", true, {"lose-reply", "lose-reply"}},
    {"KilledAndTheRecordLate", true, {"delay=40", "500"}},
    {"KilledAndTheRecordFailingForMinutes", true, {"lose-reply"}, 150},
    {"KilledAndTheDiskFullAsTheRecordComes", true, {"500"}, 20, true},
};

class AClaimWaitingForTheStartsRecordTest : public RedDiamondTest,
                                            public testing::WithParamInterface<std::tuple<Drawn, StartRoad>> {
 protected:
  /// The calls of `method` among `calls`.
  static int64_t countOf(const std::vector<devserver::RecordedCall>& calls, std::string_view method) {
    return std::ranges::count(calls, method, &devserver::RecordedCall::method);
  }
};

// The box or the wheel is paid with its reply lost and its record refused. Killed, the game starts again with its
// record failing several times; or the start's record fails first and the claim goes after it. The record asked
// again by itself settles it once it comes: its prize shows once, the claim does not go again, the mails stay listed,
// and the record is not asked again once it came.
TEST_P(AClaimWaitingForTheStartsRecordTest, IsSettledOnceWhenTheRecordComes) {
  const auto& [kind, road] = GetParam();
  if (road.fault) GTEST_SKIP() << road.fault;
  drive::Driver& game = begin();
  const Account before = game.server().account();
  press(kind.entry);
  game.server().fail(kind.method, "lose-reply");
  game.server().fail(kind.record, "refuse");
  toastsSeen_.clear();
  watchVideo("btnVideo");
  watch(2.5);
  ASSERT_TRUE(pets().doubts().idInDoubt(kind.method));
  EXPECT_FALSE(toastsSeen_.empty()) << "the lost reply untold";
  closeDialogs();
  prizesSeen_.clear();

  if (road.killed) {
    for (const char* fault : road.faults) game.server().fail("pullData", fault);
    if (road.failingFor > 0) game.server().failUntilLifted("pullData", "500");
    GameState::abandonAll();
    game.restart();
    game.until("HomeFrameLayer", 60);
    watch(2);
    closeDialogs();
  }
  const auto mails = pets().mailbox().getMailDatas();
  game.server().takeRequests();
  if (road.failingFor > 0) {
    toastsShown_.clear();
    for (double second = 0; second < road.failingFor; ++second) watch(1);
    // The record that goes again by itself fails quietly: the start's failure has been told.
    EXPECT_LE(toastsShown_.size(), 1u) << testing::PrintToString(toastsShown_);
    ASSERT_TRUE(pets().doubts().idInDoubt(kind.method));
    EXPECT_TRUE(prizesSeen_.empty());
    // Asked less and less often meanwhile, and not given up.
    const int64_t asked = countOf(game.server().takeRequests(), "pullData");
    EXPECT_GE(asked, road.failingFor > 100 ? 4 : 2);
    EXPECT_LE(asked, 10);
    if (road.diskFull) {
      game.limitDisk(0);
      toastsSeen_.clear();
    }
    game.server().lift("pullData");
  }
  if (road.diskFull) {
    watch(2 * kLongestAskAgainDelay);
    // Settled, it is on disk; left in doubt, the player is told why.
    if (pets().doubts().idInDoubt(kind.method)) {
      EXPECT_TRUE(toastSeen(std::string(pets().save().unsavedToast()))) << "the full disk untold";
    }
    // Killed now, the next start neither shows the prize again nor loses it.
    GameState::abandonAll();
    game.limitDisk(std::nullopt);
    game.restart();
    game.until("HomeFrameLayer", 60);
    watch(2);
    closeDialogs();
  }
  for (double second = 0; second < 3 * kLongestAskAgainDelay && pets().doubts().idInDoubt(kind.method); ++second) {
    watch(1);
    closeDialogs();
  }
  watch(3);
  closeDialogs();
  const std::vector<devserver::RecordedCall> sent = game.server().takeRequests();
  const Account& after = game.server().account();
  const int64_t paid = after.redDiamond - before.redDiamond;
  EXPECT_FALSE(pets().doubts().idInDoubt(kind.method)) << "left in doubt";
  EXPECT_GT(paid, 0);
  EXPECT_THAT(prizesSeen_, testing::ElementsAre(getRmbStr(static_cast<double>(paid)))) << "the prize shown once";
  EXPECT_EQ(countOf(sent, kind.method), 0) << "sent again";
  EXPECT_EQ(after.videos, before.videos + 1);
  EXPECT_EQ(held(), after.redDiamond);
  EXPECT_EQ(pets().wallet().getDiamond(), after.diamond);
  EXPECT_EQ(game.text("HomeMainLayer/labRmb"), getRmbStr(static_cast<double>(after.redDiamond), ""));
  if (mails) {
    ASSERT_TRUE(pets().mailbox().getMailDatas()) << "the mail list emptied";
    for (const MailData& mail : *mails) EXPECT_TRUE(pets().mailbox().findMail(mail)) << mail.title;
  }
  // Nothing waits for the record any more.
  watch(2 * kLongestAskAgainDelay);
  EXPECT_EQ(countOf(game.server().takeRequests(), "pullData"), 0) << "the record still asked";
}

INSTANTIATE_TEST_SUITE_P(Claims, AClaimWaitingForTheStartsRecordTest,
                         testing::Combine(testing::ValuesIn(kDrawn), testing::ValuesIn(kStartRoads)), kJoinedNames);

/// The roads on which the start's record fails a few times only: the longer ones ask nothing more of two claims.
std::vector<StartRoad> recordFailingAWhile() {
  std::vector<StartRoad> roads;
  std::ranges::copy_if(kStartRoads, std::back_inserter(roads),
                       [](const StartRoad& road) { return road.failingFor == 0; });
  return roads;
}

class BothWaitingForTheStartsRecordTest : public AClaimWaitingForTheStartsRecordTest {};

// The box and the wheel are both paid with their replies lost and their records refused, and the game is killed; the
// next start's record fails on the road's way. One record settles both: what they paid shows once, and neither goes
// again.
TEST_P(BothWaitingForTheStartsRecordTest, EachIsSettledOnceAndShownOnce) {
  const auto& [unused, road] = GetParam();
  if (road.fault) GTEST_SKIP() << road.fault;
  drive::Driver& game = begin();
  std::vector<int64_t> paid;
  for (const Drawn& kind : kDrawn) {
    const int64_t before = game.server().account().redDiamond;
    press(kind.entry);
    game.server().fail(kind.method, "lose-reply");
    game.server().fail(kind.record, "refuse");
    watchVideo("btnVideo");
    watch(2.5);
    ASSERT_TRUE(pets().doubts().idInDoubt(kind.method));
    closeDialogs();
    paid.push_back(game.server().account().redDiamond - before);
  }
  const Account before = game.server().account();
  prizesSeen_.clear();
  for (const char* fault : road.faults) game.server().fail("pullData", fault);
  GameState::abandonAll();
  game.restart();
  game.until("HomeFrameLayer", 60);
  game.server().takeRequests();
  for (double second = 0; second < 3 * kLongestAskAgainDelay &&
                          (pets().doubts().idInDoubt("rcRdBox") || pets().doubts().idInDoubt("rcRdDraw"));
       ++second) {
    watch(1);
    closeDialogs();
  }
  watch(3);
  closeDialogs();
  const auto sent = game.server().takeRequests();
  // Each once, or the two together once, as the farm shows the prizes that waited for it.
  std::vector<std::string> each;
  for (const int64_t one : paid) each.push_back(getRmbStr(static_cast<double>(one)));
  const std::string together = getRmbStr(static_cast<double>(paid[0] + paid[1]));
  EXPECT_THAT(prizesSeen_, testing::AnyOf(testing::UnorderedElementsAreArray(each), testing::ElementsAre(together)))
      << "what they paid shown other than once";
  for (const Drawn& kind : kDrawn) {
    EXPECT_FALSE(pets().doubts().idInDoubt(kind.method)) << kind.name;
    EXPECT_EQ(countOf(sent, kind.method), 0) << kind.name << " sent again";
  }
  EXPECT_EQ(game.server().account().redDiamond, before.redDiamond);
  EXPECT_EQ(held(), game.server().account().redDiamond);
}

INSTANTIATE_TEST_SUITE_P(Claims, BothWaitingForTheStartsRecordTest,
                         testing::Combine(testing::Values(kDrawn[0]), testing::ValuesIn(recordFailingAWhile())),
                         [](const auto& info) { return std::string(std::get<1>(info.param).name); });

/// How a day's task claimed in the day's last seconds fares as the game is killed.
struct TaskRoad {
  friend void PrintTo(const TaskRoad& road, std::ostream* out) { *out << road.name; }
  const char* name;
  /// What its send meets.
  const char* send;
  /// What the new day's first record meets, if anything.
  const char* record = nullptr;
  /// Whether the same happens again the next day, before the game starts on the day after.
  bool twice = false;
  /// Whether the game is killed again after midnight, before any balances have come.
  bool killedBeforeTheBalances = false;
  /// Red diamonds that reach the account by another road while the game is down, such as another phone. Less than the
  /// task pays, a refused task's rise cannot pass for it.
  int64_t elsewhere = 0;
  const char* fault = nullptr;
};

const TaskRoad kTaskRoads[] = {
    {"PaidWithItsReplyLost", "lose-reply"},
    {"PaidAndTheNewDaysRecordLost", "lose-reply", "lose-reply"},
    {"PaidAndTheNewDaysRecordFailing", "lose-reply", "500"},
    {"Refused", "refuse"},
    {"AnsweredLate", "delay=30"},
    {"PaidTwiceOverTwoDays", "lose-reply", nullptr, true},
    {"PaidAndKilledBeforeTheBalances", "lose-reply", nullptr, false, true},
    {"RefusedAndKilledBeforeTheBalances", "refuse", nullptr, false, true},
    {"PaidWithMoreFromElsewhere", "lose-reply", nullptr, false, false, 5000},
    {"RefusedWithLessFromElsewhere", "refuse", nullptr, false, false, 37},
    {"PaidAndKilledBeforeTheBalancesWithMoreFromElsewhere", "lose-reply", nullptr, false, true, 5000},
    {"RefusedAndKilledBeforeTheBalancesWithLessFromElsewhere", "refuse", nullptr, false, true, 37},
};

class ADayTaskKilledBeforeMidnightTest : public DayTaskAtMidnight<TwoSeatBoxesTest>,
                                         public testing::WithParamInterface<TaskRoad> {
 protected:
  /// The task claimed in the day's last seconds, its send meeting the road's fault, the game killed before it is
  /// answered, and started again after midnight.
  void claimAndKillBeforeMidnight(const TaskRoad& road) {
    drive::Driver& game = driver();
    startAgain(toMidnight() - 12);
    ASSERT_GT(toMidnight(), 3) << "midnight came before the claim";
    finishTask();
    game.server().fail("recvDayTaskRw", road.send);
    pets().rewards().requestRecvTaskRw(TaskId::kFrogRw, TaskType::kDaily);
    game.wait(0.2);
    GameState::abandonAll();
    if (road.record) game.server().fail("pullData", road.record);
    prizesSeen_.clear();
    toastsShown_.clear();
    game.server().editAccount([&road](Account& account) { account.redDiamond += road.elsewhere; });
    if (road.killedBeforeTheBalances) {
      for (const char* method : {"pullData", "getDiamond"}) game.server().failUntilLifted(method, "lose-reply");
    }
    startAgain(toMidnight() + 30);
    if (!road.killedBeforeTheBalances) return;
    GameState::abandonAll();
    for (const char* method : {"pullData", "getDiamond"}) game.server().lift(method);
    startAgain(5);
  }
};

// A day's task is claimed at 23:59:5x and the game killed before its answer; it starts after midnight. Paid, what it
// paid shows once; unpaid, nothing shows as paid; it is not sent again for the new day, nothing is left in doubt, and
// the figures are the server's. What came by another road meanwhile is not shown as the task's.
TEST_P(ADayTaskKilledBeforeMidnightTest, EndsOnceAndShowsWhatItPaid) {
  const TaskRoad& road = GetParam();
  if (road.fault) GTEST_SKIP() << road.fault;
  drive::Driver& game = begin();
  std::vector<std::string> shown;
  int64_t paid = 0;
  for (int day = 0; day < (road.twice ? 2 : 1); ++day) {
    const Account before = game.server().account();
    ASSERT_NO_FATAL_FAILURE(claimAndKillBeforeMidnight(road));
    game.server().takeRequests();
    for (double second = 0; second < 2 * kLongestAskAgainDelay && !pets().wallet().knownRedDiamond(); ++second) {
      watch(1);
    }
    watch(kLongestAskAgainDelay);
    closeDialogs();
    const Account& after = game.server().account();
    const int64_t dayPaid = after.redDiamond - before.redDiamond - road.elsewhere;
    paid += dayPaid;
    shown.insert(shown.end(), prizesSeen_.begin(), prizesSeen_.end());
    if (dayPaid > 0) {
      EXPECT_EQ(std::ranges::count(prizesSeen_, getRmbStr(static_cast<double>(dayPaid))), 1)
          << "what the task paid on day " << day << ", shown other than once";
    } else {
      EXPECT_TRUE(prizesSeen_.empty()) << "a prize shown for a task that the server never paid";
    }
    EXPECT_FALSE(pets().doubts().idInDoubt("recvDayTaskRw")) << "left in doubt";
    EXPECT_EQ(calls("recvDayTaskRw").size(), 0u) << "sent again on the new day";
    EXPECT_EQ(held(), after.redDiamond);
    EXPECT_EQ(game.text("HomeMainLayer/labRmb"), getRmbStr(static_cast<double>(after.redDiamond), ""));
  }
  EXPECT_EQ(shown.size(), paid > 0 ? (road.twice ? 2u : 1u) : 0u) << testing::PrintToString(shown);
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
}

INSTANTIATE_TEST_SUITE_P(Tasks, ADayTaskKilledBeforeMidnightTest, testing::ValuesIn(kTaskRoads), kRowName);

/// Claims that the start's record shows paid, sent as the game is killed.
struct FoundPaid {
  friend void PrintTo(const FoundPaid& road, std::ostream* out) { *out << road.name; }
  const char* name;
  /// The diamond change, and with it the attestation.
  bool twoClaims;
  /// How often the game is killed again once the start's record has found them paid, before the farm is up.
  int killsBeforeTheFarm;
  const char* fault = nullptr;
};

const FoundPaid kFoundPaid[] = {
    {"OneClaim", false, 0},
    {"TwoClaims", true, 0},
    {"KilledBeforeTheFarm", false, 1},
    {"TwoClaimsKilledTwiceBeforeTheFarm", true, 2},
};

class PaidEarlierAfterAKillTest : public RedDiamondTest, public testing::WithParamInterface<FoundPaid> {
 protected:
  /// Starts again, and waits until the farm is up, noting the toasts; with `killFound`, kills the game as soon as the
  /// start's record has found the claims paid, if the farm is not up by then. Whether it was killed so.
  bool startAgain(bool killFound) {
    driver().restart();
    for (int look = 0; look < 300 && !driver().shows("HomeFrameLayer"); ++look) {
      driver().wait(kLook);
      if (Node* toasts = driver().find("ToastRootLayer")) noteToasts(*toasts);
      if (killFound && gMgr && !driver().shows("HomeFrameLayer") && !pets().diamonds().isUnsettled()) {
        GameState::abandonAll();
        return true;
      }
    }
    return false;
  }
};

// A diamond change, alone or with the attestation, is on its way as the game is killed; the next start's record finds
// them paid, and the game may be killed again before the farm is up. The player is told once on the farm, however
// many claims were found paid, and nothing is left unsettled.
TEST_P(PaidEarlierAfterAKillTest, IsToldOnceOnTheFarm) {
  const FoundPaid& road = GetParam();
  if (road.fault) GTEST_SKIP() << road.fault;
  drive::Driver& game = begin([](Account& account) { account.diamond = 100; });
  pets().diamonds().requestGetDiamond();
  game.wait(1);
  game.server().fail("chgDiamond", "delay=60");
  pets().diamonds().requestChangeDiamond({.actId = kDiamondBuyGold, .chgValue = -10, .gold = 500});
  if (road.twoClaims) {
    game.server().fail("realNameAuth", "delay=60");
    pets().flags().requestAttest("我", "110101199001011234");
  }
  game.wait(0.2);
  GameState::abandonAll();
  toastsShown_.clear();
  int kills = 0;
  while (startAgain(kills < road.killsBeforeTheFarm)) ++kills;
  ASSERT_EQ(kills, road.killsBeforeTheFarm) << "the farm came up before the record";
  ASSERT_TRUE(game.shows("HomeFrameLayer"));
  watch(4);
  closeDialogs();
  watch(1);
  EXPECT_EQ(timesShown(std::string(kEarlierClaimPaidText)), 1) << "told other than once";
  EXPECT_FALSE(pets().diamonds().isUnsettled());
  EXPECT_FALSE(pets().doubts().idInDoubt("realNameAuth"));
  EXPECT_EQ(pets().wallet().getDiamond(), game.server().account().diamond);
  // The attestation pays its diamonds too.
  EXPECT_EQ(game.server().account().diamond, road.twoClaims ? 190 : 90) << "a claim made other than once";
  if (road.twoClaims) {
    EXPECT_TRUE(pets().flags().getPlayerIDCard());
  }
}

INSTANTIATE_TEST_SUITE_P(Claims, PaidEarlierAfterAKillTest, testing::ValuesIn(kFoundPaid), kRowName);

/// A record of the balances asked before a spend or a grant, its reply coming after that one's answer.
struct LateRecord {
  friend void PrintTo(const LateRecord& row, std::ostream* out) { *out << row.name; }
  const char* name;
  /// The record, and how it is asked.
  const char* record;
  void (*ask)();
  /// The spend or the grant, answered at once, or its reply late where `late`.
  void (*change)();
  const char* changeMethod;
  bool late = false;
  const char* fault = nullptr;
};

void askTheBalances() { gMgr->getPetManager().diamonds().requestGetDiamond(); }
void askThePull() { gMgr->getPetManager().sync().requestPullData(); }
void spendTen() {
  gMgr->getPetManager().diamonds().requestChangeDiamond({.actId = kDiamondBuyGold, .chgValue = -10, .gold = 500});
}
void attest() { gMgr->getPetManager().flags().requestAttest("我", "110101199001011234"); }

const LateRecord kLateRecords[] = {
    {"BalancesAfterASpend", "getDiamond", askTheBalances, spendTen, "chgDiamond"},
    {"PullAfterASpend", "pullData", askThePull, spendTen, "chgDiamond"},
    {"BalancesAfterAGrant", "getDiamond", askTheBalances, attest, "realNameAuth"},
    {"PullAfterAGrant", "pullData", askThePull, attest, "realNameAuth"},
    {"BalancesBeforeALateSpend", "getDiamond", askTheBalances, spendTen, "chgDiamond", true},
    {"PullBeforeALateGrant", "pullData", askThePull, attest, "realNameAuth", true},
};

class ALateRecordOfTheBalancesTest : public RedDiamondTest, public testing::WithParamInterface<LateRecord> {};

// The balances, or the pull, are asked and their reply is late; a spend of ten diamonds or the attestation's grant
// goes meanwhile. Whichever answer comes last, the figures end as the server's and each change is made once.
TEST_P(ALateRecordOfTheBalancesTest, DoesNotSetTheFiguresBack) {
  const LateRecord& row = GetParam();
  if (row.fault) GTEST_SKIP() << row.fault;
  drive::Driver& game = begin([](Account& account) { account.diamond = 100; });
  askTheBalances();
  game.wait(1);
  const Account before = game.server().account();
  game.server().takeRequests();
  if (row.late) {
    game.server().fail(row.changeMethod, "delay=6");
    row.change();
    game.wait(0.5);
    game.server().fail(row.record, "delay=3");
    row.ask();
  } else {
    game.server().fail(row.record, "delay=6");
    row.ask();
    game.wait(0.5);
    row.change();
  }
  watch(10);
  closeDialogs();
  watch(1);
  const Account& after = game.server().account();
  EXPECT_NE(after.diamond, before.diamond);
  EXPECT_EQ(pets().wallet().getDiamond(), after.diamond) << "the figure set back";
  EXPECT_EQ(held(), after.redDiamond);
  EXPECT_FALSE(pets().diamonds().isUnsettled());
  EXPECT_FALSE(pets().doubts().idInDoubt(row.changeMethod));
  const auto sent = game.server().takeRequests();
  EXPECT_EQ(std::ranges::count(sent, row.changeMethod, &devserver::RecordedCall::method), 1);
  EXPECT_TRUE(toastsSeen_.empty() || !toastSeen("网络不太顺畅，请稍后重试")) << "a failure told for none";
}

INSTANTIATE_TEST_SUITE_P(Records, ALateRecordOfTheBalancesTest, testing::ValuesIn(kLateRecords), kRowName);

/// How the sign-in draw, paid with its reply lost and the game killed, meets a start whose record keeps failing.
struct DrawRoad {
  friend void PrintTo(const DrawRoad& road, std::ostream* out) { *out << road.name; }
  const char* name;
  /// How the start's record fails for a while.
  const char* how;
  /// Whether the player taps the draw again while the record fails.
  bool tappedAgain;
  /// Whether midnight passes before the game starts again.
  bool nextDay = false;
  /// What the draw's send meets; it goes in the day's last seconds where midnight passes.
  const char* send = "lose-reply";
  const char* fault = nullptr;
};

const DrawRoad kDrawRoads[] = {
    {"RecordFailing", "500", false},
    {"RecordLost", "lose-reply", false},
    {"RecordRefusedAndTappedAgain", "refuse", true},
    {"RecordFailingAndTappedAgain", "500", true},
    {"RecordFailingTheNextDay", "500", false, true},
    {"KilledOnItsWayBeforeMidnightRecordLost", "lose-reply", false, true, "delay=30"},
    {"KilledOnItsWayBeforeMidnightRecordRefused", "refuse", false, true, "delay=30"},
    {"RefusedBeforeMidnightRecordFailing", "500", false, true, "500"},
};

class ADrawWaitingForAFailingStartTest : public RedDiamondTest, public testing::WithParamInterface<DrawRoad> {};

// The draw is paid with its reply lost and the game killed; the next start's record fails for a minute and a half,
// however often it is asked, and the player may tap the draw again meanwhile. What the draw paid shows once, it is
// paid once, nothing is left in doubt, and the record is not asked again once it came.
TEST_P(ADrawWaitingForAFailingStartTest, ShowsWhatItPaidOnce) {
  const DrawRoad& road = GetParam();
  if (road.fault) GTEST_SKIP() << road.fault;
  if (road.nextDay) {
    // At 23:58:10, and the draw in the day's last seconds.
    start({.date = 1800028690, .farm = fixture("mid.json")}).until("SignNewAlertLayer");
    driver().wait(static_cast<double>(ZyTime::getZeroClockTimestamp(1) - ZyTime::GetCurrentTime() - 12));
  }
  drive::Driver& game = road.nextDay ? driver() : arrive();
  Account before;
  if (std::string_view(road.send).starts_with("delay")) {
    // Killed on its way: unsettled, not yet in doubt.
    watch(kLook);
    before = game.server().account();
    game.server().fail("signIn2", road.send);
    press("btnDraw");
    watch(2);
    ASSERT_FALSE(pets().doubts().unsettledOf("signIn2").empty());
  } else {
    ASSERT_NO_FATAL_FAILURE(drawIntoDoubt(road.send, before));
  }
  const std::string paid = drawPrizeSince(before);
  const int64_t paidRed = game.server().account().redDiamond - before.redDiamond;
  const int64_t paidDiamonds = game.server().account().diamond - before.diamond;
  game.server().failUntilLifted("pullData", road.how);
  GameState::abandonAll();
  game.restart(road.nextDay ? static_cast<double>(ZyTime::getZeroClockTimestamp(1) - ZyTime::GetCurrentTime() + 30)
                            : 0);
  game.until("HomeFrameLayer", 60);
  prizesSeen_.clear();
  toastsSeen_.clear();
  watch(3);
  if (road.tappedAgain && game.shows("SignNewAlertLayer/btnDraw")) {
    press("btnDraw");
    watch(3);
  }
  for (int second = 0; second < 90; ++second) watch(1);
  game.server().lift("pullData");
  watch(kLongestAskAgainDelay + 20);
  closeDialogs();
  watch(3);
  closeDialogs();
  game.server().takeRequests();
  watch(2 * kLongestAskAgainDelay);
  const auto sent = game.server().takeRequests();
  const Account& after = game.server().account();
  if (paidRed + paidDiamonds > 0) {
    EXPECT_THAT(prizesSeen_, testing::ElementsAre(paid)) << "what the draw paid, shown once";
  } else {
    EXPECT_THAT(prizesSeen_, testing::IsEmpty()) << "a prize shown for a draw never paid";
  }
  EXPECT_EQ(after.redDiamond - before.redDiamond, paidRed) << "the draw paid twice";
  EXPECT_EQ(after.diamond - before.diamond, paidDiamonds) << "the draw paid twice";
  EXPECT_FALSE(pets().doubts().idInDoubt("signIn2"));
  EXPECT_EQ(held(), after.redDiamond);
  EXPECT_EQ(pets().wallet().getDiamond(), after.diamond);
  EXPECT_EQ(std::ranges::count(sent, "pullData", &devserver::RecordedCall::method), 0) << "the record still asked";
}

INSTANTIATE_TEST_SUITE_P(Draws, ADrawWaitingForAFailingStartTest, testing::ValuesIn(kDrawRoads), kRowName);

}  // namespace
}  // namespace lumora
