// Claims in doubt that the game settles by itself, without the screen that offered them: a seat box that waits for a
// cash-out asks the cash-out's record, and a packet that no screen offers goes at a start whose pull failed.
#include "SeatBoxesTest.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/views/alert/reddiamond/NewPetHongzuanAlertLayer.h"

namespace lumora {
namespace {

using PacketAfterAFailedPullTest = RedDiamondTest;

// The new level's packet is answered 500 and closed; the next start's pull is answered 500 too, and the network never
// drops: the packet goes by itself in that run all the same.
TEST_F(PacketAfterAFailedPullTest, APacketInDoubtGoesAfterAStartWhosePullFailed) {
  drive::Driver& game = begin();
  showNewPetHongzuanAlert(6);
  game.wait(0.5);
  const Account before = game.server().account();
  calls("recvMergePetRw");
  game.server().fail("recvMergePetRw", "500");
  watchVideo("btnRecv");
  game.wait(2);
  closeDialogs();
  ASSERT_TRUE(pets().doubts().idInDoubt("recvMergePetRw"));
  ASSERT_EQ(calls("recvMergePetRw").size(), 1u);
  game.server().fail("pullData", "500");
  game.restart();
  game.until("HomeFrameLayer");
  watch(60);
  closeDialogs();
  EXPECT_EQ(calls("recvMergePetRw").size(), 1u) << "not sent again by itself";
  EXPECT_GT(game.server().account().redDiamond - before.redDiamond, 0) << "never paid in this run";
  EXPECT_FALSE(pets().doubts().idInDoubt("recvMergePetRw"));
}

class BoxBehindALostCashoutTest : public TwoSeatBoxesTest, public testing::WithParamInterface<SeatBoxKind> {};

// Box 7 is paid with its reply lost and its balances refused; a cash-out is then paid with its reply lost too. The
// player never opens the cash-out again, and taps box 7 now and then, across a restart: the game asks what settles the
// cash-out, and the box is shown paid once.
TEST_P(BoxBehindALostCashoutTest, ABoxWaitingForACashoutIsSettledWithoutTheCashoutScreen) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  game.server().editAccount([](Account& account) {
    account.redDiamond = 60'000;
    account.videos = 5;
    account.levelSeen = 12;
  });
  pets().diamonds().requestGetDiamond();
  game.wait(1);
  const Account before = game.server().account();
  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "lose-reply"));
  const int64_t prize = game.server().account().redDiamond - before.redDiamond;
  ASSERT_GT(prize, 0);
  game.server().fail("redPacketWxCashout", "lose-reply");
  game.server().fail("getDiamond", "refuse");
  ASSERT_TRUE(pets().cashout().requestWxCashout(99, 1));
  game.wait(2);
  ASSERT_TRUE(pets().doubts().idInDoubt("redPacketWxCashout"));

  prizesSeen_.clear();
  for (int tap = 0; tap < 6 && pets().roster().getPetDataById(7); ++tap) {
    if (tap == 3) {
      // A restart does not ask the tiers either.
      game.restart();
      game.until("HomeFrameLayer");
      game.wait(3);
    }
    closeDialogs();
    press("seat7");
    game.wait(0.5);
    if (game.shows(kind.button)) press(kind.button);
    EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
    watch(60);
  }
  closeDialogs();
  EXPECT_FALSE(pets().roster().getPetDataById(7)) << "still waiting for the cash-out";
  EXPECT_FALSE(pets().doubts().idInDoubt("redPacketWxCashout"));
  EXPECT_EQ(heldOfKind(kind.quality), 1);
  EXPECT_EQ(std::ranges::count(prizesSeen_, getRmbStr(static_cast<double>(prize))), 1) << "not shown once";
  EXPECT_EQ(calls(kind.method).size(), 1u) << "claimed again";
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  EXPECT_EQ(held(), game.server().account().redDiamond);
}

INSTANTIATE_TEST_SUITE_P(Claims, BoxBehindALostCashoutTest, testing::ValuesIn(kSeatBoxKinds), kRowName);

}  // namespace
}  // namespace lumora
