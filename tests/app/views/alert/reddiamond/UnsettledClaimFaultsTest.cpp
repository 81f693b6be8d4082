#include "SeatBoxesTest.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/reddiamond/NewPetHongzuanAlertLayer.h"

namespace lumora {
namespace {

class BoxBeforeTheBalancesLostTest : public TwoSeatBoxesTest, public testing::WithParamInterface<SeatBoxKind> {};

// Box 7 is claimed while the balance is unknown, and paid with its reply lost. Its retry must not open box 8.
TEST_P(BoxBeforeTheBalancesLostTest, ALostBoxClaimedBeforeTheBalancesIsNotPaidTwice) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind, {{"pullData", "500"}, {"getDiamond", "500"}, {"getDiamond", "500"}},
                                           [](Account& account) { account.redDiamond = 500; });
  ASSERT_FALSE(pets().wallet().knownRedDiamond());
  const Account before = game.server().account();
  game.server().fail(kind.method, "lose-reply");
  press("seat7");
  watchVideo(kind.button);
  game.wait(6);
  closeDialogs();
  const int64_t firstPaid = game.server().account().redDiamond - before.redDiamond;
  EXPECT_GT(firstPaid, 0);
  EXPECT_EQ(heldOfKind(kind.quality), 1);
  // Tap it again.
  if (pets().roster().getPetDataById(7)) {
    press("seat7");
    game.wait(0.5);
    if (game.shows(kind.button)) press(kind.button);
    game.wait(3);
    closeDialogs();
  }
  EXPECT_EQ(heldOfKind(kind.quality), 1) << "paid twice: the retry opened box 8";
  EXPECT_TRUE(pets().roster().getPetDataById(8));
  EXPECT_EQ(calls(kind.method).size(), 1u);
  EXPECT_EQ(held(), game.server().account().redDiamond);
}

INSTANTIATE_TEST_SUITE_P(Claims, BoxBeforeTheBalancesLostTest, testing::ValuesIn(kSeatBoxKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumora

namespace lumora {
namespace {

class BoxBesideAnEarlierDaysDrawTest : public TwoSeatBoxesTest, public testing::WithParamInterface<SeatBoxKind> {};

// Box 7 waits unpaid in doubt; the sign-in draw is paid with its reply lost and no record comes. On the next day the
// draw goes again, which ends yesterday's doubt: yesterday's payment must not be taken for box 7's prize.
TEST_P(BoxBesideAnEarlierDaysDrawTest, AnEarlierDaysDrawEndedByTodaysDrawDoesNotPayTheBox) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));
  for (int i = 0; i < 6; ++i) game.server().fail("pullData", "refuse");
  game.server().fail("signIn2", "lose-reply");
  const int64_t beforeDraw = game.server().account().redDiamond;
  pets().rewards().requestGetSignDrawAward(2);
  game.wait(3);
  closeDialogs();
  ASSERT_TRUE(pets().doubts().idInDoubt("signIn2"));
  const int64_t drawPaid = game.server().account().redDiamond - beforeDraw;
  ASSERT_GT(drawPaid, 0);
  ASSERT_TRUE(pets().roster().getPetDataById(7));

  for (int i = 0; i < 6; ++i) game.server().fail("pullData", "refuse");
  game.restart(static_cast<double>(ZyTime::getZeroClockTimestamp(1) - ZyTime::GetCurrentTime() + 5));
  game.until("HomeFrameLayer");
  game.wait(3);
  closeDialogs();
  ASSERT_TRUE(pets().doubts().idInDoubt("signIn2")) << "ended by a record already";
  pets().rewards().requestGetSignDrawAward(3);
  game.wait(3);
  closeDialogs();
  ASSERT_FALSE(pets().doubts().idInDoubt("signIn2"));

  const int64_t beforeBox = game.server().account().redDiamond;
  prizesSeen_.clear();
  if (pets().roster().getPetDataById(7)) {
    press("seat7");
    game.wait(0.5);
    if (game.shows(kind.button)) press(kind.button);
    EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
    watch(5);
    closeDialogs();
  }
  const int64_t boxPaid = game.server().account().redDiamond - beforeBox;
  EXPECT_GT(boxPaid, 0) << "the box left its seat unpaid; prizes shown: " << ::testing::PrintToString(prizesSeen_);
  EXPECT_EQ(heldOfKind(kind.quality), 1);
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(held(), game.server().account().redDiamond);
}

INSTANTIATE_TEST_SUITE_P(Claims, BoxBesideAnEarlierDaysDrawTest, testing::ValuesIn(kSeatBoxKinds),
                         [](const auto& info) { return std::string(info.param.name); });

class BoxBesideAForgottenDoublingTest : public TwoSeatBoxesTest, public testing::WithParamInterface<SeatBoxKind> {};

// Box 7 waits unpaid in doubt; the draw is answered and its doubling paid with its reply lost, and no record
// comes. On the next day a draw moves the sign day, which ends the doubling's doubt: its payment must not be
// taken for box 7's prize.
TEST_P(BoxBesideAForgottenDoublingTest, ADoublingEndedByALaterDrawDoesNotPayTheBox) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));
  for (int i = 0; i < 6; ++i) game.server().fail("pullData", "refuse");
  pets().rewards().requestGetSignDrawAward(2);
  game.wait(3);
  closeDialogs();
  ASSERT_FALSE(pets().doubts().idInDoubt("signIn2"));
  game.server().fail("signInRetOpenAd2", "lose-reply");
  const int64_t beforeDoubling = game.server().account().redDiamond;
  pets().rewards().requestSignAdAward(2, 1);
  game.wait(3);
  closeDialogs();
  ASSERT_TRUE(pets().doubts().idInDoubt("signInRetOpenAd2"));
  const int64_t doublingPaid = game.server().account().redDiamond - beforeDoubling;
  ASSERT_GT(doublingPaid, 0);

  for (int i = 0; i < 6; ++i) game.server().fail("pullData", "refuse");
  game.restart(static_cast<double>(ZyTime::getZeroClockTimestamp(1) - ZyTime::GetCurrentTime() + 5));
  game.until("HomeFrameLayer");
  game.wait(3);
  closeDialogs();
  ASSERT_TRUE(pets().doubts().idInDoubt("signInRetOpenAd2")) << "settled already";
  pets().rewards().requestGetSignDrawAward(3);
  game.wait(3);
  closeDialogs();
  // The pulls refused above may still be waiting: asked until one comes.
  for (int pull = 0; pull < 20 && pets().doubts().idInDoubt("signInRetOpenAd2"); ++pull) {
    pets().sync().requestPullData();
    game.wait(1);
  }
  game.wait(3);
  closeDialogs();
  ASSERT_FALSE(pets().doubts().idInDoubt("signInRetOpenAd2"));

  const int64_t beforeBox = game.server().account().redDiamond;
  prizesSeen_.clear();
  if (pets().roster().getPetDataById(7)) {
    press("seat7");
    game.wait(0.5);
    if (game.shows(kind.button)) press(kind.button);
    watch(5);
    closeDialogs();
  }
  const int64_t boxPaid = game.server().account().redDiamond - beforeBox;
  EXPECT_GT(boxPaid, 0) << "the box left its seat unpaid; prizes shown: " << ::testing::PrintToString(prizesSeen_)
                        << ", the doubling paid " << doublingPaid;
  EXPECT_EQ(heldOfKind(kind.quality), 1);
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(held(), game.server().account().redDiamond);
}

INSTANTIATE_TEST_SUITE_P(Claims, BoxBesideAForgottenDoublingTest, testing::ValuesIn(kSeatBoxKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumora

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

}  // namespace
}  // namespace lumora

namespace lumora {
namespace {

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
    game.wait(60);
  }
  EXPECT_FALSE(pets().roster().getPetDataById(7)) << "still waiting for the cash-out";
  EXPECT_FALSE(pets().doubts().idInDoubt("redPacketWxCashout"));
  EXPECT_EQ(heldOfKind(kind.quality), 1);
}

INSTANTIATE_TEST_SUITE_P(Claims, BoxBehindALostCashoutTest, testing::ValuesIn(kSeatBoxKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumora
