// A seat box's figure is judged by the balances: no other claim's payment that may have been made is left out of it,
// and no box goes without one.
#include "SeatBoxesTest.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/utils/ZyTime.h"

namespace lumora {
namespace {

class BoxBeforeTheBalancesLostTest : public TwoSeatBoxesTest, public testing::WithParamInterface<SeatBoxKind> {};

// Box 7 is claimed while the balance is unknown, and paid with its reply lost. Its retry must not open box 8.
TEST_P(BoxBeforeTheBalancesLostTest, ALostBoxClaimedBeforeTheBalancesIsNotPaidTwice) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxesBeforeTheBalances(kind, [](Account& account) { account.redDiamond = 500; });
  ASSERT_FALSE(pets().wallet().knownRedDiamond());
  const Account before = game.server().account();
  game.server().fail(kind.method, "lose-reply");
  press("seat7");
  toastsSeen_.clear();
  watchVideo(kind.button);
  watch(1);
  ASSERT_TRUE(calls(kind.method).empty()) << "the box was not held";
  // Held until the balances come, it goes by itself; the balances' failure is told.
  letTheBalancesCome(kLongestAskAgainDelay);
  watch(3);
  EXPECT_TRUE(toastSeen(tryLaterText(500)));
  closeDialogs();
  const int64_t firstPaid = game.server().account().redDiamond - before.redDiamond;
  EXPECT_GT(firstPaid, 0);
  EXPECT_EQ(heldOfKind(kind.quality), 1);
  // Tap it again.
  tapSevenAgain(kind, 3);
  EXPECT_EQ(heldOfKind(kind.quality), 1) << "paid twice: the retry opened box 8";
  EXPECT_TRUE(pets().roster().getPetDataById(8));
  EXPECT_EQ(calls(kind.method).size(), 1u);
  EXPECT_EQ(held(), game.server().account().redDiamond);
}

INSTANTIATE_TEST_SUITE_P(Claims, BoxBeforeTheBalancesLostTest, testing::ValuesIn(kSeatBoxKinds), kRowName);

/// Two seat boxes, and the sign-in draw, whose doubt ends unknown once the day has turned.
class BoxBesideTheDrawTest : public TwoSeatBoxesTest, public testing::WithParamInterface<SeatBoxKind> {
 protected:
  /// Box 7 is left in doubt, unpaid; the draw, tapped meanwhile, waits for the balances that judge the box, and the
  /// player is told. Then it goes, its reply lost where `fault` says so.
  void drawOnceBoxSevenIsJudged(const SeatBoxKind& kind, int slot, const char* fault) {
    ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));
    toastsSeen_.clear();
    pets().rewards().requestGetSignDrawAward(slot);
    watch(1);
    EXPECT_TRUE(toastSeen("上一笔红钻操作尚未确认，请稍后再试"));
    EXPECT_TRUE(calls("signIn2").empty()) << "went while the box waited for the balances";
    for (int wait = 0; wait < 10 && pets().doubts().inDoubt({kind.method, 7}); ++wait) driver().wait(1);
    ASSERT_FALSE(pets().doubts().inDoubt({kind.method, 7})) << "the balances did not judge the box";
    if (fault) driver().server().fail("signIn2", fault);
    pets().rewards().requestGetSignDrawAward(slot);
    driver().wait(3);
    closeDialogs();
  }

  /// Starts the game again 5 s into the next day, the pulls of the farm's record refused until the test lifts them,
  /// however often the game asks, and closes what greets the player.
  void restartTheNextDayWithoutARecord() {
    driver().server().failUntilLifted("pullData", "refuse");
    driver().restart(static_cast<double>(ZyTime::getZeroClockTimestamp(1) - ZyTime::GetCurrentTime() + 5));
    driver().until("HomeFrameLayer");
    driver().wait(3);
    closeDialogs();
  }

  /// Box 7, left unpaid, is tapped again: it is paid and leaves its seat and the server, and the figure is the
  /// server's. `context` tells more of the road where it is not.
  void expectSevenPaidByItsNextTap(const SeatBoxKind& kind, const std::string& context = "") {
    const int64_t beforeBox = driver().server().account().redDiamond;
    prizesSeen_.clear();
    tapSevenAgain(kind, 5);
    const int64_t boxPaid = driver().server().account().redDiamond - beforeBox;
    EXPECT_GT(boxPaid, 0) << "the box left its seat unpaid; prizes shown: " << ::testing::PrintToString(prizesSeen_)
                          << context;
    EXPECT_EQ(heldOfKind(kind.quality), 1);
    EXPECT_FALSE(pets().roster().getPetDataById(7));
    EXPECT_EQ(held(), driver().server().account().redDiamond);
  }
};

using BoxBesideAnEarlierDaysDrawTest = BoxBesideTheDrawTest;

// Box 7 is judged unpaid before the draw goes; the draw is paid with its reply lost and no record comes. On the next
// day the draw goes again, which ends yesterday's doubt: yesterday's payment must not be taken for box 7's prize.
TEST_P(BoxBesideAnEarlierDaysDrawTest, AnEarlierDaysDrawEndedByTodaysDrawDoesNotPayTheBox) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  for (int i = 0; i < 6; ++i) game.server().fail("pullData", "refuse");
  const int64_t beforeDraw = game.server().account().redDiamond;
  ASSERT_NO_FATAL_FAILURE(drawOnceBoxSevenIsJudged(kind, 2, "lose-reply"));
  ASSERT_TRUE(pets().doubts().idInDoubt("signIn2"));
  const int64_t drawPaid = game.server().account().redDiamond - beforeDraw;
  ASSERT_GT(drawPaid, 0);
  ASSERT_TRUE(pets().roster().getPetDataById(7));

  restartTheNextDayWithoutARecord();
  ASSERT_TRUE(pets().doubts().idInDoubt("signIn2")) << "ended by a record already";
  pets().rewards().requestGetSignDrawAward(3);
  game.wait(3);
  closeDialogs();
  ASSERT_FALSE(pets().doubts().idInDoubt("signIn2"));
  game.server().lift("pullData");

  expectSevenPaidByItsNextTap(kind);
}

INSTANTIATE_TEST_SUITE_P(Claims, BoxBesideAnEarlierDaysDrawTest, testing::ValuesIn(kSeatBoxKinds), kRowName);

using BoxBesideAForgottenDoublingTest = BoxBesideTheDrawTest;

// Box 7 is judged unpaid before the draw goes; the draw is answered and its doubling paid with its reply lost, and no
// record comes. On the next day a draw moves the sign day, which ends the doubling's doubt: its payment must not be
// taken for box 7's prize.
TEST_P(BoxBesideAForgottenDoublingTest, ADoublingEndedByALaterDrawDoesNotPayTheBox) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  game.server().failUntilLifted("pullData", "refuse");
  ASSERT_NO_FATAL_FAILURE(drawOnceBoxSevenIsJudged(kind, 2, nullptr));
  ASSERT_FALSE(pets().doubts().idInDoubt("signIn2"));
  game.server().fail("signInRetOpenAd2", "lose-reply");
  const int64_t beforeDoubling = game.server().account().redDiamond;
  pets().rewards().requestSignAdAward(2, 1);
  game.wait(3);
  closeDialogs();
  ASSERT_TRUE(pets().doubts().idInDoubt("signInRetOpenAd2"));
  const int64_t doublingPaid = game.server().account().redDiamond - beforeDoubling;
  ASSERT_GT(doublingPaid, 0);

  // The start sends the doubling again by itself, whatever the pull's answer: refused, it stays in doubt.
  game.server().fail("signInRetOpenAd2", "refuse");
  restartTheNextDayWithoutARecord();
  ASSERT_TRUE(pets().doubts().idInDoubt("signInRetOpenAd2")) << "settled already";
  pets().rewards().requestGetSignDrawAward(3);
  game.wait(3);
  closeDialogs();
  // The record comes now, asked until it does.
  game.server().lift("pullData");
  for (int pull = 0; pull < 20 && pets().doubts().idInDoubt("signInRetOpenAd2"); ++pull) {
    pets().sync().requestPullData();
    game.wait(1);
  }
  game.wait(3);
  closeDialogs();
  ASSERT_FALSE(pets().doubts().idInDoubt("signInRetOpenAd2"));

  expectSevenPaidByItsNextTap(kind, ", the doubling paid " + std::to_string(doublingPaid));
}

INSTANTIATE_TEST_SUITE_P(Claims, BoxBesideAForgottenDoublingTest, testing::ValuesIn(kSeatBoxKinds), kRowName);

/// A box held in memory, and one claim whose amount the game does not know.
struct HeldBoxBesideAnUnknownAmount {
  SeatBoxKind box;
  const char* claim;
};

std::vector<HeldBoxBesideAnUnknownAmount> heldBoxesBesideUnknownAmounts() {
  std::vector<HeldBoxBesideAnUnknownAmount> rows;
  for (const SeatBoxKind& box : kSeatBoxKinds) {
    for (const char* claim : {"rcRdBox", "rcRdDraw", "newRecvRd", "buyFund"}) rows.push_back({box, claim});
  }
  return rows;
}

class HeldBoxTest : public TwoSeatBoxesTest, public testing::WithParamInterface<HeldBoxBesideAnUnknownAmount> {};

// Box 7 is claimed before the start's balances have come, and held until they do. Meanwhile a claim whose amount the
// game does not know must wait for it: its rise would be taken for the box's prize, or its price void the box's figure.
TEST_P(HeldBoxTest, AClaimOfAnUnknownAmountWaitsForAHeldBox) {
  const auto& [kind, claim] = GetParam();
  drive::Driver& game = arriveWithTwoBoxesBeforeTheBalances(kind);
  EXPECT_FALSE(pets().boxes().boxesWaitFor({claim}));
  press("seat7");
  watchVideo(kind.button);
  game.wait(0.5);
  ASSERT_TRUE(calls(kind.method).empty()) << "the box was not held";
  EXPECT_TRUE(pets().boxes().boxesWaitFor({claim})) << claim << " may go while the box is held";
  // Still while the balances that judge it are on their way.
  game.server().lift("getDiamond");
  game.server().fail("getDiamond", "delay=12");
  for (int second = 0; second < kLongestAskAgainDelay && calls("getDiamond").empty(); ++second) game.wait(1);
  game.wait(6);
  EXPECT_TRUE(pets().boxes().boxesWaitFor({claim})) << claim << " may go while the balances are on their way";
  letTheBalancesCome(12);
  watch(3);
  closeDialogs();
  EXPECT_FALSE(pets().boxes().boxesWaitFor({claim}));
  EXPECT_EQ(held(), game.server().account().redDiamond);
}

INSTANTIATE_TEST_SUITE_P(Claims, HeldBoxTest, testing::ValuesIn(heldBoxesBesideUnknownAmounts()),
                         [](const auto& info) { return std::string(info.param.box.name) + "_" + info.param.claim; });

class HeldBoxOffTheNetworkTest : public TwoSeatBoxesTest, public testing::WithParamInterface<SeatBoxKind> {};

// Box 7 is claimed before the start's balances have come, and the network is unreachable: the player is told, and
// the dialog is freed. Once the network is back, the box goes without a second video.
TEST_P(HeldBoxOffTheNetworkTest, AHeldBoxWhoseBalancesCannotComeIsToldAndFreed) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxesBeforeTheBalances(kind);
  const Account before = game.server().account();
  game.server().failUntilLifted("getDiamond", "refuse");
  press("seat7");
  toastsSeen_.clear();
  calls("getDiamond");
  watchVideo(kind.button);
  watch(12);
  ASSERT_FALSE(calls("getDiamond").empty());
  EXPECT_TRUE(toastSeen("网络不太顺畅，请稍后重试"));
  EXPECT_FALSE(pets().boxes().isOpening(7)) << "the dialog waits without a word";
  EXPECT_TRUE(calls(kind.method).empty());
  closeDialogs();
  letTheBalancesCome(kLongestAskAgainDelay);
  game.wait(3);
  closeDialogs();
  tapSevenAgain(kind, 3);
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  EXPECT_EQ(held(), game.server().account().redDiamond);
}

INSTANTIATE_TEST_SUITE_P(Claims, HeldBoxOffTheNetworkTest, testing::ValuesIn(kSeatBoxKinds), kRowName);

}  // namespace
}  // namespace lumora
