#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "PrizesInDoubt.h"
#include "SeatBoxesTest.h"
#include "app/models/Managers.h"
#include "app/models/ServerCall.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdTasks.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/social/Invitations.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/sign/SignManager.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/MsgManager.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/reddiamond/HongzuanInvestAlertLayer.h"
#include "app/views/alert/reddiamond/NewPetHongzuanAlertLayer.h"
#include "app/views/alert/reddiamond/RegisterHongzuanAlertLayer.h"
#include "app/views/alert/sign/SignNewAlertLayer.h"

namespace lumora {
namespace {

class SeatBoxBalancesTest : public TwoSeatBoxesTest, public testing::WithParamInterface<SeatBoxKind> {};

// Box 7 is in doubt, and the balances that each tap asks before its retry are answered with a fault: every tap tells
// it, and none asks a second video or pays the box.
TEST_P(SeatBoxBalancesTest, EachTapWhoseBalancesFailIsTold) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));

  for (const int code : {500, 902}) {
    game.server().fail("getDiamond", std::to_string(code));
    press("seat7");
    press(kind.button);
    EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
    game.wait(1);
    EXPECT_TRUE(toasts(tryLaterText(code))) << code;
    EXPECT_TRUE(pets().roster().getPetDataById(7));
    // The balances asked again behind the first tap are refused too: come, they would show the box unpaid and end its
    // doubt, and the next tap would ask none.
    if (code == 500) game.server().fail("getDiamond", "refuse");
    closeDialogs();
    game.wait(3);
  }
  openAgainWithoutAVideo(kind, "seat7");
  dismissReward();
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(heldOfKind(kind.quality), 1);
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, SeatBoxBalancesTest, testing::ValuesIn(kSeatBoxKinds), kRowName);

/// How the start's record of the balances fares: refused, or still on its way.
enum class StartsRecord { kFailed, kOnItsWay };

class SeatBoxBeforeTheBalancesTest : public TwoSeatBoxesTest,
                                     public testing::WithParamInterface<std::tuple<SeatBoxKind, StartsRecord>> {};

// The start's balances fail or are late, so that the game does not know the red diamonds when box 7 is claimed: the
// claim waits for them, and goes by itself once they have come, to be answered 500. The balances asked then show it
// unpaid: the box stays until its retry, which goes without a video and pays it once.
TEST_P(SeatBoxBeforeTheBalancesTest, ABoxClaimedWhileTheBalanceIsUnknownIsSettledByItsRetry) {
  const auto& [kind, record] = GetParam();
  const bool failed = record == StartsRecord::kFailed;
  const std::string fault = failed ? "500" : "delay=4";
  std::vector<std::pair<std::string, std::string>> faults{{"getDiamond", fault}, {"getDiamond", fault}};
  // A failed record is asked again by itself: it fails for the whole test, the balances alone telling the box.
  if (!failed) faults.emplace_back("pullData", fault);
  drive::Driver& game = arriveWithTwoBoxesMeeting(
      kind, faults, [](Account& account) { account.redDiamond = 500; },
      failed ? std::vector<std::string>{"pullData"} : std::vector<std::string>{});
  ASSERT_FALSE(pets().wallet().knownRedDiamond());
  const Account before = game.server().account();

  game.server().fail(kind.method, "500");
  press("seat7");
  watchVideo(kind.button);
  toastsSeen_.clear();
  watch(10);
  EXPECT_TRUE(prizesSeen_.empty()) << "taken as paid";
  if (record == StartsRecord::kFailed) {
    EXPECT_TRUE(toastSeen(tryLaterText(500))) << "the balances' failure untold";
  }
  closeDialogs();
  ASSERT_TRUE(pets().roster().getPetDataById(7)) << "removed unpaid";
  EXPECT_EQ(heldOfKind(kind.quality), 2);

  openAgainWithoutAVideo(kind, "seat7");
  const int64_t prize = game.server().account().redDiamond - before.redDiamond;
  EXPECT_GT(prize, 0);
  expectSevenPaidOnce(kind, prize, before);
  EXPECT_EQ(calls(kind.method).size(), 2u);
  expectSettled();
}

std::string startsRecordName(const testing::TestParamInfo<std::tuple<SeatBoxKind, StartsRecord>>& info) {
  const auto& [kind, record] = info.param;
  static constexpr std::array kRecords{"StartsRecordFailed", "StartsRecordOnItsWay"};
  return std::string(kind.name) + kRecords.at(static_cast<size_t>(record));
}

INSTANTIATE_TEST_SUITE_P(Claims, SeatBoxBeforeTheBalancesTest,
                         testing::Combine(testing::ValuesIn(kSeatBoxKinds),
                                          testing::Values(StartsRecord::kFailed, StartsRecord::kOnItsWay)),
                         startsRecordName);

/// How a cash-out whose reply was lost is settled: its retry answered "done already", the tiers' record showing the
/// tier used, or that record after balances that tell of it have come.
enum class CashoutSettled { kByItsRetry, kByItsRecord, kAfterBalances };

class SeatBoxWhileACashoutIsInDoubtTest : public TwoSeatBoxesTest,
                                          public testing::WithParamInterface<std::tuple<SeatBoxKind, CashoutSettled>> {
};

// Box 7 is paid with its reply lost and its balances refused; a cash-out is then paid with its reply lost too. The
// tier's price, known to the game, is counted for whichever road settles the cash-out: the box is not claimed again
// meanwhile, and is shown paid once with its own prize.
TEST_P(SeatBoxWhileACashoutIsInDoubtTest, TheTiersPriceIsCountedHoweverTheCashoutIsSettled) {
  const auto& [kind, road] = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  game.server().editAccount([](Account& account) {
    account.redDiamond = 60'000;
    account.videos = 5;
    account.levelSeen = 12;
  });
  pets().diamonds().requestGetDiamond();
  game.wait(1);
  const Account before = game.server().account();
  ASSERT_EQ(held(), before.redDiamond);

  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "lose-reply"));
  const int64_t prize = game.server().account().redDiamond - before.redDiamond;
  ASSERT_GT(prize, 0);

  game.server().fail("redPacketWxCashout", "lose-reply");
  if (road != CashoutSettled::kAfterBalances) game.server().fail("getDiamond", "refuse");
  ASSERT_TRUE(pets().cashout().requestWxCashout(99, 1));
  game.wait(2);
  const int64_t price = before.redDiamond + prize - game.server().account().redDiamond;
  ASSERT_GT(price, 0);
  ASSERT_TRUE(pets().doubts().idInDoubt("redPacketWxCashout"));

  // Tapped while the cash-out is in doubt, the box waits for it, and says so; its dialog stays. The tap asks the tiers'
  // record, refused here, which is told once: the cash-out is left to this row's road.
  game.server().fail("redPacketPullData", "refuse");
  // The toasts of the loss fade first.
  game.wait(3);
  toastsShown_.clear();
  press("seat7");
  press(kind.button);
  EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  watch(1);
  EXPECT_EQ(timesShown("上一笔红钻操作尚未确认，请稍后再试"), 1);
  EXPECT_EQ(timesShown("网络不太顺畅，请稍后重试"), 1);
  EXPECT_FALSE(game.shows("GotItemAlertLayer")) << "settled by a balance that the cash-out moved";
  EXPECT_EQ(heldOfKind(kind.quality), 1) << "paid twice";

  if (road == CashoutSettled::kByItsRetry) {
    ASSERT_TRUE(pets().cashout().requestWxCashout(99, 1));
  } else {
    pets().cashout().requestRedPacketPullData();
  }
  game.until("GotItemAlertLayer", 3);
  EXPECT_FALSE(pets().doubts().idInDoubt("redPacketWxCashout"));
  expectSevenPaidOnce(kind, prize, before);
  EXPECT_EQ(calls(kind.method).size(), 1u);
  EXPECT_EQ(game.server().account().redDiamond, before.redDiamond + prize - price);
  expectSettled();
}

std::string cashoutSettledName(const testing::TestParamInfo<std::tuple<SeatBoxKind, CashoutSettled>>& info) {
  const auto& [kind, road] = info.param;
  static constexpr std::array kRoads{"ByItsRetry", "ByItsRecord", "AfterBalances"};
  return std::string(kind.name) + kRoads.at(static_cast<size_t>(road));
}

INSTANTIATE_TEST_SUITE_P(Claims, SeatBoxWhileACashoutIsInDoubtTest,
                         testing::Combine(testing::ValuesIn(kSeatBoxKinds),
                                          testing::Values(CashoutSettled::kByItsRetry, CashoutSettled::kByItsRecord,
                                                          CashoutSettled::kAfterBalances)),
                         cashoutSettledName);

class SeatBoxAfterACashoutInDoubtTest : public TwoSeatBoxesTest,
                                        public testing::WithParamInterface<std::tuple<SeatBoxKind, CashoutSettled>> {};

// A cash-out is paid with its reply lost, and balances that tell of it come; box 7, claimed after them, is answered
// 500 unpaid, and the game starts again. The cash-out, found paid after the restart, does not move the balance that
// box 7 recorded, which holds its price already: the box is not taken as paid by that price, and its retry goes without
// a video and pays it once.
TEST_P(SeatBoxAfterACashoutInDoubtTest, ACashoutFoundPaidAfterARestartMovesNoBalanceThatHeldItsPrice) {
  const auto& [kind, road] = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const auto [before, price] = cashoutInDoubtAfterItsBalances();
  ASSERT_GT(price, 0);

  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));
  restartOnTheFarm();
  ASSERT_TRUE(pets().doubts().idInDoubt("redPacketWxCashout"));
  if (road == CashoutSettled::kByItsRetry) {
    ASSERT_TRUE(pets().cashout().requestWxCashout(99, 1));
  } else {
    pets().cashout().requestRedPacketPullData();
  }
  game.wait(3);
  closeDialogs();
  EXPECT_FALSE(pets().doubts().idInDoubt("redPacketWxCashout"));
  EXPECT_TRUE(pets().roster().getPetDataById(7)) << "removed unpaid";

  openAgainWithoutAVideo(kind, "seat7");
  const int64_t prize = game.server().account().redDiamond - (before.redDiamond - price);
  EXPECT_GT(prize, 0);
  expectSevenPaidOnce(kind, prize, before);
  EXPECT_EQ(calls(kind.method).size(), 2u);
  expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, SeatBoxAfterACashoutInDoubtTest,
                         testing::Combine(testing::ValuesIn(kSeatBoxKinds),
                                          testing::Values(CashoutSettled::kByItsRetry, CashoutSettled::kByItsRecord)),
                         cashoutSettledName);

/// A claim whose amount the game does not know as it goes: the prizes of the red-diamond box, the wheel and the
/// newcomer's packet are the server's draw, and the fund's price is the server's alone.
enum class UnknownAmount { kBox, kWheel, kFund, kNewcomer };

std::string unknownAmountName(UnknownAmount other) {
  static constexpr std::array kOthers{"AndTheBox", "AndTheWheel", "AndTheFund", "AndTheNewcomersPacket"};
  return kOthers.at(static_cast<size_t>(other));
}

class UnknownAmountTest : public TwoSeatBoxesTest {
 protected:
  /// Claims it, meeting `fault` where one is given; after its video, or without one where `video` is false, for a
  /// video kept since. `refuseTheRecord` has the record of the box or the wheel refused once its dialog has asked it.
  void claim(UnknownAmount other, const char* fault, bool video, bool refuseTheRecord = false) {
    drive::Driver& game = driver();
    if (fault) game.server().fail(methodOf(other), fault);
    if (other == UnknownAmount::kFund) {
      pets().activities().requestHongzuanInvest();
      return;
    }
    closeDialogs();
    const bool packet = other == UnknownAmount::kNewcomer;
    if (packet) {
      showRegisterHongzuanAlert();
      game.wait(0.3);
    } else {
      const bool box = other == UnknownAmount::kBox;
      press(box ? "nodeRdBox/button" : "nodeRdDraw/button");
      if (refuseTheRecord) game.server().fail(box ? "getRdBoxData" : "getRdDrawData", "refuse");
    }
    const char* button = packet ? "btnOpen" : "btnVideo";
    if (video) return watchVideo(button);
    press(button);
    EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  }

  static const char* methodOf(UnknownAmount other) {
    static constexpr std::array kMethods{"rcRdBox", "rcRdDraw", "buyFund", "newRecvRd"};
    return kMethods.at(static_cast<size_t>(other));
  }

  /// What `other` paid since the red-diamond balance was `before`, shown once and dismissed: the newcomer's packet in
  /// its own dialog where that is up, and on the farm otherwise, as the box's and the wheel's. The fund pays none.
  void expectItsPrize(UnknownAmount other, int64_t before) {
    drive::Driver& game = driver();
    if (other == UnknownAmount::kFund) return;
    const auto paid = [&] {
      EXPECT_GT(game.server().account().redDiamond, before) << "not paid";
      return getRmbStr(static_cast<double>(game.server().account().redDiamond - before));
    };
    if (other == UnknownAmount::kNewcomer && game.shows("RegisterHongzuanAlertLayer")) {
      game.wait(3);
      EXPECT_EQ(game.text("RegisterHongzuanAlertLayer/labRmb"), paid());
      return closeDialogs();
    }
    game.until("GotItemAlertLayer", 10);
    EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), paid());
    dismissReward();
  }

  /// The farm with boxes 7 and 8, red diamonds enough for the fund, known to the game, and the newcomer's packet
  /// untaken.
  drive::Driver& arriveWithTheFund(const SeatBoxKind& kind) {
    drive::Driver& game = arriveWithTwoBoxes(kind);
    game.server().editAccount([](Account& account) {
      account.redDiamond = 5000;
      account.newcomerPacketTaken = false;
    });
    pets().diamonds().requestGetDiamond();
    game.wait(1);
    return game;
  }
};

class ASeatBoxWhileAnUnknownAmountIsUnsettledTest
    : public UnknownAmountTest,
      public testing::WithParamInterface<std::tuple<SeatBoxKind, UnknownAmount, const char*>> {};

// The box, the wheel, the fund or the newcomer's packet meets `fault` (paid with its reply lost, or answered 500
// unpaid), with its record and the balances refused; box 7 is then tapped for its video. While the other claim is
// unsettled, a rise may be its and its price may void the box's figure, so the box's claim does not go, and says so;
// what settles the other is asked: its record, or its own claim again, whose dialog is gone. What the other paid is
// shown once. The box's next tap goes without a second video and pays it once, as its own.
TEST_P(ASeatBoxWhileAnUnknownAmountIsUnsettledTest, WaitsUntilTheOtherIsSettled) {
  const auto& [kind, other, fault] = GetParam();
  const bool fund = other == UnknownAmount::kFund;
  const bool lost = fault == std::string_view("lose-reply");
  drive::Driver& game = arriveWithTheFund(kind);
  const Account before = game.server().account();
  refuseBalancesTwice();
  claim(other, fault, /*video=*/true, /*refuseTheRecord=*/true);
  game.wait(2.5);
  closeDialogs();
  ASSERT_TRUE(pets().doubts().idInDoubt(methodOf(other)));
  ASSERT_EQ(game.server().account().redDiamond != before.redDiamond, lost);
  game.server().takeRequests();

  press("seat7");
  watchVideo(kind.button);
  game.wait(0.3);
  EXPECT_TRUE(toasts("上一笔红钻操作尚未确认，请稍后再试"));
  ASSERT_TRUE(pets().roster().getPetDataById(7));
  EXPECT_EQ(heldOfKind(kind.quality), 2);
  // Paid earlier, or now by the packet's claim sent again, the other's prize is shown.
  if (lost || other == UnknownAmount::kNewcomer) expectItsPrize(other, before.redDiamond);
  game.wait(2);
  closeDialogs();
  EXPECT_FALSE(game.shows("GotItemAlertLayer")) << "shown twice";
  EXPECT_FALSE(pets().doubts().idInDoubt(methodOf(other)));

  const int64_t beforeBox = game.server().account().redDiamond;
  openAgainWithoutAVideo(kind, "seat7");
  const int64_t prize = game.server().account().redDiamond - beforeBox;
  EXPECT_GT(prize, 0);
  Account withTheOthersVideo = before;
  if (!fund) ++withTheOthersVideo.videos;
  expectSevenPaidOnce(kind, prize, withTheOthersVideo);
  const auto requests = game.server().takeRequests();
  EXPECT_EQ(std::ranges::count(requests, kind.method, &devserver::RecordedCall::method), 1);
  EXPECT_EQ(game.server().account().fund.bought, fund && lost);
  // The record that showed the box's or the wheel's claim not made left its video for its next send.
  const bool drawn = other == UnknownAmount::kBox || other == UnknownAmount::kWheel;
  EXPECT_EQ(game.save().contains("kKeptVideos"), drawn && !lost);
  expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, ASeatBoxWhileAnUnknownAmountIsUnsettledTest,
                         testing::Combine(testing::ValuesIn(kSeatBoxKinds),
                                          testing::Values(UnknownAmount::kBox, UnknownAmount::kWheel,
                                                          UnknownAmount::kFund, UnknownAmount::kNewcomer),
                                          testing::Values("lose-reply", "500")),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  unknownAmountName(std::get<1>(info.param)) +
                                  (std::string_view(std::get<2>(info.param)) == "500" ? "Unpaid"
                                                                                      : "PaidWithItsReplyLost");
                         });

class SeatBoxAndAnUnknownAmountTest : public UnknownAmountTest,
                                      public testing::WithParamInterface<std::tuple<SeatBoxKind, UnknownAmount>> {};

// Box 7 is answered 500 unpaid and its balances refused; the box, the wheel, the fund or the newcomer's packet is then
// tapped. While the box
// waits for balances that may show it paid, the other claim waits too, and says so; the balances that it asks show the
// box unpaid, which ends its doubt. The other claim, paid with its reply lost, is its own: the box stays on its seat,
// and its next tap goes without a second video and pays it once.
TEST_P(SeatBoxAndAnUnknownAmountTest, AnUnpaidBoxDoesNotTakeTheOtherClaimsRise) {
  const auto& [kind, other] = GetParam();
  const bool fund = other == UnknownAmount::kFund;
  drive::Driver& game = arriveWithTheFund(kind);
  calls(kind.method);
  const Account before = game.server().account();
  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));

  claim(other, nullptr, /*video=*/true);
  game.wait(0.3);
  EXPECT_TRUE(toasts("上一笔红钻操作尚未确认，请稍后再试"));
  game.wait(1.5);
  EXPECT_FALSE(pets().doubts().idInDoubt(kind.method)) << "the balances showed it unpaid";
  EXPECT_EQ(game.server().account().redDiamond, before.redDiamond) << "the other claim went";

  claim(other, "lose-reply", /*video=*/false);
  if (fund) {
    game.wait(1);
    ASSERT_TRUE(pets().doubts().inDoubt({"buyFund"}));
    pets().activities().requestHongzuanInvestData();
    game.wait(1);
    ASSERT_TRUE(game.server().account().fund.bought);
    EXPECT_FALSE(pets().doubts().inDoubt({"buyFund"}));
  } else {
    // The packet's dialog offers it again, and its retry settles it.
    if (other == UnknownAmount::kNewcomer) claim(other, nullptr, /*video=*/false);
    expectItsPrize(other, before.redDiamond);
  }
  game.wait(1);
  closeDialogs();
  EXPECT_FALSE(game.shows("GotItemAlertLayer")) << "the other's prize shown as the box's";
  ASSERT_TRUE(pets().roster().getPetDataById(7)) << "removed unpaid";
  EXPECT_EQ(heldOfKind(kind.quality), 2);

  const int64_t beforeBox = game.server().account().redDiamond;
  openAgainWithoutAVideo(kind, "seat7");
  const int64_t prize = game.server().account().redDiamond - beforeBox;
  EXPECT_GT(prize, 0);
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(prize)));
  dismissReward();
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(heldOfKind(kind.quality), 1);
  EXPECT_EQ(calls(kind.method).size(), 2u);
  EXPECT_EQ(game.server().account().videos, before.videos + (fund ? 1 : 2));
  expectSettled();
}

// Box 7 is paid with its reply lost and its balances refused; the box, the wheel, the fund or the newcomer's packet is
// then tapped before
// the balances come. The other claim waits, saying so, and the balances that it asks show the box paid, which the farm
// shows once; the fund's unknown price never voids the box's figure, and the box is not claimed again.
TEST_P(SeatBoxAndAnUnknownAmountTest, APaidBoxIsSettledBeforeTheOtherClaimGoes) {
  const auto& [kind, other] = GetParam();
  drive::Driver& game = arriveWithTheFund(kind);
  calls(kind.method);
  const Account before = game.server().account();
  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "lose-reply"));
  const int64_t prize = game.server().account().redDiamond - before.redDiamond;
  ASSERT_GT(prize, 0);

  claim(other, nullptr, /*video=*/true);
  game.wait(0.3);
  EXPECT_TRUE(toasts("上一笔红钻操作尚未确认，请稍后再试"));
  game.until("GotItemAlertLayer", 3);
  // The other claim's video was watched as well, and is kept for it.
  Account withTheOthersVideo = before;
  if (other != UnknownAmount::kFund) ++withTheOthersVideo.videos;
  expectSevenPaidOnce(kind, prize, withTheOthersVideo);
  closeDialogs();

  const int64_t beforeOther = game.server().account().redDiamond;
  claim(other, nullptr, /*video=*/false);
  if (other == UnknownAmount::kFund) {
    game.wait(1);
    EXPECT_TRUE(game.server().account().fund.bought);
  } else {
    expectItsPrize(other, beforeOther);
  }
  closeDialogs();
  EXPECT_EQ(heldOfKind(kind.quality), 1) << "paid twice";
  EXPECT_EQ(calls(kind.method).size(), 1u);
  EXPECT_EQ(game.server().account().videos, before.videos + (other == UnknownAmount::kFund ? 1 : 2));
  expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, SeatBoxAndAnUnknownAmountTest,
                         testing::Combine(testing::ValuesIn(kSeatBoxKinds),
                                          testing::Values(UnknownAmount::kBox, UnknownAmount::kWheel,
                                                          UnknownAmount::kFund, UnknownAmount::kNewcomer)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  unknownAmountName(std::get<1>(info.param));
                         });

class AKnownAmountWhileAClaimIsInDoubtTest
    : public PrizesTest,
      public testing::WithParamInterface<std::tuple<PrizeInDoubt, KnownAmount, KnownRoad>> {};

// A claim whose prize only the balances tell is answered 500 unpaid and its balances refused; another claim then pays
// an amount that the game knows, on one of its roads. That amount is the other claim's on every road, also while the
// other is still in doubt: the first one's retry goes without a video and pays it, its prize shown once as the server
// paid it, and nothing is left in doubt. A seat box that waits for the other says so, and asks what settles the other:
// its record, or its own send where no screen offers it again.
TEST_P(AKnownAmountWhileAClaimIsInDoubtTest, TheOtherClaimsAmountDoesNotPayTheFirst) {
  const auto& [first, other, road] = GetParam();
  first.arrive(*this);
  drive::Driver& game = driver();
  other.prepare(game);
  game.wait(1);
  // A draw made without its dialog is shown on the farm.
  closeDialogs();
  calls(first.method);
  const Account before = game.server().account();
  ASSERT_NO_FATAL_FAILURE(first.leaveInDoubt(*this, "500"));
  ASSERT_TRUE(pets().doubts().idInDoubt(first.method));
  ASSERT_EQ(game.server().account().redDiamond, before.redDiamond);
  const bool waitsForTheBox = first.onASeat && other.waitsForTheBoxes;
  if (waitsForTheBox) {
    // Refused, and the player told; the balances that it asks judge the box, unpaid, and the other goes after.
    toastsSeen_.clear();
    other.claim();
    watch(1);
    EXPECT_TRUE(toastSeen(std::string(kAnotherClaimUnsettledText)));
    ASSERT_EQ(game.server().account().redDiamond, before.redDiamond) << "went while the box waited for the balances";
    game.wait(1);
    ASSERT_FALSE(pets().doubts().idInDoubt(first.method)) << "the balances did not judge the box";
  }

  if (road != KnownRoad::kAnswered) {
    loseTheReplyOf(game, other);
    other.claim();
    game.wait(1);
    ASSERT_EQ(pets().doubts().idInDoubt(other.method).has_value(), other.doubted);
  }
  if (road == KnownRoad::kSettledByItsRecord) {
    other.record();
  } else if (road != KnownRoad::kLost) {
    other.claim();
  }
  game.wait(1);
  EXPECT_EQ(toasts(std::string(kEarlierClaimPaidText)),
            road == KnownRoad::kFoundDoneByItsRetry || road == KnownRoad::kSettledByItsRecord);
  if (first.onASeat && !other.doubted) {
    // Nothing would tell a merge's lost reply, which leaves nothing in doubt, from the box's payment: the merge's claim
    // waits while the box waits for the balances that are to judge it, and goes once they have come.
    game.wait(3);
  }
  // What the other paid, or a cash-out took.
  const int64_t otherPaid = game.server().account().redDiamond - before.redDiamond;
  ASSERT_NE(otherPaid, 0);
  game.wait(1);
  if (road != KnownRoad::kLost) {
    ASSERT_EQ(held(), game.server().account().redDiamond);
  }

  if (first.onASeat) {
    ASSERT_TRUE(pets().roster().getPetDataById(7)) << "removed unpaid";
  }
  closeDialogs();
  bool otherLeft = road == KnownRoad::kLost && other.doubted;
  // One that waited for the box went once the box was judged: the box's next claim records a figure that the
  // balances have told the other's in, and does not wait for it.
  if (otherLeft && first.onASeat && !waitsForTheBox) {
    // The balance may hold the other's amount, paid or not: the box waits for it, and says so once.
    toastsShown_.clear();
    first.openAgain(*this);
    watch(1.5);
    EXPECT_EQ(timesShown(std::string(kAnotherClaimUnsettledText)), 1);
    ASSERT_TRUE(pets().roster().getPetDataById(7)) << "removed unpaid";
    EXPECT_EQ(game.server().account().redDiamond, before.redDiamond + otherPaid) << "the box claimed meanwhile";
    // The box's tap has the game ask what settles the other: its record, or its own send again where no screen offers
    // it. Its record or its "done already" settles it, the player is told, and what it paid shows once, as paid; one
    // that no screen offers shows on the farm.
    EXPECT_TRUE(toastSeen(std::string(kEarlierClaimPaidText)));
    EXPECT_FALSE(pets().doubts().idInDoubt(other.method));
    if (other.unoffered || !prizesSeen_.empty()) {
      EXPECT_EQ(prizesSeen_, std::vector{prizeText(otherPaid)});
    }
    otherLeft = false;
    closeDialogs();
    // The first's prize is to show once from here on, whatever the other's was.
    prizesSeen_.clear();
  }
  first.openAgain(*this);
  game.until("GotItemAlertLayer", 8);
  const int64_t prize = game.server().account().redDiamond - before.redDiamond - otherPaid;
  EXPECT_GT(prize, 0) << "taken as paid unpaid";
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), prizeText(prize));
  dismissReward();
  first.paid(*this);
  EXPECT_FALSE(pets().doubts().idInDoubt(first.method));
  if (otherLeft) {
    closeDialogs();
    other.claim();
    watch(1);
    EXPECT_TRUE(toastSeen(std::string(kEarlierClaimPaidText)));
  }
  watch(8);
  closeDialogs();
  EXPECT_EQ(game.server().account().redDiamond, before.redDiamond + otherPaid + prize) << "paid twice";
  EXPECT_EQ(calls(first.method).size(), 2u);
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  EXPECT_FALSE(pets().doubts().idInDoubt(other.method));
  // The first's prize is shown once: no later dialog shows it again.
  EXPECT_EQ(std::ranges::count(prizesSeen_, prizeText(prize)), 0);
  expectSettled();
}

std::string knownAmountName(const testing::TestParamInfo<std::tuple<PrizeInDoubt, KnownAmount, KnownRoad>>& info) {
  const auto& [first, other, road] = info.param;
  return std::string(first.name) + other.name + kKnownRoadNames.at(static_cast<size_t>(road));
}

/// Every claim in doubt with every claim of a known amount, on each road that the second has.
std::vector<std::tuple<PrizeInDoubt, KnownAmount, KnownRoad>> knownAmountRows() {
  std::vector<std::tuple<PrizeInDoubt, KnownAmount, KnownRoad>> rows;
  for (const PrizeInDoubt& first : kPrizesInDoubt) {
    for (const KnownAmount& other : kKnownAmounts) {
      for (const KnownRoad road : kKnownRoads) {
        if (hasRoad(other, road)) rows.emplace_back(first, other, road);
      }
    }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Claims, AKnownAmountWhileAClaimIsInDoubtTest, testing::ValuesIn(knownAmountRows()),
                         knownAmountName);

/// How the claim whose prize only the balances tell fares, made while a claim of a known amount is in doubt: answered,
/// paid with its reply lost and then settled by the balances or its record, or answered 500 unpaid and sent again.
enum class PrizeFate { kAnswered, kLostThenSettled, kRefused };

constexpr std::array kPrizeFateNames{"Answered", "Lost", "Refused"};

/// How the claim of a known amount left in doubt first is settled after the other: its send answered 500 unpaid and
/// its retry answered, its reply lost and its retry answered "done already", or its record; or the game started again,
/// after which its retry, or the game's own send where no screen offers it, settles it.
enum class KnownSettled { kAnsweredOnItsRetry, kFoundDoneByItsRetry, kByItsRecord, kAfterARestart };

constexpr std::array kKnownSettledNames{"AnsweredOnItsRetry", "FoundDoneByItsRetry", "SettledByItsRecord",
                                        "SettledAfterARestart"};

/// What the balances, and the record that the loss asks, do after the known claim's failure: refused, or still on their
/// way as the other claim goes.
enum class LossRecord { kFailed, kOnItsWay };

struct KnownFirstRow {
  KnownAmount known;
  PrizeInDoubt other;
  PrizeFate fate;
  KnownSettled road;
  LossRecord record;
};

void PrintTo(const KnownFirstRow& row, std::ostream* out) {
  *out << row.known.name << " then " << row.other.name << ", " << kPrizeFateNames.at(static_cast<size_t>(row.fate))
       << ", " << kKnownSettledNames.at(static_cast<size_t>(row.road))
       << (row.record == LossRecord::kFailed ? "" : ", its record on its way");
}

class AClaimAfterAKnownAmountInDoubtTest : public PrizesTest, public testing::WithParamInterface<KnownFirstRow> {};

// The other way round: a claim of a known amount is left in doubt first, and a claim whose prize only the balances tell
// is then made, and answered, lost or refused; the first is settled after it on one of its roads. Each claim is paid
// once for its one video at most, each prize is shown once as the server paid it, the known amount never in the
// other's prize, every failure is told, and nothing is left in doubt.
TEST_P(AClaimAfterAKnownAmountInDoubtTest, EachIsCountedOnce) {
  const auto& [known, other, fate, road, record] = GetParam();
  drive::Driver& game = arriveForBoth(other, known);
  const Account before = game.server().account();

  const char* const ofTheLoss = record == LossRecord::kFailed ? "refuse" : "delay=4";
  game.server().fail(known.method, road == KnownSettled::kAnsweredOnItsRetry ? "500" : "lose-reply");
  game.server().fail("getDiamond", ofTheLoss);
  if (known.askedOnLoss) game.server().fail(known.askedOnLoss, ofTheLoss);
  ASSERT_NO_FATAL_FAILURE(claimIntoDoubt(known));
  // Paid with its reply lost, the server holds its amount; answered 500, its retry pays it.
  int64_t knownPaid = game.server().account().redDiamond - before.redDiamond;

  toastsSeen_.clear();
  if (fate == PrizeFate::kLostThenSettled) game.server().fail(other.method, "lose-reply");
  if (fate == PrizeFate::kRefused) game.server().fail(other.method, "500");
  other.claim(*this);
  watch(6);
  // A wheel that turns to its prize cannot be closed until it stops: the player waits for it.
  for (int waited = 0;
       waited < 30 && game.shows("HongzuanDrawAlertLayer/btnClose") && !isEnabled("HongzuanDrawAlertLayer/btnClose");
       ++waited) {
    watch(0.5);
  }
  if (fate != PrizeFate::kAnswered) {
    EXPECT_FALSE(toastsSeen_.empty()) << "the other claim's failure untold";
  }
  closeDialogs();

  const int64_t beforeTheRoad = game.server().account().redDiamond;
  if (road == KnownSettled::kAfterARestart) {
    // What the start shows is watched before the farm's greetings are closed.
    game.restart();
    game.until("HomeFrameLayer");
    watch(2);
    closeDialogs();
    game.wait(0.5);
    // One that no screen offers goes by itself at the start.
    if (!known.unoffered) known.claim();
  } else if (road == KnownSettled::kByItsRecord) {
    known.record();
  } else {
    known.claim();
  }
  watch(4);
  // The start's records may settle it before the farm is up.
  if (road != KnownSettled::kAnsweredOnItsRetry && road != KnownSettled::kAfterARestart) {
    EXPECT_TRUE(toastSeen(std::string(kEarlierClaimPaidText))) << "found paid untold";
  }
  EXPECT_FALSE(pets().doubts().idInDoubt(known.method)) << "the known claim left in doubt";
  if (road == KnownSettled::kAnsweredOnItsRetry) knownPaid = game.server().account().redDiamond - beforeTheRoad;
  ASSERT_NE(knownPaid, 0) << "the server did nothing";
  closeDialogs();

  // The other's retry, where it is left: it goes without a second video.
  if (fate != PrizeFate::kAnswered) {
    other.openAgain(*this);
    watch(8);
    closeDialogs();
  }
  watch(8);
  closeDialogs();

  const Account after = game.server().account();
  other.paid(*this);
  EXPECT_FALSE(pets().doubts().idInDoubt(other.method));
  EXPECT_FALSE(pets().doubts().idInDoubt(known.method));
  EXPECT_EQ(after.videos, before.videos + 1) << "a second video";
  EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  // The other's prize is the rise less what the known claim paid, or a cash-out took: its own and no more, shown
  // once; the known amount is shown once at most.
  const int64_t otherPaid = after.redDiamond - before.redDiamond - knownPaid;
  SCOPED_TRACE(fmt::format("the known claim paid {}, the other {}; shown: {}", knownPaid, otherPaid,
                           fmt::join(prizesSeen_, ", ")));
  EXPECT_GT(otherPaid, 0) << "the other unpaid";
  EXPECT_GE(std::ranges::count(prizesSeen_, prizeText(otherPaid)), 1) << "the other's prize not shown";
  std::multiset<std::string> paid{prizeText(otherPaid), prizeText(knownPaid)};
  for (const std::string& prize : prizesSeen_) {
    const auto found = paid.find(prize);
    EXPECT_NE(found, paid.end()) << prize << " shown, not paid or shown twice";
    if (found != paid.end()) paid.erase(found);
  }
  EXPECT_EQ(held(), after.redDiamond);
  EXPECT_EQ(game.text("HomeMainLayer/labRmb"), getRmbStr(static_cast<double>(held()), ""));
  expectSettled();
}

std::string knownFirstName(const KnownFirstRow& row) {
  return std::string(row.known.name).substr(3) + "Then" + row.other.name +
         kPrizeFateNames.at(static_cast<size_t>(row.fate)) + kKnownSettledNames.at(static_cast<size_t>(row.road)) +
         (row.record == LossRecord::kFailed ? "" : "WhileItsRecordIsOnItsWay");
}

/// Every claim of a known amount that a lost reply leaves in doubt, first, with every claim whose prize only the
/// balances tell, on each fate of that one and each road of the first; the record after the first's failure fails in
/// one row and is on its way in the next.
std::vector<KnownFirstRow> knownFirstRows() {
  std::vector<KnownFirstRow> rows;
  for (const KnownAmount& known : kKnownAmounts) {
    if (!known.doubted) continue;
    for (const PrizeInDoubt& other : kPrizesInDoubt) {
      for (const PrizeFate fate : {PrizeFate::kAnswered, PrizeFate::kLostThenSettled, PrizeFate::kRefused}) {
        for (const KnownSettled road : {KnownSettled::kAnsweredOnItsRetry, KnownSettled::kFoundDoneByItsRetry,
                                        KnownSettled::kByItsRecord, KnownSettled::kAfterARestart}) {
          if (road == KnownSettled::kByItsRecord && !known.record) continue;
          if (road == KnownSettled::kAnsweredOnItsRetry && !known.faultInDoubt) continue;
          const LossRecord record = rows.size() % 2 == 0 ? LossRecord::kFailed : LossRecord::kOnItsWay;
          rows.push_back({known, other, fate, road, record});
        }
      }
    }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Claims, AClaimAfterAKnownAmountInDoubtTest, testing::ValuesIn(knownFirstRows()),
                         [](const auto& info) { return knownFirstName(info.param); });

/// How the claim that the game sends again by itself fares as it goes: refused with the network lost, after which the
/// next tap or the network's return sends it again, or paid earlier and its reply lost once more.
enum class SentAgain { kRefused, kRefusedUntilTheNetworkIsBack, kLostAgain };

constexpr std::array kSentAgainNames{"Refused", "RefusedUntilTheNetworkIsBack", "LostAgain"};

class ASeatBoxWaitingForAnUnofferedClaimTest
    : public TwoSeatBoxesTest,
      public testing::WithParamInterface<std::tuple<SeatBoxKind, KnownAmount, SentAgain>> {};

// Box 7 is answered 500 unpaid and its balances refused; a claim that no screen offers again is then paid with its
// reply lost. Box 7's tap has the game send that claim again, which meets the network lost: the box waits still and
// says so once, the other stays in doubt, and nothing is shown. The next tap, or the network back, sends it once more,
// which settles it and shows what it paid once; the box's tap after that pays it once, as its own, for its one video.
TEST_P(ASeatBoxWaitingForAnUnofferedClaimTest, TheClaimSentAgainOnALostNetworkGoesAgain) {
  const auto& [kind, other, fate] = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  other.prepare(game);
  game.wait(1);
  closeDialogs();
  const Account before = game.server().account();
  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));
  loseTheReplyOf(game, other);
  other.claim();
  game.wait(3);
  closeDialogs();
  ASSERT_TRUE(pets().doubts().idInDoubt(other.method));
  const int64_t otherPaid = game.server().account().redDiamond - before.redDiamond;
  ASSERT_GT(otherPaid, 0);

  game.server().fail(other.method, fate == SentAgain::kLostAgain ? "lose-reply" : "refuse");
  toastsShown_.clear();
  press("seat7");
  press(kind.button);
  EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  watch(1.5);
  EXPECT_EQ(timesShown(std::string(kAnotherClaimUnsettledText)), 1);
  EXPECT_TRUE(prizesSeen_.empty()) << "shown while in doubt";
  EXPECT_TRUE(pets().doubts().idInDoubt(other.method));
  ASSERT_TRUE(pets().roster().getPetDataById(7)) << "removed unpaid";
  EXPECT_EQ(game.server().account().redDiamond, before.redDiamond + otherPaid) << "paid twice";
  closeDialogs();
  toastsSeen_.clear();
  toastsShown_.clear();

  if (fate == SentAgain::kRefusedUntilTheNetworkIsBack) {
    sendMsg(EVENT_NETWORK_STATUS_CHANGE, {NetworkType::kWiFi});
  } else {
    press("seat7");
    press(kind.button);
    EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  }
  watch(1.5);
  EXPECT_EQ(timesShown(std::string(kAnotherClaimUnsettledText)),
            fate == SentAgain::kRefusedUntilTheNetworkIsBack ? 0 : 1);
  EXPECT_TRUE(toastSeen(std::string(kEarlierClaimPaidText)));
  EXPECT_EQ(prizesSeen_, std::vector{prizeText(otherPaid)});
  EXPECT_FALSE(pets().doubts().idInDoubt(other.method));
  ASSERT_TRUE(pets().roster().getPetDataById(7)) << "removed unpaid";
  closeDialogs();
  prizesSeen_.clear();

  openAgainWithoutAVideo(kind, "seat7");
  const int64_t prize = game.server().account().redDiamond - before.redDiamond - otherPaid;
  EXPECT_GT(prize, 0);
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), prizeText(prize));
  dismissReward();
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(heldOfKind(kind.quality), 1);
  watch(3);
  EXPECT_TRUE(prizesSeen_.empty()) << "shown again";
  EXPECT_EQ(game.server().account().redDiamond, before.redDiamond + otherPaid + prize) << "paid twice";
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  expectSettled();
}

/// Every seat box with every claim that no screen offers again, on each fate of the game's own send.
std::vector<std::tuple<SeatBoxKind, KnownAmount, SentAgain>> unofferedRows() {
  std::vector<std::tuple<SeatBoxKind, KnownAmount, SentAgain>> rows;
  for (const SeatBoxKind& kind : kSeatBoxKinds) {
    for (const KnownAmount& other : kKnownAmounts) {
      // One that waits for the boxes never goes while a box waits for the balances: no box can wait for it.
      if (!other.unoffered || other.waitsForTheBoxes) continue;
      for (const SentAgain fate :
           {SentAgain::kRefused, SentAgain::kRefusedUntilTheNetworkIsBack, SentAgain::kLostAgain}) {
        rows.emplace_back(kind, other, fate);
      }
    }
  }
  return rows;
}

std::string unofferedName(const testing::TestParamInfo<std::tuple<SeatBoxKind, KnownAmount, SentAgain>>& info) {
  const auto& [kind, other, fate] = info.param;
  return std::string(kind.name) + other.name + kSentAgainNames.at(static_cast<size_t>(fate));
}

INSTANTIATE_TEST_SUITE_P(Claims, ASeatBoxWaitingForAnUnofferedClaimTest, testing::ValuesIn(unofferedRows()),
                         unofferedName);

/// The claims whose prize is the rise of the balances since they went, and which show it themselves: the box, the
/// wheel, and the newcomer's packet, whose opened packet shows its amount.
const PrizeInDoubt kPrizesFromABalance[] = {
    kPrizesInDoubt[2],
    kPrizesInDoubt[3],
    {"NewcomerPacket", "newRecvRd", false,
     [](PrizesTest& test) {
       test.begin();
       test.driver().server().editAccount([](devserver::Account& account) { account.newcomerPacketTaken = false; });
     },
     [](PrizesTest& test, const char* fault) {
       showRegisterHongzuanAlert();
       test.driver().wait(0.5);
       test.driver().server().fail("newRecvRd", fault);
       test.refuseBalancesTwice();
       test.watchVideo("btnOpen");
       test.driver().wait(2.5);
       test.closeDialogs();
     },
     [](PrizesTest& test) {
       showRegisterHongzuanAlert();
       test.driver().wait(0.5);
       test.press("btnOpen");
       EXPECT_FALSE(test.driver().shows("ADTestAlertLayer")) << "a second video";
       test.driver().wait(1);
       EXPECT_EQ(test.driver().text("RegisterHongzuanAlertLayer/labRmb"), kPaidWithoutAmountText);
     },
     [](PrizesTest& test) { EXPECT_TRUE(test.driver().server().account().newcomerPacketTaken); }},
};

class APrizeFromABalanceAfterTheFundTest : public PrizesTest, public testing::WithParamInterface<PrizeInDoubt> {};

// The claim is paid with its reply lost and its balances refused; the fund is then bought, at a price that the game
// does not know, so that no balance can tell the claim's prize any more. Found paid, the claim is shown done without
// a figure, never as a prize of 0, and nothing is paid twice.
TEST_P(APrizeFromABalanceAfterTheFundTest, IsShownPaidWithoutAFigure) {
  const PrizeInDoubt& claim = GetParam();
  claim.arrive(*this);
  drive::Driver& game = driver();
  game.server().editAccount([](Account& account) { account.redDiamond = 5000; });
  pets().diamonds().requestGetDiamond();
  game.wait(1);
  calls(claim.method);
  const Account before = game.server().account();
  ASSERT_NO_FATAL_FAILURE(claim.leaveInDoubt(*this, "lose-reply"));
  ASSERT_TRUE(pets().doubts().idInDoubt(claim.method));
  ASSERT_GT(game.server().account().redDiamond, before.redDiamond) << "not paid";

  pets().activities().requestHongzuanInvest();
  game.wait(1.5);
  ASSERT_TRUE(game.server().account().fund.bought);
  ASSERT_FALSE(pets().doubts().inDoubt({"buyFund"}));
  closeDialogs();

  claim.openAgain(*this);
  game.wait(0.3);
  EXPECT_TRUE(toasts(std::string(kEarlierClaimPaidText)));
  game.wait(1.5);
  EXPECT_FALSE(game.shows("GotItemAlertLayer")) << "a prize that no balance tells";
  claim.paid(*this);
  // The box's and the wheel's record, asked before the retry goes, may settle them first.
  EXPECT_LE(calls(claim.method).size(), 2u);
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  EXPECT_FALSE(pets().doubts().idInDoubt(claim.method));
  expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, APrizeFromABalanceAfterTheFundTest, testing::ValuesIn(kPrizesFromABalance), kRowName);

class APrizeWaitingWhileTheFundIsBoughtTest : public PrizesTest, public testing::WithParamInterface<PrizeInDoubt> {};

// The claim is paid with its reply lost, and found paid by its retry while the balances are refused, so that its prize
// waits for them; the fund is bought meanwhile, at a price that the game does not know. The rise that the balances
// then show holds the fund's price too: the prize is shown without a figure, never as that rise.
TEST_P(APrizeWaitingWhileTheFundIsBoughtTest, IsShownPaidWithoutAFigure) {
  const PrizeInDoubt& claim = GetParam();
  const bool packet = std::string_view(claim.method) == "newRecvRd";
  claim.arrive(*this);
  drive::Driver& game = driver();
  game.server().editAccount([](Account& account) { account.redDiamond = 5000; });
  pets().diamonds().requestGetDiamond();
  game.wait(1);
  calls(claim.method);
  const Account before = game.server().account();
  ASSERT_NO_FATAL_FAILURE(claim.leaveInDoubt(*this, "lose-reply"));
  ASSERT_TRUE(pets().doubts().idInDoubt(claim.method));
  ASSERT_GT(game.server().account().redDiamond, before.redDiamond) << "not paid";

  for (int ask = 0; ask < 3; ++ask) game.server().fail("getDiamond", "refuse");
  if (packet) {
    showRegisterHongzuanAlert();
    game.wait(0.5);
    press("btnOpen");
  } else {
    claim.openAgain(*this);
  }
  game.wait(0.3);
  ASSERT_TRUE(toasts(std::string(kEarlierClaimPaidText)));
  ASSERT_FALSE(pets().doubts().idInDoubt(claim.method));
  pets().activities().requestHongzuanInvest();
  game.wait(0.5);
  ASSERT_TRUE(game.server().account().fund.bought);

  // The balances come after their growing pauses.
  game.wait(150);
  EXPECT_FALSE(game.shows("GotItemAlertLayer")) << "the rise that the fund's price took from";
  if (packet) {
    EXPECT_EQ(game.text("RegisterHongzuanAlertLayer/labRmb"), kPaidWithoutAmountText);
  }
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, APrizeWaitingWhileTheFundIsBoughtTest, testing::ValuesIn(kPrizesFromABalance),
                         kRowName);

class APrizeWaitingWhileACashoutIsFoundPaidTest : public PrizesTest,
                                                  public testing::WithParamInterface<PrizeInDoubt> {};

// A cash-out is paid with its reply lost, and balances that tell of it come. The claim, made after them, is paid with
// its reply lost too, and found paid by its retry while the balances are refused, so that its prize waits for them;
// the cash-out's retry is then answered "done already". The figure that the claim recorded held the tier's price
// already: the prize shown is the claim's own, not its own and the price.
TEST_P(APrizeWaitingWhileACashoutIsFoundPaidTest, CountsNoPriceThatItsFigureHeld) {
  const PrizeInDoubt& claim = GetParam();
  claim.arrive(*this);
  drive::Driver& game = driver();
  const auto [before, price] = cashoutInDoubtAfterItsBalances();
  ASSERT_GT(price, 0);
  closeDialogs();

  calls(claim.method);
  ASSERT_NO_FATAL_FAILURE(claim.leaveInDoubt(*this, "lose-reply"));
  ASSERT_TRUE(pets().doubts().idInDoubt(claim.method));
  const int64_t prize = game.server().account().redDiamond - (before.redDiamond - price);
  ASSERT_GT(prize, 0) << "not paid";
  for (int ask = 0; ask < 3; ++ask) game.server().fail("getDiamond", "refuse");
  claim.openAgain(*this);
  game.wait(0.3);
  ASSERT_FALSE(pets().doubts().idInDoubt(claim.method));
  ASSERT_TRUE(pets().cashout().requestWxCashout(99, 1));
  game.wait(0.5);
  ASSERT_FALSE(pets().doubts().idInDoubt("redPacketWxCashout"));

  // The balances come after their growing pauses.
  game.until("GotItemAlertLayer", 150);
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(prize)));
  dismissReward();
  claim.paid(*this);
  EXPECT_EQ(game.server().account().redDiamond, before.redDiamond - price + prize) << "paid twice";
  expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, APrizeWaitingWhileACashoutIsFoundPaidTest,
                         testing::Values(kPrizesInDoubt[2], kPrizesInDoubt[3]), kRowName);

class AClaimThatCannotBeSavedTest;

/// A claim paid for with a video, as the player reaches it.
struct VideoClaim {
  const char* name;
  const char* method;
  /// Arrives and opens the dialog that offers it.
  std::function<void(AClaimThatCannotBeSavedTest&)> open;
  const char* button;
  /// What shows the claim paid, where its dialog shows it itself rather than with the got-items dialog.
  const char* paid = nullptr;
  /// Opens the dialog again after a restart; none where nothing offers the claim then.
  std::function<void(AClaimThatCannotBeSavedTest&)> reopen = {};
  /// Whether the farm shows what it paid once its dialog is gone; the sign activity's rewards show in the balance only.
  bool shownOnTheFarm = true;
};

class AClaimThatCannotBeSavedTest : public TwoSeatBoxesTest, public testing::WithParamInterface<VideoClaim> {
 public:
  using TwoSeatBoxesTest::arriveWithTwoBoxes;
  using TwoSeatBoxesTest::begin;
  using TwoSeatBoxesTest::press;
  drive::Driver& game() { return driver(); }

 protected:
  void keepsItsVideo(bool restart);
};

// The save cannot be written as the video closes: the claim does not go, and the player is told. Once there is room
// again, the dialog's button offers the claim at once, which goes without a second video and pays once; so it does
// after a restart.
void AClaimThatCannotBeSavedTest::keepsItsVideo(bool restart) {
  const VideoClaim& claim = GetParam();
  claim.open(*this);
  drive::Driver& game = driver();
  const Account before = game.server().account();
  calls(claim.method);

  const std::filesystem::path blocked = pets().save().getGameStatePath() + ".writing~";
  press(claim.button);
  game.until("ADTestAlertLayer/btnClose");
  game.wait(0.1);
  std::filesystem::create_directory(blocked);
  press("ADTestAlertLayer/btnClose");
  game.wait(0.3);
  ASSERT_FALSE(pets().save().unsavedToast().empty());
  EXPECT_TRUE(toasts(std::string(pets().save().unsavedToast()))) << "the cause that the box of failed saves gives";
  EXPECT_THAT(calls(claim.method), testing::IsEmpty());
  std::filesystem::remove(blocked);
  alertRoot().removeAlertLayerWithId(AlertId::kSaveFailed);
  game.wait(0.5);

  if (restart) {
    closeDialogs();
    game.wait(1);
    game.restart();
    game.until("HomeFrameLayer");
    game.wait(2);
    closeDialogs();
    claim.reopen(*this);
    game.wait(0.5);
  }
  ASSERT_TRUE(game.shows(claim.button));
  EXPECT_TRUE(isEnabled(claim.button)) << "the dialog still waits";
  press(claim.button);
  EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  game.until(claim.paid ? claim.paid : "GotItemAlertLayer", 8);
  const int64_t paid = game.server().account().redDiamond - before.redDiamond;
  EXPECT_GT(paid, 0);
  if (!claim.paid) {
    EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(paid)));
    dismissReward();
  }
  EXPECT_EQ(calls(claim.method).size(), 1u);
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  expectSettled();
}

TEST_P(AClaimThatCannotBeSavedTest, KeepsItsVideoForWhenThereIsRoom) { keepsItsVideo(/*restart=*/false); }

/// The claims whose dialog a player opens again after a restart.
class AClaimThatCannotBeSavedReopenedTest : public AClaimThatCannotBeSavedTest {};

TEST_P(AClaimThatCannotBeSavedReopenedTest, KeepsItsVideoAcrossARestart) { keepsItsVideo(/*restart=*/true); }

const VideoClaim kVideoClaims[] = {
    {"SkyDropBox", "rcDwnBox",
     [](auto& test) {
       test.arriveWithTwoBoxes(kSeatBoxKinds[0]);
       test.press("seat7");
     },
     kSeatBoxKinds[0].button, nullptr, [](auto& test) { test.press("seat7"); }},
    {"RefineBox", "rcLhBox",
     [](auto& test) {
       test.arriveWithTwoBoxes(kSeatBoxKinds[1]);
       test.press("seat7");
     },
     kSeatBoxKinds[1].button, nullptr, [](auto& test) { test.press("seat7"); }},
    {"RedDiamondBox", "rcRdBox",
     [](auto& test) {
       test.begin();
       test.press("nodeRdBox/button");
     },
     "btnVideo", nullptr, [](auto& test) { test.press("nodeRdBox/button"); }},
    {"RedDiamondWheel", "rcRdDraw",
     [](auto& test) {
       test.begin();
       test.press("nodeRdDraw/button");
     },
     "btnVideo", nullptr, [](auto& test) { test.press("nodeRdDraw/button"); }},
    {"NewLevelPacket", "recvMergePetRw",
     [](auto& test) {
       test.begin();
       showNewPetHongzuanAlert(6);
     },
     // After a restart nothing offers it again: it goes by itself, as the claims' table checks.
     "btnRecv", "NewPetHongzuanAlertLayer/imgYlq", nullptr},
    {"NewcomerPacket", "newRecvRd",
     [](auto& test) {
       test.begin();
       test.game().server().editAccount([](devserver::Account& account) {
         account.newcomerPacketTaken = false;
         account.redDiamond = 0;
       });
       showRegisterHongzuanAlert();
     },
     "btnOpen", "RegisterHongzuanAlertLayer/nodeOpened", [](auto&) { showRegisterHongzuanAlert(); }},
    {"SignActivityReward", "rcSignActivityReward",
     [](auto& test) {
       test.begin([](devserver::Account& account) { account.sign.count = 2; });
       showSignAlertLayer();
     },
     "node_c1/btnGet", "node_c1/imgYlq", [](auto&) { showSignAlertLayer(); }, false},
    {"FundVideoDay", "recvFundItem",
     [](auto& test) {
       test.begin([](devserver::Account& account) {
         account.loginDays = std::max<int64_t>(account.loginDays, 3);
         account.fund = {.bought = true, .loginDaysBefore = account.loginDays - 3, .received = {1}};
       });
       showHongzuanInvestAlert();
       test.game().wait(0.5);
     },
     "HongbaoInvestAlertLayer/cellDay3/btnGet", "cellDay3/imgYlq",
     [](auto& test) {
       showHongzuanInvestAlert();
       test.game().wait(0.5);
     }},
    {"SignInDoubled", "signInRetOpenAd2",
     [](auto& test) {
       test.begin();
       showSignAlertLayer();
       test.press("btnDraw");
       test.game().until("GotItemAlertLayer", 8);
     },
     "node_btn_vedio_rwrate/button"},
};

/// The claims whose prize the farm shows, and not the balance alone, as while their dialog is up.
class AClaimShownOnTheFarmTest : public AClaimThatCannotBeSavedTest {};

// The dialog is closed while the claim is on its way: the farm shows what the late answer paid, once.
TEST_P(AClaimShownOnTheFarmTest, ALateAnswerAfterTheDialogClosedIsShownOnTheFarm) {
  const VideoClaim& claim = GetParam();
  claim.open(*this);
  drive::Driver& game = driver();
  const Account before = game.server().account();
  game.server().fail(claim.method, "delay=5");
  watchVideo(claim.button);
  game.wait(0.5);
  closeDialogs();
  game.until("GotItemAlertLayer", 8);
  const int64_t paid = game.server().account().redDiamond - before.redDiamond;
  EXPECT_GT(paid, 0);
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(paid)));
  dismissReward();
  game.wait(1);
  EXPECT_FALSE(game.shows("GotItemAlertLayer")) << "shown twice";
  EXPECT_EQ(held(), game.server().account().redDiamond);
  expectSettled();
}

class ASignInDrawAnsweredLateTest : public TwoSeatBoxesTest {};

// The sign-in dialog is closed while its draw is on its way: the farm shows what the late answer paid, once.
TEST_F(ASignInDrawAnsweredLateTest, IsShownOnTheFarmAfterItsDialogClosed) {
  begin();
  showSignAlertLayer();
  drive::Driver& game = driver();
  game.wait(0.5);
  const Account before = game.server().account();
  game.server().fail("signIn2", "delay=5");
  press("btnDraw");
  game.wait(0.5);
  closeDialogs();
  game.until("GotItemAlertLayer", 8);
  const int64_t paid = game.server().account().redDiamond - before.redDiamond;
  EXPECT_GT(paid, 0);
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(paid)));
  dismissReward();
  game.wait(1);
  EXPECT_FALSE(game.shows("GotItemAlertLayer")) << "shown twice";
  EXPECT_EQ(held(), game.server().account().redDiamond);
  expectSettled();
}

std::vector<VideoClaim> videoClaimsWhere(const std::function<bool(const VideoClaim&)>& has) {
  std::vector<VideoClaim> claims;
  std::ranges::copy_if(kVideoClaims, std::back_inserter(claims), has);
  return claims;
}

std::string videoClaimName(const testing::TestParamInfo<VideoClaim>& info) { return info.param.name; }

// The sign-in dialog is closed while its draw is on its way, and the player goes up the tower before the answer comes:
// the farm shows what it paid once the player is back on it, once.
TEST_F(ASignInDrawAnsweredLateTest, IsShownOnTheFarmAfterAnotherScreen) {
  begin();
  showSignAlertLayer();
  drive::Driver& game = driver();
  game.wait(0.5);
  const Account before = game.server().account();
  game.server().fail("signIn2", "delay=5");
  press("btnDraw");
  game.wait(0.5);
  closeDialogs();
  press("btnTower");
  game.until("TowerScene", 3);
  game.wait(6);
  const int64_t paid = game.server().account().redDiamond - before.redDiamond;
  ASSERT_GT(paid, 0) << "not paid";

  game.back();
  game.until("HomeScene", 3);
  game.until("GotItemAlertLayer", 3);
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(paid)));
  dismissReward();
  game.wait(1);
  EXPECT_FALSE(game.shows("GotItemAlertLayer")) << "shown twice";
  expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, AClaimThatCannotBeSavedTest, testing::ValuesIn(kVideoClaims), videoClaimName);
INSTANTIATE_TEST_SUITE_P(
    Claims, AClaimThatCannotBeSavedReopenedTest,
    testing::ValuesIn(videoClaimsWhere([](const VideoClaim& claim) { return bool(claim.reopen); })), videoClaimName);
INSTANTIATE_TEST_SUITE_P(Claims, AClaimShownOnTheFarmTest,
                         testing::ValuesIn(videoClaimsWhere(&VideoClaim::shownOnTheFarm)), videoClaimName);

class TwoPrizesInDoubtTest : public PrizesTest,
                             public testing::WithParamInterface<std::tuple<PrizeInDoubt, PrizeInDoubt>> {};

// Two claims whose prizes only the balances tell are both paid with their replies lost, and neither their records nor
// the balances come. Sent again, each without a second video, the one rise that pays them both is shown once in all,
// as the server paid it, and nothing is left in doubt.
TEST_P(TwoPrizesInDoubtTest, OneRiseThatPaysBothIsShownOnce) {
  const auto& [first, second] = GetParam();
  (first.onASeat ? first : second).arrive(*this);
  drive::Driver& game = driver();
  const Account before = game.server().account();
  game.server().takeRequests();
  for (const PrizeInDoubt& claim : {first, second}) {
    ASSERT_NO_FATAL_FAILURE(claim.leaveInDoubt(*this, "lose-reply"));
    ASSERT_TRUE(pets().doubts().idInDoubt(claim.method)) << claim.name;
  }
  const int64_t paid = game.server().account().redDiamond - before.redDiamond;
  ASSERT_GT(paid, 0);

  std::vector<std::string> shown;
  for (const PrizeInDoubt& claim : {first, second}) {
    closeDialogs();
    claim.openAgain(*this);
    game.wait(8);
    if (game.shows("GotItemAlertLayer")) {
      shown.push_back(game.text("GotItemAlertLayer/labValue"));
      dismissReward();
    }
  }
  closeDialogs();
  EXPECT_THAT(shown, testing::ElementsAre(getRmbStr(static_cast<double>(paid))));
  first.paid(*this);
  second.paid(*this);
  const auto claims = game.server().takeRequests();
  for (const PrizeInDoubt& claim : {first, second}) {
    // Sent again, unless the balances settled it first.
    EXPECT_LE(std::ranges::count(claims, claim.method, &devserver::RecordedCall::method), 2) << claim.name;
    EXPECT_FALSE(pets().doubts().idInDoubt(claim.method)) << claim.name;
  }
  EXPECT_EQ(game.server().account().videos, before.videos + 2);
  expectSettled();
}

/// Every two of them that can be in doubt at once.
std::vector<std::tuple<PrizeInDoubt, PrizeInDoubt>> prizePairs() {
  std::vector<std::tuple<PrizeInDoubt, PrizeInDoubt>> pairs;
  for (const PrizeInDoubt& first : kPrizesInDoubt) {
    for (const PrizeInDoubt& second : kPrizesInDoubt) {
      // A seat box and the box or the wheel wait for each other, so that they are never in doubt together
      // (SeatBoxAndAnUnknownAmountTest, ASeatBoxWhileAnUnknownAmountIsUnsettledTest).
      if (std::string_view(first.name) != second.name && !first.onASeat && !second.onASeat) {
        pairs.emplace_back(first, second);
      }
    }
  }
  return pairs;
}

INSTANTIATE_TEST_SUITE_P(Claims, TwoPrizesInDoubtTest, testing::ValuesIn(prizePairs()), [](const auto& info) {
  return std::string(std::get<0>(info.param).name) + "Then" + std::get<1>(info.param).name;
});

class TwoKnownAmountsTest : public RedDiamondTest,
                            public testing::WithParamInterface<std::tuple<KnownAmount, KnownAmount, KnownRoad>> {};

// A claim of a known amount is paid with its reply lost and its balances refused; another claim of a known amount then
// goes on one of its roads. The first one's retry finds it paid, and so does the second's where it was left in doubt:
// each is paid once, each lost reply is told, the figures are the server's, no prize is shown twice or other than
// what a claim paid, and nothing is left in doubt.
TEST_P(TwoKnownAmountsTest, EachIsCountedOnce) {
  const auto& [first, second, road] = GetParam();
  drive::Driver& game = begin();
  first.prepare(game);
  second.prepare(game);
  game.wait(1);
  const int64_t start = game.server().account().redDiamond;
  const int64_t videos = game.server().account().videos;
  loseTheReplyOf(game, first);
  first.claim();
  watch(1);
  ASSERT_TRUE(pets().doubts().idInDoubt(first.method));
  EXPECT_FALSE(toastsSeen_.empty()) << "the lost reply not told";
  const int64_t firstPaid = game.server().account().redDiamond - start;
  ASSERT_NE(firstPaid, 0) << "the server did nothing";

  if (road != KnownRoad::kAnswered) {
    toastsSeen_.clear();
    loseTheReplyOf(game, second);
    second.claim();
    watch(1);
    ASSERT_EQ(pets().doubts().idInDoubt(second.method).has_value(), second.doubted);
    EXPECT_FALSE(toastsSeen_.empty()) << "the lost reply not told";
  }
  if (road == KnownRoad::kSettledByItsRecord) {
    second.record();
  } else if (road != KnownRoad::kLost) {
    second.claim();
  }
  watch(1);
  const int64_t secondPaid = game.server().account().redDiamond - start - firstPaid;
  ASSERT_NE(secondPaid, 0) << "the server did nothing";
  if (road != KnownRoad::kLost) {
    EXPECT_FALSE(pets().doubts().idInDoubt(second.method));
  }

  toastsSeen_.clear();
  first.claim();
  watch(2);
  EXPECT_TRUE(toastSeen(std::string(kEarlierClaimPaidText)));
  EXPECT_FALSE(pets().doubts().idInDoubt(first.method));
  if (road == KnownRoad::kLost && second.doubted) {
    toastsSeen_.clear();
    second.claim();
    watch(2);
    EXPECT_TRUE(toastSeen(std::string(kEarlierClaimPaidText)));
  }
  watch(8);
  EXPECT_EQ(game.server().account().redDiamond, start + firstPaid + secondPaid) << "paid twice";
  EXPECT_EQ(game.server().account().videos, videos);
  EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a video";
  EXPECT_FALSE(pets().doubts().idInDoubt(second.method));
  EXPECT_EQ(held(), game.server().account().redDiamond);
  EXPECT_EQ(game.text("HomeMainLayer/labRmb"), getRmbStr(static_cast<double>(held()), ""));
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
  // What the farm shows of them, each once, as it was paid.
  std::multiset<std::string> paid{prizeText(firstPaid), prizeText(secondPaid)};
  for (const std::string& prize : prizesSeen_) {
    const auto found = paid.find(prize);
    EXPECT_NE(found, paid.end()) << prize << " shown, not paid or shown twice";
    if (found != paid.end()) paid.erase(found);
  }
}

std::string twoKnownName(const testing::TestParamInfo<std::tuple<KnownAmount, KnownAmount, KnownRoad>>& info) {
  const auto& [first, second, road] = info.param;
  return std::string(first.name).substr(3) + second.name + kKnownRoadNames.at(static_cast<size_t>(road));
}

/// Every two claims of a known amount that can be in doubt at once, the first one in doubt, on each road of the
/// second: not a draw and its own doubling, which goes only after the draw is settled, nor a merge first, whose lost
/// reply leaves nothing in doubt.
std::vector<std::tuple<KnownAmount, KnownAmount, KnownRoad>> twoKnownRows() {
  const auto sign = [](const KnownAmount& claim) { return std::string_view(claim.method).starts_with("signIn"); };
  std::vector<std::tuple<KnownAmount, KnownAmount, KnownRoad>> rows;
  for (const KnownAmount& first : kKnownAmounts) {
    for (const KnownAmount& second : kKnownAmounts) {
      if (!first.doubted || std::string_view(first.name) == second.name || (sign(first) && sign(second))) continue;
      for (const KnownRoad road : kKnownRoads) {
        if (hasRoad(second, road)) rows.emplace_back(first, second, road);
      }
    }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Claims, TwoKnownAmountsTest, testing::ValuesIn(twoKnownRows()), twoKnownName);

}  // namespace
}  // namespace lumora
