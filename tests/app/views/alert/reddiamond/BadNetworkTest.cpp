#include <set>
#include <string>

#include "SeatBoxesTest.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/social/Invitations.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/views/alert/reddiamond/RegisterHongzuanAlertLayer.h"

namespace lumora {
namespace {

class BadNetworkSeatBoxTest : public TwoSeatBoxesTest, public testing::WithParamInterface<SeatBoxKind> {
 protected:
  /// Taps box 7 for its video while another claim's payment may be in the balances but in no figure: its claim does
  /// not go, and says so, and the box stays.
  void tapSevenWhileAnotherIsUnsettled(const SeatBoxKind& kind) {
    press("seat7");
    watchVideo(kind.button);
    driver().wait(0.3);
    EXPECT_TRUE(toasts("上一笔红钻操作尚未确认，请稍后再试"));
    EXPECT_TRUE(calls(kind.method).empty());
    driver().wait(10);
    closeDialogs();
    ASSERT_TRUE(pets().roster().getPetDataById(7)) << "removed unpaid";
  }
};

// Box 7 is paid with its reply lost and its balances refused; box 8 is then claimed for its own video, paid too with
// its reply lost. Had box 8 gone while box 7 waited for the balances that judge it, one rise would hold both prizes:
// box 7 would take it whole, and box 8, found unpaid by what was left, would be claimed again for a box that the
// server no longer holds ("数据异常", which also stops the sky-drop boxes). Box 8 goes once box 7 is judged, and each
// box shows its own prize.
TEST_P(BadNetworkSeatBoxTest, ABoxClaimedWhileAnotherWaitsForTheBalancesGoesOnceThatOneIsJudged) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "lose-reply"));
  const int64_t sevenPaid = game.server().account().redDiamond - before.redDiamond;

  game.server().fail(kind.method, "lose-reply");
  press("seat8");
  watchVideo(kind.button);
  // Both prizes show, each as the server paid it, in whichever order their dialogs stack.
  std::multiset<std::string> shown;
  for (int prize = 0; prize < 2; ++prize) {
    game.until("GotItemAlertLayer", 3);
    shown.insert(game.text("GotItemAlertLayer/labValue"));
    dismissReward();
  }
  const int64_t eightPaid = game.server().account().redDiamond - before.redDiamond - sevenPaid;
  EXPECT_EQ(shown,
            (std::multiset{getRmbStr(static_cast<double>(sevenPaid)), getRmbStr(static_cast<double>(eightPaid))}));
  game.wait(1);
  closeDialogs();
  EXPECT_FALSE(toasts(kind.quality == 0 ? "天降宝箱数据异常，请重启游戏" : "炼化宝箱数据异常，请重启游戏"));
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_FALSE(pets().roster().getPetDataById(8));
  EXPECT_EQ(heldOfKind(kind.quality), 0);
  EXPECT_EQ(calls(kind.method).size(), 2u);
  EXPECT_EQ(game.server().account().videos, before.videos + 2);
  expectSettled();
}

// Box 7 is answered 500 unpaid and its balances refused; a merge then earns red diamonds, whose reply is lost. No
// record tells of a merge, so that its rise would be taken for the box's: the box would leave its seat unpaid, the
// server still holding it. The merge's claim waits for the balances that judge the box, and then goes.
TEST_P(BadNetworkSeatBoxTest, AMergesLostRiseDoesNotPayTheBoxInDoubt) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));

  constexpr int64_t kMergePays = 7;
  game.server().fail("rcWtMergePetRw", "lose-reply");
  pets().rewards().requestRecvMergePetReward(pets().roster().getTopPetLevel() - 1, kMergePays);
  game.wait(3);
  closeDialogs();
  EXPECT_EQ(game.server().account().redDiamond, before.redDiamond + kMergePays) << "the merge was not paid";
  EXPECT_FALSE(game.shows("GotItemAlertLayer")) << "the merge's rise shown as the box's";
  ASSERT_TRUE(pets().roster().getPetDataById(7)) << "removed unpaid";
  EXPECT_EQ(heldOfKind(kind.quality), 2);

  openSevenByItsRetry(kind);
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  expectSettled();
}

// Box 7's claim is answered 500 unpaid and its balances refused; a new level's packet is then paid with its reply lost,
// and no dialog offers it again. Box 7's next tap finds the packet unsettled: the box waits, says so, and the packet
// goes again by itself, which settles it and shows what it paid. The box's tap after that pays it once, as its own.
TEST_P(BadNetworkSeatBoxTest, ABoxWaitingForAPacketThatNoDialogOffersHasItSentAgain) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  int64_t packet = 0;
  ASSERT_NO_FATAL_FAILURE(leaveAnUnofferedPacketBehindSeven(kind, packet));

  press("seat7");
  press(kind.button);
  EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  game.wait(0.5);
  EXPECT_TRUE(toasts("上一笔红钻操作尚未确认，请稍后再试"));
  game.until("GotItemAlertLayer", 8);
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(packet)));
  dismissReward();
  closeDialogs();
  EXPECT_FALSE(pets().doubts().idInDoubt("recvMergePetRw"));
  ASSERT_TRUE(pets().roster().getPetDataById(7)) << "removed unpaid";

  openSevenForItsPrize(kind, before.redDiamond + packet);
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(heldOfKind(kind.quality), 1);
  expectSettled();
}

// A merge is paid with its reply lost, and the balances that the loss asks are refused; box 7 is then tapped for its
// video. Until balances asked since come, the merge's payment may be in them but not in the box's figure: the box's
// claim does not go, and says so. Once they have come, its next tap goes without a second video, and shows its own
// prize, not the merge's.
TEST_P(BadNetworkSeatBoxTest, ABoxWaitsForTheBalancesAfterAMergesLostReply) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  constexpr int64_t kMergePays = 7;
  game.server().fail("rcWtMergePetRw", "lose-reply");
  refuseBalancesTwice();
  pets().rewards().requestRecvMergePetReward(pets().roster().getTopPetLevel() - 1, kMergePays);
  game.wait(0.5);
  ASSERT_EQ(game.server().account().redDiamond, before.redDiamond + kMergePays);
  game.server().takeRequests();

  ASSERT_NO_FATAL_FAILURE(tapSevenWhileAnotherIsUnsettled(kind));

  openSevenForItsPrize(kind, before.redDiamond + kMergePays);
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(heldOfKind(kind.quality), 1);
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  expectSettled();
}

// Box 7's claim is paid and its reply late, past the give-up; the wheel is tapped while it is on its way, and paid with
// its reply lost. A rise that may be the box's is the box's: the wheel waits, and says so, until the balances have
// judged the box. Each shows its own prize, and the box is paid once.
TEST_P(BadNetworkSeatBoxTest, TheWheelWaitsWhileABoxsClaimIsOnItsWay) {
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

  game.server().fail("rcRdDraw", "lose-reply");
  press("nodeRdDraw/button");
  watchVideo("btnVideo");
  game.wait(0.3);
  EXPECT_TRUE(toasts("上一笔红钻操作尚未确认，请稍后再试"));
  // The box's reply is given up for lost, and the balances show it paid.
  game.until("GotItemAlertLayer", 50);
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(sevenPaid)));
  dismissReward();
  closeDialogs();
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(heldOfKind(kind.quality), 1) << "paid twice";

  // The wheel's video was kept: its claim goes without another, and shows what it paid.
  const int64_t beforeWheel = game.server().account().redDiamond;
  press("nodeRdDraw/button");
  press("btnVideo");
  EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  game.until("GotItemAlertLayer", 8);
  const int64_t wheelPaid = game.server().account().redDiamond - beforeWheel;
  EXPECT_GT(wheelPaid, 0);
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(wheelPaid)));
  dismissReward();
  closeDialogs();
  EXPECT_EQ(calls(kind.method).size(), 1u);
  EXPECT_EQ(game.server().account().videos, before.videos + 2);
  expectSettled();
}

// Box 7 is answered 500 unpaid and its balances refused; a day task claimed then waits, refused and told, for the
// balances that judge the box, and goes once they have, paid with its reply lost. The task's amount is known as it
// goes, and the box's next claim records a figure that holds it: the box does not take the task's rise for a prize
// (it would leave its seat unpaid, the server still holding it), nor wait for the task. The box's retry goes without
// a video and pays it, and the task's retry, found done already, pays nothing more.
TEST_P(BadNetworkSeatBoxTest, ADayTasksLostRiseDoesNotPayTheBoxInDoubt) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));

  calls("recvDayTaskRw");
  EXPECT_FALSE(pets().rewards().requestRecvTaskRw(TaskId::kMergePet, TaskType::kDaily));
  game.wait(0.2);
  EXPECT_TRUE(toasts("上一笔红钻操作尚未确认，请稍后再试"));
  game.wait(2);
  EXPECT_TRUE(calls("recvDayTaskRw").empty()) << "the task went while the box waited for the balances";
  game.server().fail("recvDayTaskRw", "lose-reply");
  pets().rewards().requestRecvTaskRw(TaskId::kMergePet, TaskType::kDaily);
  game.wait(3);
  closeDialogs();
  EXPECT_FALSE(game.shows("GotItemAlertLayer")) << "the task's rise shown as the box's";
  ASSERT_TRUE(pets().roster().getPetDataById(7)) << "removed unpaid";
  EXPECT_EQ(heldOfKind(kind.quality), 2);

  openSevenByItsRetry(kind);
  pets().rewards().requestRecvTaskRw(TaskId::kMergePet, TaskType::kDaily);
  game.wait(1);
  EXPECT_TRUE(toasts(std::string(kEarlierClaimPaidText)));
  closeDialogs();
  EXPECT_EQ(calls("recvDayTaskRw").size(), 2u);
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  expectSettled();
}

// Box 7 is answered 500 unpaid and its balances refused; an invitation's achievement is then claimed and paid with
// its reply lost. Its amount is known from the achievements' record: the box does not take its rise for a prize, and
// once the achievement's retry finds it done already, the box's retry goes without a video and pays it.
TEST_P(BadNetworkSeatBoxTest, AnAchievementsLostRiseDoesNotPayTheBoxInDoubt) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  game.server().editAccount(aFriendInvited);
  pets().invitations().requestGetInviteData();
  game.wait(1);
  const auto& achievements = pets().invitations().getInviteAchieveDatas();
  ASSERT_TRUE(achievements && !achievements->empty());
  const InviteAchieve first = achievements->front();
  const Account before = game.server().account();
  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));

  game.server().fail("rcInviteAchieve", "lose-reply");
  pets().invitations().requestRecInviteAchieve(first.tl, first.lv);
  game.wait(3);
  closeDialogs();
  ASSERT_EQ(game.server().account().redDiamond, before.redDiamond + first.rd) << "the achievement was not paid";
  EXPECT_FALSE(game.shows("GotItemAlertLayer")) << "the achievement's rise shown as the box's";
  ASSERT_TRUE(pets().roster().getPetDataById(7)) << "removed unpaid";
  EXPECT_EQ(heldOfKind(kind.quality), 2);

  // Its retry finds it done already, which tells what it paid.
  pets().invitations().requestRecInviteAchieve(first.tl, first.lv);
  game.wait(1);
  EXPECT_TRUE(toasts(std::string(kEarlierClaimPaidText)));
  closeDialogs();
  openSevenByItsRetry(kind);
  EXPECT_EQ(calls("rcInviteAchieve").size(), 2u);
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  expectSettled();
}

// Box 7 is answered 500 unpaid and its balances refused; a throw on the dice board then lands on red diamonds, its
// reply lost. A move is never sent again, and what its cell paid only a rise tells: while the box waits for the
// balances the throw waits too, and says so. The balances show the box unpaid; the throw then goes, and the box's retry
// pays it.
TEST_P(BadNetworkSeatBoxTest, AThrowWhoseReplyIsLostWaitsForTheBoxInDoubt) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));

  game.server().fail("chessThrowDice", "lose-reply");
  EXPECT_FALSE(pets().activities().requestRichPointData(1, BoardMove::kByThrow));
  game.wait(0.3);
  EXPECT_TRUE(toasts("上一笔红钻操作尚未确认，请稍后再试"));
  game.wait(1.5);
  EXPECT_FALSE(pets().doubts().idInDoubt(kind.method)) << "the balances showed it unpaid";
  ASSERT_TRUE(pets().activities().requestRichPointData(1, BoardMove::kByThrow));
  game.wait(3);
  ASSERT_GT(game.server().account().redDiamond, before.redDiamond) << "the cell paid nothing";
  closeDialogs();
  ASSERT_TRUE(pets().roster().getPetDataById(7)) << "removed unpaid";

  const int64_t beforeBox = game.server().account().redDiamond;
  openSevenForItsPrize(kind, beforeBox);
  EXPECT_EQ(heldOfKind(kind.quality), 1);
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  expectSettled();
}

// A throw on the dice board lands on red diamonds with its reply lost, and the balances that the loss asks are
// refused; box 7 is then tapped for its video. Until balances asked since come, what the cell paid may be in them but
// not in the box's figure: the box's claim does not go, and says so, or a 500 to it would have the cell's payment taken
// for its prize and the box leave the farm unpaid. Once they have come, its next tap goes without a second video and
// shows its own prize.
TEST_P(BadNetworkSeatBoxTest, ABoxWaitsForTheBalancesAfterAThrowsLostReply) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  game.server().fail("chessThrowDice", "lose-reply");
  refuseBalancesTwice();
  ASSERT_TRUE(pets().activities().requestRichPointData(1, BoardMove::kByThrow));
  game.wait(0.5);
  const int64_t afterTheThrow = game.server().account().redDiamond;
  ASSERT_GT(afterTheThrow, before.redDiamond) << "the cell paid nothing";
  closeDialogs();
  game.server().takeRequests();

  // Sent, the claim would meet 500s until the balances have come.
  game.server().failUntilLifted(kind.method, "500");
  ASSERT_NO_FATAL_FAILURE(tapSevenWhileAnotherIsUnsettled(kind));
  EXPECT_EQ(heldOfKind(kind.quality), 2);

  game.server().lift(kind.method);
  openSevenForItsPrize(kind, afterTheThrow);
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(heldOfKind(kind.quality), 1);
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  expectSettled();
}

// Box 7 is answered 500 unpaid and its balances refused; box 8, claimed for its video meanwhile, waits for the
// balances that judge box 7, and those are lost too. The player is told, and box 8's next tap goes without a video.
TEST_P(BadNetworkSeatBoxTest, ABoxWaitingForBalancesThatAreLostIsTold) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));

  game.server().fail("getDiamond", "refuse");
  press("seat8");
  watchVideo(kind.button);
  game.wait(0.5);
  EXPECT_TRUE(toasts("网络不太顺畅，请稍后重试")) << "not told";
  EXPECT_TRUE(pets().roster().getPetDataById(8));
  game.wait(3);
  closeDialogs();

  openAgainWithoutAVideo(kind, "seat8");
  dismissReward();
  EXPECT_FALSE(pets().roster().getPetDataById(8));
  EXPECT_EQ(game.server().account().videos, before.videos + 2);
}

// Box 7 is in doubt and the balances are refused; the older wheel's draw waits for them as the timed box does.
TEST_P(BadNetworkSeatBoxTest, TheOlderWheelWaitsForTheBoxInDoubt) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));
  calls("rotDw");
  EXPECT_FALSE(pets().activities().requestRotDraw());
  game.wait(0.3);
  EXPECT_TRUE(toasts("上一笔红钻操作尚未确认，请稍后再试"));
  game.wait(1);
  EXPECT_THAT(calls("rotDw"), testing::IsEmpty());
}

// Box 7 is answered 500 unpaid and its balances refused; the newcomer's packet is then opened for its video, and waits,
// saying so. The balances show the box unpaid; the packet's next tap goes without a video and opens on what it paid,
// and the box's retry pays the box.
TEST_P(BadNetworkSeatBoxTest, TheNewcomersPacketWaitsForTheBoxInDoubtAndKeepsItsVideo) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  game.server().editAccount([](Account& account) { account.newcomerPacketTaken = false; });
  const Account before = game.server().account();
  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));

  showRegisterHongzuanAlert();
  game.wait(0.5);
  watchVideo("btnOpen");
  game.wait(0.3);
  EXPECT_TRUE(toasts("上一笔红钻操作尚未确认，请稍后再试"));
  game.wait(1.5);
  EXPECT_FALSE(game.server().account().newcomerPacketTaken);
  closeDialogs();

  const int64_t beforePacket = game.server().account().redDiamond;
  showRegisterHongzuanAlert();
  game.wait(0.5);
  press("btnOpen");
  EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  game.wait(1);
  EXPECT_TRUE(game.server().account().newcomerPacketTaken);
  EXPECT_EQ(game.text("RegisterHongzuanAlertLayer/labRmb"),
            getRmbStr(static_cast<double>(game.server().account().redDiamond - beforePacket)));
  closeDialogs();

  ASSERT_TRUE(pets().roster().getPetDataById(7)) << "removed unpaid";
  openAgainWithoutAVideo(kind, "seat7");
  dismissReward();
  EXPECT_EQ(heldOfKind(kind.quality), 1);
  EXPECT_EQ(game.server().account().videos, before.videos + 2);
  expectSettled();
}

// Box 7 is answered 500 unpaid and its balances refused; box 8, claimed for its video, waits for the balances that
// judge box 7, and the game is killed at once. After the restart box 8 goes without a second video.
TEST_P(BadNetworkSeatBoxTest, ABoxKilledWhileItWaitsForAnotherKeepsItsVideo) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));

  game.server().fail("getDiamond", "delay=5");
  press("seat8");
  watchVideo(kind.button);
  game.restart();
  game.until("HomeFrameLayer");
  game.wait(2);
  closeDialogs();
  game.wait(0.5);

  openAgainWithoutAVideo(kind, "seat8");
  dismissReward();
  EXPECT_FALSE(pets().roster().getPetDataById(8));
  EXPECT_EQ(game.server().account().videos, before.videos + 2);
}

// Box 7 is answered 500 unpaid and its balances refused; a merge then earns red diamonds, whose claim waits for the
// balances that judge the box, and the game is killed. After the restart the merge's claim goes, and is paid once.
TEST_P(BadNetworkSeatBoxTest, AMergesClaimThatWaitsOutlivesAKill) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));

  constexpr int64_t kMergePays = 7;
  game.server().fail("getDiamond", "delay=5");
  pets().rewards().requestRecvMergePetReward(pets().roster().getTopPetLevel() - 1, kMergePays);
  game.wait(0.5);
  ASSERT_THAT(calls("rcWtMergePetRw"), testing::IsEmpty());
  restartOnTheFarm();
  game.wait(3);
  EXPECT_EQ(calls("rcWtMergePetRw").size(), 1u);
  EXPECT_EQ(game.server().account().redDiamond, before.redDiamond + kMergePays) << "the merge's claim was lost";
  EXPECT_TRUE(pets().roster().getPetDataById(7)) << "removed unpaid";
}

INSTANTIATE_TEST_SUITE_P(Claims, BadNetworkSeatBoxTest, testing::ValuesIn(kSeatBoxKinds), kRowName);

class BadNetworkPrizeTest : public TwoSeatBoxesTest {};

// The newcomer's packet is paid with its reply lost, and found paid by its retry while the balances are refused, so
// that its prize waits for them; meanwhile a throw on the dice board lands on red diamonds, answered. What the cell
// paid is the throw's: the packet opens on its own amount, not on the rise that holds both.
TEST_F(BadNetworkPrizeTest, APrizeWaitingForTheBalancesDoesNotTakeWhatABoardsCellPaid) {
  drive::Driver& game = begin();
  game.server().editAccount([](Account& account) {
    account.newcomerPacketTaken = false;
    account.redDiamond = 5000;
  });
  pets().diamonds().requestGetDiamond();
  game.wait(1);
  const Account before = game.server().account();
  game.server().fail("newRecvRd", "lose-reply");
  for (int ask = 0; ask < 2; ++ask) game.server().fail("getDiamond", "refuse");
  showRegisterHongzuanAlert();
  game.wait(0.5);
  watchVideo("btnOpen");
  game.wait(2.5);
  const int64_t packetPaid = game.server().account().redDiamond - before.redDiamond;
  ASSERT_GT(packetPaid, 0);
  closeDialogs();

  for (int ask = 0; ask < 3; ++ask) game.server().fail("getDiamond", "refuse");
  showRegisterHongzuanAlert();
  game.wait(0.5);
  press("btnOpen");
  EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  game.wait(0.3);
  ASSERT_TRUE(toasts(std::string(kEarlierClaimPaidText)));
  // The board's second cell pays red diamonds.
  ASSERT_TRUE(pets().activities().requestRichPointData(1, BoardMove::kByThrow));
  game.wait(1);
  ASSERT_GT(game.server().account().redDiamond, before.redDiamond + packetPaid) << "the cell paid nothing";

  // The balances come after their growing pauses.
  game.wait(150);
  EXPECT_EQ(game.text("RegisterHongzuanAlertLayer/labRmb"), getRmbStr(static_cast<double>(packetPaid)));
  expectSettled();
}

}  // namespace
}  // namespace lumora
