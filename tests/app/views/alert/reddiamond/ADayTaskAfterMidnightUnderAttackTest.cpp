// A day's task claimed in the day's last seconds and killed before its answer, on a bad network: with a second task,
// the red-diamond box, the wheel, the sign-in draw, its doubling or a cash-out in doubt beside it, the task claimed
// again on the new day, the game killed again, the disk full as the prize is to show, another player on the phone, and
// a store of an older game. Each amount the server paid shows once and as paid, nothing shows that it did not pay, no
// claim goes twice, nothing is left in doubt, every failure is told, and the farm's figures end as the server's.

#include <string>
#include <vector>

#include "DayTaskAtMidnight.h"
#include "PrizesInDoubt.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "common/GameState.h"

namespace lumora {
namespace {

/// How the task is claimed again on the new day: not at all, or its send answered, its reply lost, its send refused,
/// or its reply lost and the game killed at once. One that fails is tapped again until it is settled.
enum class Again { kNone, kAnswered, kLost, kRefused, kKilled };

/// When the game is killed again after midnight.
enum class Kill { kNone, kBeforeTheBalances, kAfterTheBalances };

struct Attack {
  friend void PrintTo(const Attack& attack, std::ostream* out) { *out << attack.name; }
  const char* name;
  /// What the task's send meets in the day's last seconds.
  const char* send = "lose-reply";
  /// Whether the frog's task is claimed; without it, the row shows the claim beside it alone across midnight.
  bool task = true;
  /// Whether the lotus's task is claimed in the same seconds, its send meeting the same.
  bool secondTask = false;
  /// The box's or the wheel's place among `kPrizesInDoubt`, left in doubt just before the task with its reply lost; -1
  /// for none.
  int beside = -1;
  /// The place among `kKnownAmounts` of a claim of a known amount left in doubt just before the task with its reply
  /// lost; -1 for none.
  int known = -1;
  /// Whether the record of the claim beside is refused after midnight until the balances have come, so that it is
  /// still in doubt when they do.
  bool besideUnsettled = false;
  Again again = Again::kNone;
  /// Whether the task is claimed again once the balances have come, rather than before.
  bool againAfterTheBalances = false;
  Kill kill = Kill::kNone;
  /// Whether the prize that waits on disk is one an older game saved, without the task's amount.
  bool olderStore = false;
  /// Whether the disk is full as the balances come, and has room again after a kill.
  bool diskFull = false;
  /// Whether another player logs in on the phone while the prize waits for the balances.
  bool anotherPlayer = false;
  const char* fault = nullptr;
};

const Attack kAttacks[] = {
    {.name = "TwoTasksPaid", .secondTask = true},
    {.name = "TwoTasksRefused", .send = "refuse", .secondTask = true},
    {.name = "TwoTasksPaidAndKilledBeforeTheBalances", .secondTask = true, .kill = Kill::kBeforeTheBalances},
    {.name = "TheBoxAlone", .task = false, .beside = 2},
    {.name = "TheWheelAlone", .task = false, .beside = 3},
    {.name = "BesideTheBox", .beside = 2},
    {.name = "BesideTheWheel", .beside = 3},
    {.name = "RefusedBesideTheBox", .send = "refuse", .beside = 2},
    {.name = "RefusedBesideTheWheel", .send = "refuse", .beside = 3},
    {.name = "RefusedBesideTheBoxStillInDoubt", .send = "refuse", .beside = 2, .besideUnsettled = true},
    {.name = "BesideTheWheelStillInDoubt", .beside = 3, .besideUnsettled = true},
    {.name = "BesideTheWheelKilledBeforeTheBalances", .beside = 3, .kill = Kill::kBeforeTheBalances},
    {.name = "RefusedBesideTheBoxKilledBeforeTheBalances",
     .send = "refuse",
     .beside = 2,
     .kill = Kill::kBeforeTheBalances},
    {.name = "BesideTheSignInDraw", .known = 0},
    {.name = "BesideTheDoubling", .known = 1},
    {.name = "BesideACashout", .known = 4},
    {.name = "RefusedBesideTheSignInDraw", .send = "refuse", .known = 0},
    {.name = "RefusedBesideACashout", .send = "refuse", .known = 4},
    {.name = "BesideTheSignInDrawKilledBeforeTheBalances", .known = 0, .kill = Kill::kBeforeTheBalances},
    {.name = "ClaimedAgainAnsweredBeforeTheBalances", .again = Again::kAnswered},
    {.name = "ClaimedAgainLostBeforeTheBalances", .again = Again::kLost},
    {.name = "ClaimedAgainRefusedBeforeTheBalances", .again = Again::kRefused},
    {.name = "ClaimedAgainKilledBeforeTheBalances", .again = Again::kKilled},
    {.name = "RefusedClaimedAgainAnsweredBeforeTheBalances", .send = "refuse", .again = Again::kAnswered},
    {.name = "ClaimedAgainAnsweredAfterTheBalances", .again = Again::kAnswered, .againAfterTheBalances = true},
    {.name = "ClaimedAgainLostAfterTheBalances", .again = Again::kLost, .againAfterTheBalances = true},
    {.name = "ClaimedAgainKilledAfterTheBalances", .again = Again::kKilled, .againAfterTheBalances = true},
    {.name = "KilledBeforeTheBalancesThenClaimedAgain", .again = Again::kAnswered, .kill = Kill::kBeforeTheBalances},
    {.name = "KilledAfterTheBalances", .kill = Kill::kAfterTheBalances},
    {.name = "KilledBeforeTheBalancesFromAnOlderStore", .kill = Kill::kBeforeTheBalances, .olderStore = true},
    {.name = "RefusedKilledBeforeTheBalancesFromAnOlderStore",
     .send = "refuse",
     .kill = Kill::kBeforeTheBalances,
     .olderStore = true},
    {.name = "TheDiskFullAsItShows", .diskFull = true},
    {.name = "TheDiskFullAsItShowsKilledBeforeTheBalances", .kill = Kill::kBeforeTheBalances, .diskFull = true},
    {.name = "AnotherPlayerWhileItWaits", .anotherPlayer = true},
};

class ADayTaskAfterMidnightUnderAttackTest : public DayTaskAtMidnight<PrizesTest>,
                                             public testing::WithParamInterface<Attack> {
 protected:
  /// The claims of the day task since the last look.
  size_t taskSends() { return calls("recvDayTaskRw").size(); }

  /// Claims the frog's task again on the new day, meeting the row's fault, and taps it again until it is settled.
  /// Returns what the server paid for it.
  int64_t claimAgain(const Attack& attack) {
    drive::Driver& game = driver();
    const int64_t before = game.server().account().redDiamond;
    finishTask();
    toastsSeen_.clear();
    const char* fault = attack.again == Again::kRefused    ? "refuse"
                        : attack.again == Again::kAnswered ? nullptr
                                                           : "lose-reply";
    if (fault) game.server().fail("recvDayTaskRw", fault);
    pets().rewards().requestRecvTaskRw(TaskId::kFrogRw, TaskType::kDaily);
    game.wait(0.2);
    if (attack.again == Again::kKilled) {
      GameState::abandonAll();
      startAgain(5);
    } else {
      watch(3);
      if (fault) {
        EXPECT_FALSE(toastsSeen_.empty()) << "the new day's failed claim untold";
      }
      closeDialogs();
    }
    size_t taps = 1;
    for (; taps < 4 && pets().doubts().idInDoubt("recvDayTaskRw"); ++taps) {
      pets().rewards().requestRecvTaskRw(TaskId::kFrogRw, TaskType::kDaily);
      watch(3);
      closeDialogs();
    }
    EXPECT_EQ(taskSends(), taps) << "a claim of the new day's task sent other than once a tap";
    EXPECT_FALSE(pets().doubts().idInDoubt("recvDayTaskRw")) << "the new day's claim left in doubt";
    return game.server().account().redDiamond - before;
  }

  /// Strips the task's amount from the prize that waits on disk, as an older game saved it.
  void asAnOlderGameSavedIt() {
    Json prizes = pets().save().read("kPrizesToShow");
    ASSERT_TRUE(prizes.isArray()) << "no prize waits";
    Json::Array stripped;
    for (Json prize : prizes.elements()) {
      EXPECT_TRUE(prize.contains("pays")) << "the task's amount unsaved";
      prize.erase("pays");
      stripped.push_back(std::move(prize));
    }
    pets().save().write("kPrizesToShow", Json(std::move(stripped)));
    ASSERT_TRUE(pets().save().flush());
  }
};

TEST_P(ADayTaskAfterMidnightUnderAttackTest, ShowsEachPaymentOnceAndSettles) {
  const Attack& attack = GetParam();
  if (attack.fault) GTEST_SKIP() << attack.fault;
  drive::Driver& game = begin();
  startAgain(toMidnight() - 40);
  std::vector<std::string> expected;
  const PrizeInDoubt* beside = attack.beside >= 0 ? &kPrizesInDoubt[attack.beside] : nullptr;
  if (beside) {
    const int64_t before = game.server().account().redDiamond;
    beside->leaveInDoubt(*this, "lose-reply");
    ASSERT_TRUE(pets().doubts().idInDoubt(beside->method));
    const int64_t paid = game.server().account().redDiamond - before;
    ASSERT_GT(paid, 0);
    expected.push_back(prizeText(paid));
  }
  const KnownAmount* known = attack.known >= 0 ? &kKnownAmounts[attack.known] : nullptr;
  if (known) {
    known->prepare(game);
    game.wait(1);
    closeDialogs();
    const int64_t before = game.server().account().redDiamond;
    loseTheReplyOf(game, *known);
    ASSERT_NO_FATAL_FAILURE(claimIntoDoubt(*known));
    const int64_t paid = game.server().account().redDiamond - before;
    if (paid > 0) expected.push_back(prizeText(paid));
  }
  ASSERT_GT(toMidnight(), 4) << "midnight came before the task";

  // The day's last seconds: the task or tasks claimed, and the game killed before any answer.
  const int64_t beforeTasks = game.server().account().redDiamond;
  if (attack.task) {
    finishTask();
    game.server().fail("recvDayTaskRw", attack.send);
    pets().rewards().requestRecvTaskRw(TaskId::kFrogRw, TaskType::kDaily);
  }
  if (attack.secondTask) {
    finishTask(TaskId::kHehuaRw);
    game.server().fail("recvDayTaskRw", attack.send);
    pets().rewards().requestRecvTaskRw(TaskId::kHehuaRw, TaskType::kDaily);
  }
  game.wait(0.2);
  GameState::abandonAll();
  EXPECT_EQ(taskSends(), (attack.task ? 1u : 0u) + (attack.secondTask ? 1u : 0u));
  const int64_t tasksPaid = game.server().account().redDiamond - beforeTasks;
  for (int64_t paid = tasksPaid; paid > 0; paid -= 100) expected.push_back(prizeText(100));
  ASSERT_TRUE(tasksPaid == 0 || std::string_view(attack.send) == "lose-reply");
  ASSERT_GT(toMidnight(), 0) << "midnight came before the kill";

  prizesSeen_.clear();
  toastsShown_.clear();
  const bool failing = attack.kill == Kill::kBeforeTheBalances || attack.again != Again::kNone ||
                       attack.anotherPlayer || attack.diskFull;
  if (failing && !attack.againAfterTheBalances) {
    for (const char* method : {"pullData", "getDiamond"}) game.server().failUntilLifted(method, "lose-reply");
  }
  const char* besideRecord = !beside ? nullptr : attack.beside == 2 ? "getRdBoxData" : "getRdDrawData";
  if (attack.besideUnsettled) game.server().failUntilLifted(besideRecord, "refuse");
  startAgain(toMidnight() + 30);
  EXPECT_EQ(taskSends(), 0u) << "the last day's claim sent again on the new day";
  if (attack.kill == Kill::kBeforeTheBalances) {
    if (attack.olderStore) {
      ASSERT_NO_FATAL_FAILURE(asAnOlderGameSavedIt());
    }
    GameState::abandonAll();
    if (attack.again == Again::kNone && !attack.diskFull) {
      for (const char* method : {"pullData", "getDiamond"}) game.server().lift(method);
    }
    startAgain(5);
  }
  if (attack.anotherPlayer) {
    closeDialogs();
    gMgr->getLoginManager().clearUserCache();
    pets().doubts().paidByAnother(100);
    EXPECT_FALSE(game.save().contains("kPrizesToShow")) << "the earlier player's prize kept for the next";
    for (const char* method : {"pullData", "getDiamond"}) game.server().lift(method);
    pets().diamonds().requestGetDiamond();
    watch(5);
    EXPECT_THAT(prizesSeen_, testing::IsEmpty()) << "the earlier player's prize shown to the next";
    return;
  }
  int64_t againPaid = 0;
  if (attack.again != Again::kNone && !attack.againAfterTheBalances) {
    againPaid = claimAgain(attack);
    for (const char* method : {"pullData", "getDiamond"}) game.server().lift(method);
  }
  if (attack.diskFull) {
    game.limitDisk(0);
    toastsSeen_.clear();
  }
  for (const char* method : {"pullData", "getDiamond"}) game.server().lift(method);
  waitForTheBalances();
  if (attack.diskFull) {
    EXPECT_TRUE(toastSeen(std::string(pets().save().unsavedToast())) || prizesSeen_.empty()) << "the full disk untold";
    GameState::abandonAll();
    game.limitDisk(std::nullopt);
    startAgain(5);
    waitForTheBalances();
  }
  if (attack.again != Again::kNone && attack.againAfterTheBalances) {
    againPaid = claimAgain(attack);
    waitForTheBalances();
  }
  if (againPaid > 0) expected.push_back(prizeText(againPaid));
  if (attack.besideUnsettled) {
    game.server().lift(besideRecord);
  }
  if (beside && pets().doubts().idInDoubt(beside->method)) {
    beside->openAgain(*this);
    watch(5);
    closeDialogs();
  }
  if (known && pets().doubts().idInDoubt(known->method)) {
    known->claim();
    watch(5);
    closeDialogs();
  }
  if (attack.kill == Kill::kAfterTheBalances) {
    GameState::abandonAll();
    startAgain(5);
    waitForTheBalances();
  }

  if ((beside || known) && attack.task) {
    // The task's end after midnight leaves the rise that it shares with the claim beside untold apart: each may show
    // without its figure, but nothing shows that was not paid, nor twice.
    expectShownOnlyWhatWasPaid(expected);
  } else {
    EXPECT_THAT(prizesSeen_, testing::UnorderedElementsAreArray(expected));
  }
  EXPECT_EQ(againPaid, attack.again == Again::kNone ? 0 : 100) << "the new day's task paid other than once";
  expectTheTasksSettled();
  EXPECT_EQ(game.text("HomeMainLayer/labRmb"), getRmbStr(static_cast<double>(game.server().account().redDiamond), ""));
}

INSTANTIATE_TEST_SUITE_P(Attacks, ADayTaskAfterMidnightUnderAttackTest, testing::ValuesIn(kAttacks), kRowName);

}  // namespace
}  // namespace lumora
