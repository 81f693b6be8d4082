// A day's task claimed in the day's last seconds and killed before its answer, beside each other claim of a known
// amount left in doubt, on each road by which that claim is settled after midnight: its retry found done, its record,
// or nothing the player does. The game is killed again at each point after midnight: before the balances, while they
// are on their way, once they came, and while the prize shows. Each amount paid shows once and as paid, nothing shows
// what was not paid, nothing waits for good, and the farm's figures end as the server's.

#include <string>
#include <vector>

#include "DayTaskAtMidnight.h"
#include "PrizesInDoubt.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "common/GameState.h"

namespace lumora {
namespace {

/// How the claim beside the task is settled after midnight: answered before the task went, its retry tapped and found
/// done, its record asked, or left to the game, the player tapping nothing.
enum class Settled { kAnswered, kByItsRetry, kByItsRecord, kLeftAlone };

/// When the game is killed again after midnight.
enum class Kill { kNone, kBeforeTheBalances, kWhileTheyAreOnTheirWay, kOnceTheyCame, kWhileThePrizeShows };

struct Row {
  const KnownAmount* beside;
  Named<Settled> settled;
  /// What the task's send meets.
  Named<const char*> send;
  Named<Kill> kill;
};

void PrintTo(const Row& row, std::ostream* out) {
  *out << row.beside->name << row.settled.name << row.send.name << row.kill.name;
}

constexpr Named<Settled> kSettled[] = {{"Answered", Settled::kAnswered},
                                       {"ByItsRetry", Settled::kByItsRetry},
                                       {"ByItsRecord", Settled::kByItsRecord},
                                       {"LeftAlone", Settled::kLeftAlone}};
constexpr Named<const char*> kSends[] = {{"TaskPaid", "lose-reply"}, {"TaskRefused", "refuse"}};
constexpr Named<Kill> kKills[] = {{"", Kill::kNone},
                                  {"KilledBeforeTheBalances", Kill::kBeforeTheBalances},
                                  {"KilledWhileTheyAreOnTheirWay", Kill::kWhileTheyAreOnTheirWay},
                                  {"KilledOnceTheyCame", Kill::kOnceTheyCame},
                                  {"KilledWhileThePrizeShows", Kill::kWhileThePrizeShows}};

/// The day's last seconds, with a claim of a known amount ready beside the task.
class BesideAKnownAmount : public DayTaskAtMidnight<PrizesTest> {
 protected:
  /// Starts again 40 s before midnight with `beside` ready to claim, on the farm with what greets the player closed.
  drive::Driver& arriveBeside(const KnownAmount& beside) {
    drive::Driver& game = begin();
    startAgain(toMidnight() - 40);
    beside.prepare(game);
    game.wait(1);
    closeDialogs();
    game.wait(0.5);
    closeDialogs();
    return game;
  }
};

class ADayTaskBesideEachClaimTest : public BesideAKnownAmount, public testing::WithParamInterface<Row> {
 protected:
  /// Watches until another prize's dialog shows, and kills the game before the player closes it; whether one showed.
  bool killedAsAPrizeShows() {
    const size_t seen = prizesSeen_.size();
    for (double second = 0; second < 2 * kLongestAskAgainDelay; second += kLook) {
      watch(kLook);
      if (prizesSeen_.size() > seen) {
        GameState::abandonAll();
        return true;
      }
    }
    return false;
  }
};

TEST_P(ADayTaskBesideEachClaimTest, ShowsEachPaymentOnceAndSettles) {
  const Row& row = GetParam();
  const KnownAmount& beside = *row.beside;
  const Settled settled = row.settled.way;
  const Kill kill = row.kill.way;
  drive::Driver& game = arriveBeside(beside);
  const int64_t beforeBeside = game.server().account().redDiamond;
  if (settled == Settled::kAnswered) {
    beside.claim();
    watch(2);
    closeDialogs();
    ASSERT_FALSE(pets().doubts().idInDoubt(beside.method));
  } else {
    loseTheReplyOf(game, beside);
    ASSERT_NO_FATAL_FAILURE(claimIntoDoubt(beside));
  }
  const int64_t besidePaid = game.server().account().redDiamond - beforeBeside;
  ASSERT_NE(besidePaid, 0) << "the server did nothing";
  ASSERT_GT(toMidnight(), 4) << "midnight came before the task";

  const int64_t beforeTask = game.server().account().redDiamond;
  finishTask();
  game.server().fail("recvDayTaskRw", row.send.way);
  pets().rewards().requestRecvTaskRw(TaskId::kFrogRw, TaskType::kDaily);
  game.wait(0.2);
  GameState::abandonAll();
  ASSERT_EQ(calls("recvDayTaskRw").size(), 1u);
  const int64_t taskPaid = game.server().account().redDiamond - beforeTask;
  ASSERT_GT(toMidnight(), 0) << "midnight came before the kill";

  prizesSeen_.clear();
  toastsShown_.clear();
  if (kill == Kill::kBeforeTheBalances) {
    for (const char* method : {"pullData", "getDiamond"}) game.server().failUntilLifted(method, "lose-reply");
  }
  if (kill == Kill::kWhileTheyAreOnTheirWay) {
    for (const char* method : {"pullData", "getDiamond"}) game.server().failUntilLifted(method, "delay=20");
  }
  startAgain(toMidnight() + 30);
  EXPECT_EQ(calls("recvDayTaskRw").size(), 0u) << "the last day's claim sent again on the new day";
  if (kill == Kill::kBeforeTheBalances || kill == Kill::kWhileTheyAreOnTheirWay) {
    GameState::abandonAll();
    for (const char* method : {"pullData", "getDiamond"}) game.server().lift(method);
    startAgain(5);
  }
  waitForTheBalances();
  if (kill == Kill::kOnceTheyCame) {
    GameState::abandonAll();
    startAgain(5);
    waitForTheBalances();
  }
  if (pets().doubts().idInDoubt(beside.method)) {
    if (settled == Settled::kByItsRetry || (settled == Settled::kByItsRecord && !beside.record)) {
      beside.claim();
    } else if (settled == Settled::kByItsRecord) {
      beside.record();
    }
  }
  if (kill == Kill::kWhileThePrizeShows) {
    if (killedAsAPrizeShows()) startAgain(5);
  }
  // Left alone, the player taps nothing: the game settles what it waits for by itself.
  watch(settled == Settled::kLeftAlone ? 4 * kLongestAskAgainDelay : 5);
  closeDialogs();
  watch(2);
  closeDialogs();

  // What the farm shows after midnight, each once and as paid: the task's and, settled without its answer, the claim
  // beside it.
  std::vector<std::string> paid;
  if (taskPaid > 0) paid.push_back(prizeText(taskPaid));
  if (settled != Settled::kAnswered && besidePaid > 0) paid.push_back(prizeText(besidePaid));
  expectShownOnlyWhatWasPaid(paid);
  if (taskPaid > 0) {
    EXPECT_GE(std::ranges::count(prizesSeen_, prizeText(taskPaid)), 1)
        << "the task's payment never shown; shown " << testing::PrintToString(prizesSeen_);
  }
  expectTheTasksSettled();
  EXPECT_EQ(game.text("HomeMainLayer/labRmb"), getRmbStr(static_cast<double>(game.server().account().redDiamond), ""));
}

/// Every claim of a known amount that can be in doubt beside a day's task, on every road of it, the task paid and
/// refused; and each kill after midnight on the roads that leave it in doubt.
std::vector<Row> rows() {
  std::vector<Row> rows;
  for (const KnownAmount& beside : kKnownAmounts) {
    const std::string_view method = beside.method;
    if (!beside.doubted || method == "recvDayTaskRw") continue;
    for (const Named<Settled>& settled : kSettled) {
      for (const Named<const char*>& send : kSends) {
        for (const Named<Kill>& kill : kKills) {
          if (kill.way != Kill::kNone && (settled.way == Settled::kAnswered || send.way != kSends[0].way)) continue;
          rows.push_back({&beside, settled, send, kill});
        }
      }
    }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Claims, ADayTaskBesideEachClaimTest, testing::ValuesIn(rows()), [](const auto& info) {
  const Row& row = info.param;
  return std::string(row.beside->name).substr(3) + row.settled.name + row.send.name + row.kill.name;
});

/// Merges of the new day whose replies are lost, made while the task that ended after midnight waits for the balances.
struct MergesRow {
  const char* name;
  /// What the task's send meets.
  const char* send;
  /// Whether the game is killed once they are made, before the balances come.
  bool killed = false;
  /// Whether the merges are made in the day's last seconds before the task, the balances lost, rather than after
  /// midnight: the figure that the task goes with does not hold them.
  bool before = false;
  const char* fault = nullptr;
};

void PrintTo(const MergesRow& row, std::ostream* out) { *out << row.name; }

const MergesRow kMergesRows[] = {
    {"TaskRefused", "refuse"},
    {"TaskPaid", "lose-reply"},
    {"TaskRefusedKilledBeforeTheBalances", "refuse", true},
    {"MadeBeforeTheTaskRefused", "refuse", false, true},
    {"MadeBeforeTheTaskPaid", "lose-reply", false, true},
};

class ADayTaskBesideLostMergesTest : public DayTaskAtMidnight<PrizesTest>,
                                     public testing::WithParamInterface<MergesRow> {};

// Merges that the server pays, their replies lost, swell the rise that is to tell whether the task was paid: what they
// paid is theirs, shown as each merge was made, and never the task's.
TEST_P(ADayTaskBesideLostMergesTest, AreNotTakenForTheTask) {
  const MergesRow& row = GetParam();
  if (row.fault) GTEST_SKIP() << row.fault;
  drive::Driver& game = begin();
  startAgain(toMidnight() - 20);
  // Forty red diamonds a merge, three merges: more than the task pays.
  const auto makeMerges = [&] {
    const int64_t beforeMerges = game.server().account().redDiamond;
    game.server().failUntilLifted("rcWtMergePetRw", "lose-reply");
    for (int merge = 0; merge < 3; ++merge) {
      pets().rewards().requestRecvMergePetReward(pets().roster().getTopPetLevel() - 1, 40);
      watch(1);
    }
    EXPECT_EQ(game.server().account().redDiamond - beforeMerges, 120) << "the merges unpaid";
    game.server().lift("rcWtMergePetRw");
  };
  if (row.before) {
    for (const char* method : {"pullData", "getDiamond"}) game.server().failUntilLifted(method, "lose-reply");
    makeMerges();
    ASSERT_GT(toMidnight(), 4) << "midnight came before the task";
  }
  const int64_t beforeTask = game.server().account().redDiamond;
  finishTask();
  game.server().fail("recvDayTaskRw", row.send);
  pets().rewards().requestRecvTaskRw(TaskId::kFrogRw, TaskType::kDaily);
  game.wait(0.2);
  GameState::abandonAll();
  const int64_t taskPaid = game.server().account().redDiamond - beforeTask;
  prizesSeen_.clear();
  for (const char* method : {"pullData", "getDiamond"}) game.server().failUntilLifted(method, "lose-reply");
  startAgain(toMidnight() + 30);
  if (!row.before) makeMerges();
  if (row.killed) {
    GameState::abandonAll();
    startAgain(5);
  }
  for (const char* method : {"pullData", "getDiamond"}) game.server().lift(method);
  for (double second = 0; second < 2 * kLongestAskAgainDelay && !pets().wallet().knownRedDiamond(); ++second) watch(1);
  watch(kLongestAskAgainDelay);
  closeDialogs();
  EXPECT_EQ(std::ranges::count(prizesSeen_, prizeText(100)), taskPaid > 0 ? 1 : 0)
      << "the task shown other than as paid; shown " << testing::PrintToString(prizesSeen_);
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt")) << "left in doubt";
  EXPECT_FALSE(game.save().contains("kPrizesToShow")) << "a prize left waiting";
  EXPECT_EQ(held(), game.server().account().redDiamond);
}

INSTANTIATE_TEST_SUITE_P(Merges, ADayTaskBesideLostMergesTest, testing::ValuesIn(kMergesRows), kRowName);

}  // namespace
}  // namespace lumora

namespace lumora {
namespace {

/// A claim beside the task whose settling asks the server fails for minutes: the claim itself, sent again by the game
/// where no screen offers it, and the record that shows it.
struct FailingRow {
  const char* beside;
  std::vector<const char*> failing;
  const char* fault = nullptr;
};

void PrintTo(const FailingRow& row, std::ostream* out) { *out << row.beside; }

const FailingRow kFailingRows[] = {
    {"AndTheDoubling", {"signInRetOpenAd2"}},
    {"AndTheTwoDayReward", {"rcSignActivityReward", "fetchSignActivityData"}},
    {"AndACashout", {"redPacketWxCashout", "redPacketPullData"}},
    {"AndAMail", {"rcMailAttachment", "pullMails"}},
    {"AndAnInviteAchievement", {"rcInviteAchieve", "getInviteData"}},
    {"AndANewLevelPacket", {"recvMergePetRw"}},
};

class ADayTaskHeldBehindAFailingSettleTest : public BesideAKnownAmount,
                                             public testing::WithParamInterface<FailingRow> {};

// The task that ended after midnight waits for the claim beside it, whose settling asks are answered 500 for five
// minutes: they go at a pace, not once for each balances that come, and once the server is back all settles and the
// task's payment shows once.
TEST_P(ADayTaskHeldBehindAFailingSettleTest, AsksAtAPaceAndSettlesOnceTheServerIsBack) {
  const FailingRow& row = GetParam();
  if (row.fault) GTEST_SKIP() << row.fault;
  const KnownAmount& beside = *std::ranges::find_if(
      kKnownAmounts, [&](const KnownAmount& claim) { return std::string_view(claim.name) == row.beside; });
  drive::Driver& game = arriveBeside(beside);
  const int64_t beforeBeside = game.server().account().redDiamond;
  loseTheReplyOf(game, beside);
  ASSERT_NO_FATAL_FAILURE(claimIntoDoubt(beside));
  const int64_t besidePaid = game.server().account().redDiamond - beforeBeside;
  ASSERT_GT(toMidnight(), 4) << "midnight came before the task";
  const int64_t beforeTask = game.server().account().redDiamond;
  finishTask();
  game.server().fail("recvDayTaskRw", "lose-reply");
  pets().rewards().requestRecvTaskRw(TaskId::kFrogRw, TaskType::kDaily);
  game.wait(0.2);
  GameState::abandonAll();
  const int64_t taskPaid = game.server().account().redDiamond - beforeTask;
  ASSERT_GT(taskPaid, 0);

  for (const char* method : row.failing) game.server().failUntilLifted(method, "500");
  prizesSeen_.clear();
  toastsShown_.clear();
  for (const char* method : row.failing) calls(method);
  calls("getDiamond");
  startAgain(toMidnight() + 30);
  watch(300);
  closeDialogs();
  size_t asks = 0;
  for (const char* method : row.failing) asks += calls(method).size();
  const size_t balances = calls("getDiamond").size();
  EXPECT_LE(asks, 30u) << "the settling asks flood the server";
  EXPECT_LE(balances, 30u) << "the balances asked without a pause";
  EXPECT_LE(toastsShown_.size(), 10u) << "a stack of toasts: " << testing::PrintToString(toastsShown_);

  for (const char* method : row.failing) game.server().lift(method);
  watch(4 * kLongestAskAgainDelay);
  closeDialogs();
  watch(2);
  closeDialogs();
  std::vector<std::string> paid{prizeText(taskPaid)};
  if (besidePaid > 0) paid.push_back(prizeText(besidePaid));
  expectShownOnlyWhatWasPaid(paid);
  EXPECT_EQ(std::ranges::count(prizesSeen_, prizeText(taskPaid)), 1)
      << "the task's payment shown other than once; shown " << testing::PrintToString(prizesSeen_);
  expectTheTasksSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, ADayTaskHeldBehindAFailingSettleTest, testing::ValuesIn(kFailingRows),
                         [](const auto& info) { return std::string(info.param.beside).substr(3); });

}  // namespace
}  // namespace lumora
