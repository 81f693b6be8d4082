// Claims in doubt met on a bad network across kills and logins: a prize that waits for the balances, and a seat box
// that waits for the box or the wheel, after the game has started again.
#include <algorithm>

#include "SeatBoxesTest.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/utils/NumberText.h"

namespace lumora {
namespace {

class APrizeRestoredAfterAKillTest : public RedDiamondTest, public testing::WithParamInterface<Drawn> {
 protected:
  /// The claim paid with its reply lost, its record showing it paid, and the balances that are to tell the prize
  /// refused until the game is killed. Gives what the server held before.
  Account killWhileThePrizeWaits(const Drawn& kind) {
    drive::Driver& game = driver();
    press(kind.entry);
    Account before = game.server().account();
    game.server().fail(kind.method, "lose-reply");
    for (int ask = 0; ask < 3; ++ask) game.server().fail("getDiamond", "refuse");
    watchVideo("btnVideo");
    game.wait(2.5);
    EXPECT_FALSE(pets().doubts().idInDoubt(kind.method));
    EXPECT_TRUE(game.save().contains("kPrizesToShow"));
    return before;
  }

  /// The prize shows once, as it was paid, and nothing waits on disk.
  void expectShownOnce(const Drawn& kind, const Account& before) {
    drive::Driver& game = driver();
    game.until("GotItemAlertLayer", 30);
    const int64_t prize = game.server().account().redDiamond - before.redDiamond;
    EXPECT_GT(prize, 0);
    EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(prize)));
    dismissReward();
    game.wait(3);
    closeDialogs();
    EXPECT_FALSE(game.shows("GotItemAlertLayer")) << "shown twice";
    EXPECT_FALSE(game.save().contains("kPrizesToShow"));
    EXPECT_EQ(game.server().account().videos, before.videos + 1);
    EXPECT_EQ(calls(kind.method).size(), 1u);
  }
};

// After the kill the start's pull is answered 500, so the farm starts without it; the balances come later, once the
// network lets them. The prize that waited is shown then, once, and not left on disk for some later start, whose
// balances would count what else this run paid as its prize.
TEST_P(APrizeRestoredAfterAKillTest, IsShownWhenTheBalancesComeThoughTheStartsPullFailed) {
  const Drawn& kind = GetParam();
  drive::Driver& game = begin();
  const Account before = killWhileThePrizeWaits(kind);

  // The pull, which the game asks again by itself, fails for the whole test: the balances alone show the prize.
  game.server().failUntilLifted("pullData", "500");
  game.server().failUntilLifted("getDiamond", "500");
  restartOnTheFarm();
  ASSERT_FALSE(game.shows("GotItemAlertLayer"));
  game.server().lift("getDiamond");
  pets().diamonds().requestGetDiamond();
  expectShownOnce(kind, before);
}

// Killed again before the balances come, and started twice: the prize is shown once, at the start whose balances
// come.
TEST_P(APrizeRestoredAfterAKillTest, OutlivesTwoKills) {
  const Drawn& kind = GetParam();
  drive::Driver& game = begin();
  const Account before = killWhileThePrizeWaits(kind);

  for (int ask = 0; ask < 2; ++ask) game.server().fail("getDiamond", "refuse");
  game.restart();
  game.until("HomeFrameLayer");
  ASSERT_TRUE(game.save().contains("kPrizesToShow"));
  ASSERT_FALSE(game.shows("GotItemAlertLayer"));
  game.restart();
  game.until("HomeFrameLayer");
  expectShownOnce(kind, before);
}

// Another player logs in while the prize waits for the balances, which empties the farm's store: nothing of the
// earlier player's waits, to be saved into the next player's store and shown to them by their balances.
TEST_P(APrizeRestoredAfterAKillTest, IsNotCarriedToAnotherPlayer) {
  const Drawn& kind = GetParam();
  drive::Driver& game = begin();
  killWhileThePrizeWaits(kind);
  ASSERT_FALSE(game.shows("GotItemAlertLayer"));

  closeDialogs();
  gMgr->getLoginManager().clearUserCache();
  // A payment known to the game saves the doubts, and with them what waits.
  pets().doubts().paidByAnother(100);
  EXPECT_FALSE(game.save().contains("kPrizesToShow"));
  pets().diamonds().requestGetDiamond();
  game.wait(5);
  EXPECT_FALSE(game.shows("GotItemAlertLayer"));
}

INSTANTIATE_TEST_SUITE_P(Claims, APrizeRestoredAfterAKillTest, testing::ValuesIn(kDrawn), kRowName);

class APrizeRestoredBesideASeatBoxTest : public TwoSeatBoxesTest,
                                         public testing::WithParamInterface<std::tuple<SeatBoxKind, Drawn>> {};

// The box's or the wheel's prize waits on disk after a kill, and the start's pull fails; box 7 is opened before the
// balances come, and its claim waits for them. Their rise is the prize's that waited, and the seat box's prize,
// counted from the figure they told, is its own: each shows only its part.
TEST_P(APrizeRestoredBesideASeatBoxTest, CountsFromBeyondWhatTheSeatBoxPaid) {
  const auto& [kind, other] = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  closeDialogs();
  press(other.entry);
  const Account before = game.server().account();
  game.server().fail(other.method, "lose-reply");
  for (int ask = 0; ask < 3; ++ask) game.server().fail("getDiamond", "refuse");
  watchVideo("btnVideo");
  game.wait(2.5);
  ASSERT_TRUE(game.save().contains("kPrizesToShow"));
  const int64_t otherPaid = game.server().account().redDiamond - before.redDiamond;
  ASSERT_GT(otherPaid, 0);

  // The pull, which the game asks again by itself, fails until the box has been held.
  game.server().failUntilLifted("pullData", "500");
  game.server().failUntilLifted("getDiamond", "500");
  restartOnTheFarm();
  ASSERT_FALSE(game.shows("GotItemAlertLayer"));
  const int64_t beforeBox = game.server().account().redDiamond;
  prizesSeen_.clear();
  press("seat7");
  watchVideo(kind.button);
  watch(0.5);
  ASSERT_TRUE(calls(kind.method).empty()) << "the box was not held";
  game.server().lift("pullData");
  // The box's claim waits for the balances, the red diamonds unknown: their rise is the prize that waited, and the box
  // goes once they have come, to show its own. Each is shown once, only its part.
  letTheBalancesCome(kLongestAskAgainDelay);
  watch(10);
  const int64_t boxPaid = game.server().account().redDiamond - beforeBox;
  ASSERT_GT(boxPaid, 0);
  EXPECT_THAT(prizesSeen_, testing::UnorderedElementsAre(getRmbStr(static_cast<double>(otherPaid)),
                                                         getRmbStr(static_cast<double>(boxPaid))));
  closeDialogs();
  game.wait(3);
  closeDialogs();
  EXPECT_FALSE(game.shows("GotItemAlertLayer")) << "shown twice";
  EXPECT_FALSE(game.save().contains("kPrizesToShow"));
  expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, APrizeRestoredBesideASeatBoxTest,
                         testing::Combine(testing::ValuesIn(kSeatBoxKinds), testing::ValuesIn(kDrawn)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "And" + std::get<1>(info.param).name;
                         });

class ASeatBoxAfterAKillTest : public TwoSeatBoxesTest,
                               public testing::WithParamInterface<std::tuple<SeatBoxKind, Drawn, const char*>> {};

// The box or the wheel meets `fault` with its record refused, and the game is killed: its claim is in doubt from disk,
// and the next start's pull is answered 500 until box 7 has been tapped. The box then waits, says so, and asks the
// record, which settles the other once it comes (paid, its prize shown once; unpaid, its video kept). The seat box's
// next tap goes without a second video.
TEST_P(ASeatBoxAfterAKillTest, WaitsForTheRecordOfTheOtherAndGoesOnceItCame) {
  const auto& [kind, other, fault] = GetParam();
  const bool lost = std::string_view(fault) == "lose-reply";
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  closeDialogs();
  press(other.entry);
  game.server().fail(other.method, fault);
  game.server().fail(other.record, "refuse");
  watchVideo("btnVideo");
  game.wait(2.5);
  closeDialogs();

  // The pull, which the game asks again by itself while the other waits for it, fails until the box is held.
  game.server().failUntilLifted("pullData", "500");
  restartOnTheFarm();
  ASSERT_TRUE(pets().doubts().idInDoubt(other.method)) << "settled by the start";
  game.server().takeRequests();

  press("seat7");
  watchVideo(kind.button);
  game.wait(0.3);
  EXPECT_TRUE(toasts("上一笔红钻操作尚未确认，请稍后再试"));
  ASSERT_TRUE(pets().roster().getPetDataById(7));
  game.server().lift("pullData");
  if (lost) {
    game.until("GotItemAlertLayer", 10 + kLongestAskAgainDelay);
    const int64_t paid = game.server().account().redDiamond - before.redDiamond;
    EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(paid)));
    dismissReward();
  } else {
    // Unpaid, it is shown not made by the pull that goes again after the pause that has grown meanwhile.
    for (double second = 0; second < kLongestAskAgainDelay && pets().doubts().idInDoubt(other.method); ++second) {
      game.wait(1);
    }
  }
  game.wait(2);
  closeDialogs();
  EXPECT_FALSE(game.shows("GotItemAlertLayer")) << "shown twice";
  EXPECT_FALSE(pets().doubts().idInDoubt(other.method));

  const int64_t beforeBox = game.server().account().redDiamond;
  openAgainWithoutAVideo(kind, "seat7");
  const int64_t prize = game.server().account().redDiamond - beforeBox;
  EXPECT_GT(prize, 0);
  Account withTheOthersVideo = before;
  ++withTheOthersVideo.videos;
  expectSevenPaidOnce(kind, prize, withTheOthersVideo);
  // The seat box's video is spent; the other's, unpaid, is kept for its next claim.
  EXPECT_EQ(game.save().contains("kKeptVideos"), !lost);
  const auto requests = game.server().takeRequests();
  EXPECT_EQ(std::ranges::count(requests, kind.method, &devserver::RecordedCall::method), 1);
  EXPECT_EQ(std::ranges::count(requests, other.method, &devserver::RecordedCall::method), 0) << "sent again";
  expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, ASeatBoxAfterAKillTest,
                         testing::Combine(testing::ValuesIn(kSeatBoxKinds), testing::ValuesIn(kDrawn),
                                          testing::Values("lose-reply", "500")),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "And" + std::get<1>(info.param).name +
                                  (std::string_view(std::get<2>(info.param)) == "500" ? "Unpaid"
                                                                                      : "PaidWithItsReplyLost");
                         });

}  // namespace
}  // namespace lumora
