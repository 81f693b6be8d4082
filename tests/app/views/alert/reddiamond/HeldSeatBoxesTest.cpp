#include <set>
#include <string>

#include "SeatBoxesTest.h"
#include "app/configs/TaskId.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdTasks.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/utils/ZyTime.h"

namespace lumora {
namespace {

class HeldSeatBoxTest : public TwoSeatBoxesTest, public testing::WithParamInterface<SeatBoxKind> {
 protected:
  /// What the frog's day task pays.
  static constexpr int64_t kTaskPays = 100;

  static void finishFrogTask() {
    for (int step = 0; step < 2; ++step) gMgr->getAdManager().tasks().taskProgressUp(TaskId::kFrogRw);
  }

  /// Seconds from now to just past the next midnight.
  static double pastMidnight() {
    return static_cast<double>(ZyTime::getZeroClockTimestamp(1) - ZyTime::GetCurrentTime() + 5);
  }
};

// Box 7 is answered 500 unpaid and its balances refused. A day task claimed meanwhile does not go: lost, its doubt
// would stand between the box's figure and the balances that judge it, and nothing settles it once the day has
// turned. The player is told, and the task's button stays to be tapped again; once the balances have judged the box,
// the task goes, paid with its reply lost. On the next day nothing waits for that task: a merge's red diamonds go, the
// wheel turns, and box 7 goes without a second video and shows its prize.
TEST_P(HeldSeatBoxTest, ADayTaskWaitsForABoxInDoubtAndHoldsNothingOnTheNextDay) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));
  finishFrogTask();
  openFromMenu("btnTask");
  calls("recvDayTaskRw");
  toastsSeen_.clear();
  press("task8/btnGet");
  watch(0.5);
  EXPECT_TRUE(toastSeen("上一笔红钻操作尚未确认，请稍后再试"));
  EXPECT_TRUE(calls("recvDayTaskRw").empty()) << "the task went while the box waited for the balances";
  EXPECT_TRUE(isEnabled("task8/btnGet"));
  game.wait(2);
  ASSERT_FALSE(pets().doubts().idInDoubt(kind.method)) << "the balances that the refusal asked did not judge the box";

  const int64_t beforeTask = game.server().account().redDiamond;
  game.server().fail("recvDayTaskRw", "lose-reply");
  press("task8/btnGet");
  game.wait(3);
  EXPECT_EQ(calls("recvDayTaskRw").size(), 1u);
  EXPECT_EQ(game.server().account().redDiamond, beforeTask + kTaskPays);
  closeDialogs();
  ASSERT_TRUE(pets().roster().getPetDataById(7));

  game.restart(pastMidnight());
  game.until("HomeFrameLayer");
  game.wait(3);
  closeDialogs();
  game.wait(0.5);
  constexpr int64_t kMergePays = 7;
  const int64_t beforeMerge = game.server().account().redDiamond;
  pets().rewards().requestRecvMergePetReward(pets().roster().getTopPetLevel() - 1, kMergePays);
  game.wait(30);
  closeDialogs();
  EXPECT_EQ(game.server().account().redDiamond, beforeMerge + kMergePays) << "the merge's claim never went";
  toastsSeen_.clear();
  press("nodeRdDraw/button");
  watchVideo("btnVideo");
  watch(1);
  EXPECT_FALSE(toastSeen("上一笔红钻操作尚未确认，请稍后再试")) << "the wheel refused for the earlier day's task";
  watch(8);
  closeDialogs();

  toastsSeen_.clear();
  const int64_t beforeBox = game.server().account().redDiamond;
  press("seat7");
  press(kind.button);
  EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  watch(5);
  EXPECT_FALSE(toastSeen("上一笔红钻操作尚未确认，请稍后再试")) << "kept waiting for the earlier day's task";
  ASSERT_TRUE(game.shows("GotItemAlertLayer"));
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"),
            getRmbStr(static_cast<double>(game.server().account().redDiamond - beforeBox)));
  dismissReward();
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(heldOfKind(kind.quality), 1);
  EXPECT_EQ(game.server().account().videos, before.videos + 2) << "the wheel's and the box's";
  EXPECT_EQ(held(), game.server().account().redDiamond);
}

// The other order: a day task is paid with its reply lost, the balances that the loss asks late, and box 7 is claimed
// for its video. The box's figure must hold the task's payment, or the box would wait for a task that nothing settles
// once the day has turned: its claim waits, its dialog up, until balances asked after the task came back have come,
// and then goes by itself, answered 500 unpaid. On the next day the player does the task again and claims it, which
// ends yesterday's doubt, and box 7 goes again without a second video: paid once, its prize shown once as the server
// paid it, and nothing left in doubt.
TEST_P(HeldSeatBoxTest, ABoxClaimedAfterALostDayTaskWaitsForTheBalancesThatTellOfIt) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  finishFrogTask();
  game.server().fail("recvDayTaskRw", "lose-reply");
  // The balances that the loss asks, and those that the box asks, come late.
  for (int ask = 0; ask < 2; ++ask) game.server().fail("getDiamond", "delay=12");
  pets().rewards().requestRecvTaskRw(TaskId::kFrogRw, TaskType::kDaily);
  game.wait(0.5);
  closeDialogs();
  ASSERT_TRUE(pets().doubts().idInDoubt("recvDayTaskRw"));
  EXPECT_EQ(game.server().account().redDiamond, before.redDiamond + kTaskPays);

  calls(kind.method);
  game.server().fail(kind.method, "500");
  press("seat7");
  watchVideo(kind.button);
  game.wait(0.5);
  EXPECT_TRUE(calls(kind.method).empty()) << "the box went before the balances told of the task";
  EXPECT_TRUE(game.shows("ADTestAlertLayer") || dialogCount() > 0) << "the box's dialog did not wait";
  watch(14);
  EXPECT_EQ(calls(kind.method).size(), 1u) << "the box never went by itself";
  closeDialogs();
  ASSERT_TRUE(pets().roster().getPetDataById(7));
  EXPECT_EQ(heldOfKind(kind.quality), 2);

  game.restart(pastMidnight());
  game.until("HomeFrameLayer");
  game.wait(3);
  closeDialogs();
  finishFrogTask();
  const int64_t beforeTask = game.server().account().redDiamond;
  pets().rewards().requestRecvTaskRw(TaskId::kFrogRw, TaskType::kDaily);
  game.wait(2);
  closeDialogs();
  EXPECT_EQ(game.server().account().redDiamond, beforeTask + kTaskPays) << "today's task";
  ASSERT_FALSE(pets().doubts().idInDoubt("recvDayTaskRw"));

  prizesSeen_.clear();
  toastsSeen_.clear();
  const int64_t beforeBox = game.server().account().redDiamond;
  press("seat7");
  press(kind.button);
  EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  watch(5);
  closeDialogs();
  EXPECT_FALSE(toastSeen("上一笔红钻操作尚未确认，请稍后再试")) << "kept waiting for the earlier day's task";
  const int64_t boxPaid = game.server().account().redDiamond - beforeBox;
  EXPECT_GT(boxPaid, 0) << "the box left its seat unpaid";
  EXPECT_EQ(prizesSeen_, std::vector{getRmbStr(static_cast<double>(boxPaid))});
  EXPECT_EQ(heldOfKind(kind.quality), 1);
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  expectSettled();
}

// Box 7's claim is paid and its reply late; box 8 is claimed for its video meanwhile, and held behind it. The game is
// killed while box 8 is held. After the restart box 7 is found paid, and box 8 goes without a second video; each box
// is paid once and shows its own prize.
TEST_P(HeldSeatBoxTest, ABoxHeldBehindAnotherKeepsItsVideoThroughAKill) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  game.server().fail(kind.method, "delay=40");
  press("seat7");
  watchVideo(kind.button);
  game.wait(0.5);
  const int64_t sevenPaid = game.server().account().redDiamond - before.redDiamond;
  ASSERT_GT(sevenPaid, 0);
  closeDialogs();
  press("seat8");
  watchVideo(kind.button);
  game.wait(0.5);
  EXPECT_EQ(calls(kind.method).size(), 1u) << "box 8 went while box 7's claim was on its way";

  game.restart();
  game.until("HomeFrameLayer");
  watch(4);
  closeDialogs();
  const int64_t beforeEight = game.server().account().redDiamond;
  press("seat8");
  press(kind.button);
  EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  watch(4);
  const int64_t eightPaid = game.server().account().redDiamond - beforeEight;
  EXPECT_EQ(std::multiset<std::string>(prizesSeen_.begin(), prizesSeen_.end()),
            (std::multiset{getRmbStr(static_cast<double>(sevenPaid)), getRmbStr(static_cast<double>(eightPaid))}));
  closeDialogs();
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_FALSE(pets().roster().getPetDataById(8));
  EXPECT_EQ(heldOfKind(kind.quality), 0);
  EXPECT_EQ(game.server().account().videos, before.videos + 2);
  expectSettled();
}

// Box 7's claim is paid and its reply late; box 8 is claimed for its video meanwhile, held behind it, and the player
// closes its dialog. Box 8 goes by itself once box 7 is answered: each box is paid once, and each prize is shown once
// on the farm, though no dialog waits for it.
TEST_P(HeldSeatBoxTest, ABoxHeldBehindAnotherIsShownAfterItsDialogCloses) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  game.server().fail(kind.method, "delay=6");
  press("seat7");
  watchVideo(kind.button);
  game.wait(0.5);
  const int64_t sevenPaid = game.server().account().redDiamond - before.redDiamond;
  ASSERT_GT(sevenPaid, 0);
  closeDialogs();
  press("seat8");
  watchVideo(kind.button);
  game.wait(0.3);
  closeDialogs();
  const int64_t beforeEight = game.server().account().redDiamond;
  watch(12);
  const int64_t eightPaid = game.server().account().redDiamond - beforeEight;
  EXPECT_GT(eightPaid, 0) << "the held box never went";
  EXPECT_EQ(std::multiset<std::string>(prizesSeen_.begin(), prizesSeen_.end()),
            (std::multiset{getRmbStr(static_cast<double>(sevenPaid)), getRmbStr(static_cast<double>(eightPaid))}));
  closeDialogs();
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_FALSE(pets().roster().getPetDataById(8));
  EXPECT_EQ(heldOfKind(kind.quality), 0);
  EXPECT_EQ(game.server().account().videos, before.videos + 2);
  expectSettled();
}

// Box 8, held behind box 7's claim on its way, is tapped again after its dialog closes: the tap asks no second video,
// and box 8 is claimed once.
TEST_P(HeldSeatBoxTest, ABoxHeldBehindAnotherTappedAgainIsClaimedOnce) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  game.server().fail(kind.method, "delay=6");
  press("seat7");
  watchVideo(kind.button);
  game.wait(0.5);
  closeDialogs();
  press("seat8");
  watchVideo(kind.button);
  game.wait(0.3);
  closeDialogs();
  press("seat8");
  press(kind.button);
  EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  watch(12);
  closeDialogs();
  EXPECT_EQ(calls(kind.method).size(), 2u);
  EXPECT_EQ(prizesSeen_.size(), 2u);
  EXPECT_FALSE(pets().roster().getPetDataById(8));
  EXPECT_EQ(heldOfKind(kind.quality), 0);
  EXPECT_EQ(game.server().account().videos, before.videos + 2);
  expectSettled();
}

// Box 7 is paid with its reply lost while box 8 is held behind it, and the balances that are to judge box 7 are
// answered 500 for a while. Box 8's dialog is told so, not left waiting in silence; once the balances come, box 7 is
// shown paid, and box 8's next tap goes without a second video. Each box is paid once and shows its own prize.
TEST_P(HeldSeatBoxTest, ABoxHeldBehindAnotherIsToldWhenTheBalancesMeetAServerFault) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  game.server().fail(kind.method, "lose-reply");
  for (int ask = 0; ask < 4; ++ask) game.server().fail("getDiamond", "500");
  press("seat7");
  watchVideo(kind.button);
  game.wait(0.3);
  const int64_t sevenPaid = game.server().account().redDiamond - before.redDiamond;
  closeDialogs();
  press("seat8");
  watchVideo(kind.button);
  watch(8);
  EXPECT_TRUE(toastSeen("网络处理异常，请稍后再试(500)"));
  closeDialogs();
  watch(20);
  EXPECT_EQ(prizesSeen_, std::vector{getRmbStr(static_cast<double>(sevenPaid))});
  closeDialogs();
  ASSERT_TRUE(pets().roster().getPetDataById(8));

  const int64_t beforeEight = game.server().account().redDiamond;
  openAgainWithoutAVideo(kind, "seat8");
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"),
            getRmbStr(static_cast<double>(game.server().account().redDiamond - beforeEight)));
  dismissReward();
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_FALSE(pets().roster().getPetDataById(8));
  EXPECT_EQ(heldOfKind(kind.quality), 0);
  EXPECT_EQ(game.server().account().videos, before.videos + 2);
  expectSettled();
}

// Box 7's claim is paid and its reply late; a merge earns red diamonds meanwhile, whose claim waits behind it, and the
// game is killed. After the restart box 7 is found paid by the balances, and the merge's claim goes: the server pays
// both once, and box 7 shows its own prize, not the merge's.
TEST_P(HeldSeatBoxTest, AMergeHeldBehindABoxGoesAfterAKill) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  game.server().fail(kind.method, "delay=40");
  press("seat7");
  watchVideo(kind.button);
  game.wait(0.5);
  const int64_t sevenPaid = game.server().account().redDiamond - before.redDiamond;
  ASSERT_GT(sevenPaid, 0);
  closeDialogs();
  constexpr int64_t kMergePays = 7;
  pets().rewards().requestRecvMergePetReward(pets().roster().getTopPetLevel() - 1, kMergePays);
  game.wait(0.5);
  ASSERT_EQ(game.server().account().redDiamond, before.redDiamond + sevenPaid) << "the merge went behind the box";

  game.restart();
  backOnTheFarmAfterTheSignIn();
  EXPECT_EQ(game.server().account().redDiamond, before.redDiamond + sevenPaid + kMergePays);
  EXPECT_EQ(prizesSeen_, std::vector{getRmbStr(static_cast<double>(sevenPaid))});
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(heldOfKind(kind.quality), 1);
  EXPECT_FALSE(game.save().contains("kHeldMerges"));
  expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, HeldSeatBoxTest, testing::ValuesIn(kSeatBoxKinds), kRowName);

/// Where the farm is when balances find box 7 paid, its dialog gone, and whether the game is killed before the farm
/// shows it.
struct FoundPaid {
  const char* name;
  /// As the game starts, by the balances that a merge held behind the box asks; else on the tower, by the ledger's
  /// asks after the box's lost reply.
  bool atTheStart;
  bool killedBeforeTheFarm;
};

constexpr FoundPaid kFoundPaid[] = {
    {"AtTheStartKilledBeforeTheFarm", true, true},
    {"OnTheTower", false, false},
    {"OnTheTowerKilledThere", false, true},
};

class ABoxFoundPaidAwayFromTheFarmTest : public TwoSeatBoxesTest,
                                         public testing::WithParamInterface<std::tuple<SeatBoxKind, FoundPaid>> {};

// Box 7 is paid with its reply lost or late, its dialog closed, and the balances find it paid while the farm is not up
// to show it: as the game starts, before the home screen listens, or while the player is on the tower. Its prize is
// shown once the farm is up, once, also when the game is killed before that.
TEST_P(ABoxFoundPaidAwayFromTheFarmTest, IsShownOnceOnTheFarm) {
  const auto& [kind, road] = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  constexpr int64_t kMergePays = 7;
  if (road.atTheStart) {
    game.server().fail(kind.method, "delay=40");
    press("seat7");
    watchVideo(kind.button);
    game.wait(0.5);
    closeDialogs();
    pets().rewards().requestRecvMergePetReward(pets().roster().getTopPetLevel() - 1, kMergePays);
    game.wait(0.5);
    game.restart();
    for (double waited = 0; waited < 20 && !game.shows("HomeFrameLayer"); waited += kLook) game.wait(kLook);
  } else {
    game.server().fail(kind.method, "lose-reply");
    refuseBalancesTwice();
    press("seat7");
    watchVideo(kind.button);
    game.wait(0.5);
    closeDialogs();
    press("btnTower");
    game.until("TowerScene", 3);
    watch(8);
    EXPECT_TRUE(prizesSeen_.empty()) << "shown on the tower";
  }
  const int64_t sevenPaid = game.server().account().redDiamond - before.redDiamond - (road.atTheStart ? kMergePays : 0);
  ASSERT_GT(sevenPaid, 0);
  ASSERT_FALSE(pets().roster().getPetDataById(7)) << "not found paid yet";
  ASSERT_FALSE(pets().activities().farmUp());

  if (road.killedBeforeTheFarm) {
    game.restart();
    backOnTheFarmAfterTheSignIn();
  } else {
    game.back();
    game.until("HomeScene", 3);
    watch(3);
    closeDialogs();
  }
  EXPECT_EQ(prizesSeen_, std::vector{getRmbStr(static_cast<double>(sevenPaid))});
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(heldOfKind(kind.quality), 1);
  EXPECT_FALSE(game.save().contains("kPrizesForTheFarm"));
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  expectSettled();

  // Shown, it is not shown again at the next start.
  prizesSeen_.clear();
  game.restart();
  backOnTheFarmAfterTheSignIn();
  EXPECT_TRUE(prizesSeen_.empty()) << "shown again";
}

INSTANTIATE_TEST_SUITE_P(Claims, ABoxFoundPaidAwayFromTheFarmTest,
                         testing::Combine(testing::ValuesIn(kSeatBoxKinds), testing::ValuesIn(kFoundPaid)),
                         kJoinedNames);

}  // namespace
}  // namespace lumora
