#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "SeatBoxesTest.h"
#include "app/models/Managers.h"
#include "app/models/ServerCall.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdTasks.h"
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

INSTANTIATE_TEST_SUITE_P(Claims, SeatBoxBalancesTest, testing::ValuesIn(kSeatBoxKinds),
                         [](const auto& info) { return std::string(info.param.name); });

/// How the start's record of the balances fares: refused, or still on its way.
enum class StartsRecord { kFailed, kOnItsWay };

class SeatBoxBeforeTheBalancesTest : public TwoSeatBoxesTest,
                                     public testing::WithParamInterface<std::tuple<SeatBoxKind, StartsRecord>> {};

// The start's balances fail or are late, so that the game does not know the red diamonds when box 7 is claimed, and
// the claim is answered 500. No rise from the figure that the game held tells of it: the box stays until its retry,
// which goes without a video and pays it once.
TEST_P(SeatBoxBeforeTheBalancesTest, ABoxClaimedWhileTheBalanceIsUnknownIsSettledByItsRetry) {
  const auto& [kind, record] = GetParam();
  const std::string fault = record == StartsRecord::kFailed ? "500" : "delay=4";
  drive::Driver& game = arriveWithTwoBoxes(kind, {{"pullData", fault}, {"getDiamond", fault}, {"getDiamond", fault}},
                                           [](Account& account) { account.redDiamond = 500; });
  ASSERT_FALSE(pets().wallet().knownRedDiamond());
  const Account before = game.server().account();

  game.server().fail(kind.method, "500");
  press("seat7");
  watchVideo(kind.button);
  game.wait(2);
  EXPECT_FALSE(game.shows("GotItemAlertLayer")) << "taken as paid";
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

  // Tapped while the cash-out is in doubt, the box waits for it, and says so; its dialog stays.
  press("seat7");
  press(kind.button);
  EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  game.wait(1);
  EXPECT_TRUE(toasts("上一笔红钻操作尚未确认，请稍后再试"));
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

class SeatBoxWhileTheFundIsInDoubtTest : public TwoSeatBoxesTest,
                                         public testing::WithParamInterface<std::tuple<SeatBoxKind, CashoutSettled>> {};

// The fund is bought with its reply lost, and box 7 is then answered 500 unpaid. The game does not know the fund's
// price: while the purchase is in doubt, the balance cannot tell the box paid from unpaid, and the box waits, saying
// so. Once the purchase is settled, by its retry or its record, the box's own retry settles it, without a video, and
// pays it once. (Bought while the box waits for its balances, the fund waits instead: see
// SeatBoxAndAnUnknownAmountTest.)
TEST_P(SeatBoxWhileTheFundIsInDoubtTest, TheBoxWaitsForTheFundWhosePriceIsUnknown) {
  const auto& [kind, road] = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  game.server().editAccount([](Account& account) { account.redDiamond = 5000; });
  pets().diamonds().requestGetDiamond();
  game.wait(1);
  const Account before = game.server().account();

  game.server().fail("buyFund", "lose-reply");
  game.server().fail("getDiamond", "refuse");
  pets().activities().requestHongzuanInvest();
  game.wait(1);
  ASSERT_TRUE(pets().doubts().inDoubt({"buyFund"}));
  const int64_t afterFund = game.server().account().redDiamond;
  ASSERT_LT(afterFund, before.redDiamond);
  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));

  press("seat7");
  press(kind.button);
  EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  game.wait(1);
  EXPECT_TRUE(toasts("上一笔红钻操作尚未确认，请稍后再试"));
  EXPECT_TRUE(pets().roster().getPetDataById(7)) << "settled by a balance that the fund moved";
  EXPECT_EQ(heldOfKind(kind.quality), 2);
  closeDialogs();

  if (road == CashoutSettled::kByItsRetry) {
    pets().activities().requestHongzuanInvest();
  } else {
    pets().activities().requestHongzuanInvestData();
  }
  game.wait(2);
  closeDialogs();
  EXPECT_FALSE(pets().doubts().inDoubt({"buyFund"}));
  openAgainWithoutAVideo(kind, "seat7");
  const int64_t prize = game.server().account().redDiamond - afterFund;
  EXPECT_GT(prize, 0);
  expectSevenPaidOnce(kind, prize, before);
  EXPECT_EQ(calls(kind.method).size(), 2u);
  expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, SeatBoxWhileTheFundIsInDoubtTest,
                         testing::Combine(testing::ValuesIn(kSeatBoxKinds),
                                          testing::Values(CashoutSettled::kByItsRetry, CashoutSettled::kByItsRecord)),
                         cashoutSettledName);

/// A claim whose amount the game does not know as it goes: the red-diamond box's and the wheel's prizes are the
/// server's draw, and the fund's price is the server's alone.
enum class UnknownAmount { kBox, kWheel, kFund };

class SeatBoxAndAnUnknownAmountTest : public TwoSeatBoxesTest,
                                      public testing::WithParamInterface<std::tuple<SeatBoxKind, UnknownAmount>> {
 protected:
  /// Claims it, meeting `fault` where one is given; the box and the wheel after their video, or without one where
  /// `video` is false, for a video kept since.
  void claim(UnknownAmount other, const char* fault, bool video) {
    drive::Driver& game = driver();
    if (other == UnknownAmount::kFund) {
      if (fault) game.server().fail("buyFund", fault);
      pets().activities().requestHongzuanInvest();
      return;
    }
    const bool box = other == UnknownAmount::kBox;
    if (fault) game.server().fail(box ? "rcRdBox" : "rcRdDraw", fault);
    closeDialogs();
    press(box ? "nodeRdBox/button" : "nodeRdDraw/button");
    if (video) return watchVideo("btnVideo");
    press("btnVideo");
    EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  }

  /// The farm with boxes 7 and 8, and red diamonds enough for the fund, known to the game.
  drive::Driver& arriveWithTheFund(const SeatBoxKind& kind) {
    drive::Driver& game = arriveWithTwoBoxes(kind);
    game.server().editAccount([](Account& account) { account.redDiamond = 5000; });
    pets().diamonds().requestGetDiamond();
    game.wait(1);
    return game;
  }
};

// Box 7 is answered 500 unpaid and its balances refused; the box, the wheel or the fund is then tapped. While the box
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
    game.until("GotItemAlertLayer", 8);
    const int64_t otherPaid = game.server().account().redDiamond - before.redDiamond;
    ASSERT_GT(otherPaid, 0);
    EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(otherPaid)));
    dismissReward();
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

// Box 7 is paid with its reply lost and its balances refused; the box, the wheel or the fund is then tapped before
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
    game.until("GotItemAlertLayer", 8);
    const int64_t otherPaid = game.server().account().redDiamond - beforeOther;
    ASSERT_GT(otherPaid, 0);
    EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(otherPaid)));
    dismissReward();
  }
  closeDialogs();
  EXPECT_EQ(heldOfKind(kind.quality), 1) << "paid twice";
  EXPECT_EQ(calls(kind.method).size(), 1u);
  EXPECT_EQ(game.server().account().videos, before.videos + (other == UnknownAmount::kFund ? 1 : 2));
  expectSettled();
}

std::string unknownAmountName(const testing::TestParamInfo<std::tuple<SeatBoxKind, UnknownAmount>>& info) {
  const auto& [kind, other] = info.param;
  static constexpr std::array kOthers{"AndTheBox", "AndTheWheel", "AndTheFund"};
  return std::string(kind.name) + kOthers.at(static_cast<size_t>(other));
}

INSTANTIATE_TEST_SUITE_P(Claims, SeatBoxAndAnUnknownAmountTest,
                         testing::Combine(testing::ValuesIn(kSeatBoxKinds),
                                          testing::Values(UnknownAmount::kBox, UnknownAmount::kWheel,
                                                          UnknownAmount::kFund)),
                         unknownAmountName);

/// A claim whose amount the game knows as it goes: what the server must hold for it, and the claim.
struct KnownAmount {
  const char* name;
  const char* method;
  std::function<void(drive::Driver&)> prepare;
  std::function<void()> claim;
  /// Asks the record that shows the claim paid; none where no record shows it.
  std::function<void()> record = {};
  /// The record that its lost reply asks at once, refused where the claim's retry is to settle it.
  const char* askedOnLoss = nullptr;
  /// Whether a lost reply leaves it in doubt, for its retry or its record to settle; a merge's is the balances' alone.
  bool doubted = true;
  /// Whether it waits while a seat box in doubt waits for the balances, which would have to tell its payment from the
  /// box's.
  bool waitsForASeatBox = false;
};

/// Its reply is lost, and neither the balances nor the record that the loss asks at once tell of it.
void loseTheReplyOf(drive::Driver& game, const KnownAmount& claim) {
  game.server().fail(claim.method, "lose-reply");
  game.server().fail("getDiamond", "refuse");
  if (claim.askedOnLoss) game.server().fail(claim.askedOnLoss, "refuse");
}

constexpr int64_t kRedDiamondMail = 900;

void sendRedDiamondMail(drive::Driver& game) {
  game.server().editAccount([now = ZyTime::GetCurrentTime()](devserver::Account& account) {
    account.mails.push_back(
        {.id = kRedDiamondMail, .time = now, .title = "红钻补偿", .attachment = {{ItemId::kRedDiamond, 50}}});
  });
  gMgr->getPetManager().mailbox().requestPullMails();
}

// Tapped again, it is the mail that the open mailbox showed, also once a pull of the whole farm has emptied the list.
void claimRedDiamondMail() {
  static std::optional<MailData> shown;
  Mailbox& mailbox = gMgr->getPetManager().mailbox();
  const std::vector<MailData> mails = mailbox.getMailDatas().value_or(std::vector<MailData>{});
  if (const auto mail = std::ranges::find(mails, kRedDiamondMail, &MailData::id); mail != mails.end()) shown = *mail;
  ASSERT_TRUE(shown && shown->id == kRedDiamondMail);
  mailbox.requestRCMailAttachment(*shown);
}

const KnownAmount kKnownAmounts[] = {
    {"AndTheSignInDraw", "signIn2", [](drive::Driver&) {},
     [] { gMgr->getPetManager().rewards().requestGetSignDrawAward(1); }},
    {"AndTheDoubling", "signInRetOpenAd2",
     [](drive::Driver&) { gMgr->getPetManager().rewards().requestGetSignDrawAward(1); },
     [] { gMgr->getPetManager().rewards().requestSignAdAward(1, 1); }},
    {"AndTheTwoDayReward", "rcSignActivityReward",
     [](drive::Driver& game) {
       game.server().editAccount([](devserver::Account& account) { account.sign.count = 2; });
       gMgr->getSignManager().activity().requestContinuousSignData();
     },
     [] { gMgr->getSignManager().activity().requestRecSignActReward(2); },
     [] { gMgr->getSignManager().activity().requestContinuousSignData(); }},
    {"AndAFundDay", "recvFundItem",
     [](drive::Driver& game) {
       game.server().editAccount([](devserver::Account& account) {
         account.loginDays = std::max<int64_t>(account.loginDays, 3);
         account.fund = {.bought = true, .loginDaysBefore = account.loginDays - 3, .received = {1}};
       });
       gMgr->getPetManager().activities().requestHongzuanInvestData();
     },
     [] { gMgr->getPetManager().activities().requestGetHongzuanbonus(2); },
     [] { gMgr->getPetManager().activities().requestHongzuanInvestData(); }},
    {"AndACashout", "redPacketWxCashout",
     [](drive::Driver& game) {
       game.server().editAccount([](devserver::Account& account) {
         account.redDiamond = 60'000;
         account.videos = 5;
         account.levelSeen = 12;
       });
       gMgr->getPetManager().diamonds().requestGetDiamond();
     },
     [] { gMgr->getPetManager().cashout().requestWxCashout(99, 1); },
     [] { gMgr->getPetManager().cashout().requestRedPacketPullData(); }},
    {"AndAMail", "rcMailAttachment", sendRedDiamondMail, claimRedDiamondMail,
     [] { gMgr->getPetManager().mailbox().requestPullMails(); }, "pullMails"},
    {"AndADayTask",
     "recvDayTaskRw",
     [](drive::Driver&) {
       for (int step = 0; step < 2; ++step) gMgr->getAdManager().tasks().taskProgressUp(TaskId::kFrogRw);
     },
     [] { gMgr->getPetManager().rewards().requestRecvTaskRw(TaskId::kFrogRw, TaskType::kDaily); },
     {},
     nullptr,
     /*doubted=*/true,
     /*waitsForASeatBox=*/true},
    {"AndAnInviteAchievement", "rcInviteAchieve",
     [](drive::Driver& game) {
       game.server().editAccount([](devserver::Account& account) {
         const devserver::Account player = account;
         account = {.pid = player.pid + 1,
                    .uuid = "好友1",
                    .udid = "好友1",
                    .name = "好友1",
                    .levelSeen = 10,
                    .invitation = {.code = "好友1", .parentPid = player.pid, .acceptedAt = 1}};
       });
       gMgr->getPetManager().invitations().requestGetInviteData();
     },
     [] { gMgr->getPetManager().invitations().requestRecInviteAchieve(1, 5); }},
    {"AndANewLevelPacket", "recvMergePetRw", [](drive::Driver&) {},
     [] { gMgr->getPetManager().rewards().requestRecvMergePetRw(6, 5, true); }},
    {"AndAMerge",
     "rcWtMergePetRw",
     [](drive::Driver&) {},
     [] {
       PetManager& pets = gMgr->getPetManager();
       pets.rewards().requestRecvMergePetReward(pets.roster().getTopPetLevel() - 1, 7);
     },
     {},
     nullptr,
     /*doubted=*/false,
     /*waitsForASeatBox=*/true},
};

/// Whether its answer comes, or is lost and its retry answered "done already", or lost and its record, asked again,
/// shows it paid, or lost and never sent again, the balances that its loss asks telling what it paid.
enum class KnownRoad { kAnswered, kFoundDoneByItsRetry, kSettledByItsRecord, kSettledByTheBalances };

/// The steps of the claims below, for the tables that drive them.
class PrizesTest : public TwoSeatBoxesTest {
 public:
  using TwoSeatBoxesTest::arriveWithTwoBoxes;
  using TwoSeatBoxesTest::begin;
  using TwoSeatBoxesTest::closeDialogs;
  using TwoSeatBoxesTest::driver;
  using TwoSeatBoxesTest::heldOfKind;
  using TwoSeatBoxesTest::leaveSevenInDoubt;
  using TwoSeatBoxesTest::press;
  using TwoSeatBoxesTest::refuseBalancesTwice;
  using TwoSeatBoxesTest::watchVideo;
};

/// A claim whose prize only the balances tell, as it is left in doubt and then sent again.
struct PrizeInDoubt {
  const char* name;
  const char* method;
  /// A seat box, on seat 7: the farm that holds it is the one to arrive on.
  bool onASeat;
  void (*arrive)(PrizesTest&);
  /// Meets `fault`, with its record and the balances that follow refused, as is their first ask again.
  void (*leaveInDoubt)(PrizesTest&, const char* fault);
  /// Sends it again, which asks no second video, unless it is settled already.
  void (*openAgain)(PrizesTest&);
  /// Whether the server holds it as paid, and the screen what it shows after.
  void (*paid)(PrizesTest&);
};

template <size_t kKind>
constexpr PrizeInDoubt seatBox() {
  return {kSeatBoxKinds[kKind].name,
          kSeatBoxKinds[kKind].method,
          true,
          [](PrizesTest& test) { test.arriveWithTwoBoxes(kSeatBoxKinds[kKind]); },
          [](PrizesTest& test, const char* fault) { test.leaveSevenInDoubt(kSeatBoxKinds[kKind], fault); },
          [](PrizesTest& test) {
            // Settled by the balances already, it has left its seat.
            if (!gMgr->getPetManager().roster().getPetDataById(7)) return;
            test.press("seat7");
            test.press(kSeatBoxKinds[kKind].button);
            EXPECT_FALSE(test.driver().shows("ADTestAlertLayer")) << "a second video";
          },
          [](PrizesTest& test) {
            EXPECT_FALSE(gMgr->getPetManager().roster().getPetDataById(7));
            EXPECT_EQ(test.heldOfKind(kSeatBoxKinds[kKind].quality), 1);
          }};
}

/// The box or the wheel, opened from the farm: its record shows the rest that the claim began.
template <devserver::TimedActivity devserver::Account::*kActivity>
constexpr PrizeInDoubt timedActivity(const char* name, const char* method) {
  constexpr bool kBox = kActivity == &devserver::Account::box;
  return {name,
          method,
          false,
          [](PrizesTest& test) { test.begin(); },
          [](PrizesTest& test, const char* fault) {
            test.press(kBox ? "nodeRdBox/button" : "nodeRdDraw/button");
            test.driver().server().fail(kBox ? "rcRdBox" : "rcRdDraw", fault);
            test.driver().server().fail(kBox ? "getRdBoxData" : "getRdDrawData", "refuse");
            test.refuseBalancesTwice();
            test.watchVideo("btnVideo");
            test.driver().wait(2.5);
            test.closeDialogs();
          },
          [](PrizesTest& test) {
            test.press(kBox ? "nodeRdBox/button" : "nodeRdDraw/button");
            test.press("btnVideo");
            EXPECT_FALSE(test.driver().shows("ADTestAlertLayer")) << "a second video";
          },
          [](PrizesTest& test) { EXPECT_EQ((test.driver().server().account().*kActivity).left, 9); }};
}

class AKnownAmountWhileAClaimIsInDoubtTest
    : public PrizesTest,
      public testing::WithParamInterface<std::tuple<PrizeInDoubt, KnownAmount, KnownRoad>> {};

const PrizeInDoubt kPrizesInDoubt[] = {
    seatBox<0>(),
    seatBox<1>(),
    timedActivity<&devserver::Account::box>("RedDiamondBox", "rcRdBox"),
    timedActivity<&devserver::Account::wheel>("RedDiamondWheel", "rcRdDraw"),
};

// A claim whose prize only the balances tell is answered 500 unpaid and its balances refused; another claim then pays
// an amount that the game knows. That amount is the other claim's on every road: the first one's retry goes without a
// video and pays it, its prize shown once as the server paid it, and nothing is left in doubt. A merge or a task, whose
// payment the balances would have to tell from the box's, does not go while a seat box waits for them.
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

  const bool heldBack = first.onASeat && other.waitsForASeatBox;
  if (heldBack) {
    // Lost, it could not be told from the box: it does not go, and the balances are asked.
    if (road != KnownRoad::kAnswered) loseTheReplyOf(game, other);
    other.claim();
    game.wait(0.3);
    EXPECT_TRUE(toasts("上一笔红钻操作尚未确认，请稍后再试")) << "not told";
    game.wait(4);
  } else {
    if (road != KnownRoad::kAnswered) {
      loseTheReplyOf(game, other);
      other.claim();
      game.wait(1);
      ASSERT_EQ(pets().doubts().idInDoubt(other.method).has_value(), road != KnownRoad::kSettledByTheBalances);
    }
    if (road == KnownRoad::kSettledByItsRecord) {
      other.record();
    } else if (road == KnownRoad::kSettledByTheBalances) {
      // Refused once, the balances are asked again after a pause.
      game.wait(3);
    } else {
      other.claim();
    }
    game.wait(1);
    EXPECT_EQ(toasts(std::string(kEarlierClaimPaidText)),
              road == KnownRoad::kFoundDoneByItsRetry || road == KnownRoad::kSettledByItsRecord);
  }
  // What the other paid, or a cash-out took; nothing, where it was held back.
  const int64_t otherPaid = game.server().account().redDiamond - before.redDiamond;
  ASSERT_EQ(otherPaid != 0, !heldBack);
  game.wait(1);
  ASSERT_EQ(held(), game.server().account().redDiamond);

  closeDialogs();
  first.openAgain(*this);
  game.until("GotItemAlertLayer", 8);
  const int64_t prize = game.server().account().redDiamond - before.redDiamond - otherPaid;
  EXPECT_GT(prize, 0) << "taken as paid unpaid";
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(prize)));
  dismissReward();
  first.paid(*this);
  EXPECT_EQ(calls(first.method).size(), 2u);
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  EXPECT_FALSE(pets().doubts().idInDoubt(first.method));
  EXPECT_FALSE(pets().doubts().idInDoubt(other.method));
  expectSettled();
}

std::string knownAmountName(const testing::TestParamInfo<std::tuple<PrizeInDoubt, KnownAmount, KnownRoad>>& info) {
  const auto& [first, other, road] = info.param;
  static constexpr std::array kRoads{"Answered", "FoundDoneByItsRetry", "SettledByItsRecord", "SettledByTheBalances"};
  return std::string(first.name) + other.name + kRoads.at(static_cast<size_t>(road));
}

/// Every claim in doubt with every claim of a known amount, on each road that the second has.
std::vector<std::tuple<PrizeInDoubt, KnownAmount, KnownRoad>> knownAmountRows() {
  std::vector<std::tuple<PrizeInDoubt, KnownAmount, KnownRoad>> rows;
  for (const PrizeInDoubt& first : kPrizesInDoubt) {
    for (const KnownAmount& other : kKnownAmounts) {
      for (const KnownRoad road : {KnownRoad::kAnswered, KnownRoad::kFoundDoneByItsRetry,
                                   KnownRoad::kSettledByItsRecord, KnownRoad::kSettledByTheBalances}) {
        const bool has = road == KnownRoad::kAnswered ||
                         (road == KnownRoad::kSettledByTheBalances
                              ? !other.doubted
                              : other.doubted && (road != KnownRoad::kSettledByItsRecord || other.record));
        if (has) rows.emplace_back(first, other, road);
      }
    }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Claims, AKnownAmountWhileAClaimIsInDoubtTest, testing::ValuesIn(knownAmountRows()),
                         knownAmountName);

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

INSTANTIATE_TEST_SUITE_P(Claims, APrizeFromABalanceAfterTheFundTest, testing::ValuesIn(kPrizesFromABalance),
                         [](const auto& info) { return std::string(info.param.name); });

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
                         [](const auto& info) { return std::string(info.param.name); });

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
                         testing::Values(kPrizesInDoubt[2], kPrizesInDoubt[3]),
                         [](const auto& info) { return std::string(info.param.name); });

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

/// Every two of them that can be in doubt at once, in the order that lets both go: a seat box second.
std::vector<std::tuple<PrizeInDoubt, PrizeInDoubt>> prizePairs() {
  std::vector<std::tuple<PrizeInDoubt, PrizeInDoubt>> pairs;
  for (const PrizeInDoubt& first : kPrizesInDoubt) {
    for (const PrizeInDoubt& second : kPrizesInDoubt) {
      // While a seat box waits for its balances the box and the wheel wait too, so that they are never in doubt
      // after it (SeatBoxAndAnUnknownAmountTest); and two boxes are never on one seat.
      if (std::string_view(first.name) != second.name && !first.onASeat) {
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
// goes on one of its roads. The first one's retry finds it paid: the figures are the server's, each claim's amount
// counted once, and nothing is left in doubt.
TEST_P(TwoKnownAmountsTest, EachIsCountedOnce) {
  const auto& [first, second, road] = GetParam();
  drive::Driver& game = begin();
  first.prepare(game);
  second.prepare(game);
  game.wait(1);
  loseTheReplyOf(game, first);
  first.claim();
  game.wait(1);
  ASSERT_TRUE(pets().doubts().idInDoubt(first.method));

  if (road != KnownRoad::kAnswered) {
    loseTheReplyOf(game, second);
    second.claim();
    game.wait(1);
    ASSERT_TRUE(pets().doubts().idInDoubt(second.method));
  }
  road == KnownRoad::kSettledByItsRecord ? second.record() : second.claim();
  game.wait(1);
  EXPECT_FALSE(pets().doubts().idInDoubt(second.method));
  first.claim();
  game.wait(2);
  EXPECT_TRUE(toasts(std::string(kEarlierClaimPaidText)));
  EXPECT_FALSE(pets().doubts().idInDoubt(first.method));
  game.wait(8);
  EXPECT_EQ(held(), game.server().account().redDiamond);
  EXPECT_EQ(game.text("HomeMainLayer/labRmb"), getRmbStr(static_cast<double>(held()), ""));
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
}

std::string twoKnownName(const testing::TestParamInfo<std::tuple<KnownAmount, KnownAmount, KnownRoad>>& info) {
  const auto& [first, second, road] = info.param;
  static constexpr std::array kRoads{"Answered", "FoundDoneByItsRetry", "SettledByItsRecord"};
  return std::string(first.name).substr(3) + second.name + kRoads.at(static_cast<size_t>(road));
}

/// Every two claims of a known amount that can be in doubt at once, the first one in doubt, on each road of the
/// second: not a draw and its own doubling, which goes only after the draw is settled.
std::vector<std::tuple<KnownAmount, KnownAmount, KnownRoad>> twoKnownRows() {
  const auto sign = [](const KnownAmount& claim) { return std::string_view(claim.method).starts_with("signIn"); };
  std::vector<std::tuple<KnownAmount, KnownAmount, KnownRoad>> rows;
  for (const KnownAmount& first : kKnownAmounts) {
    for (const KnownAmount& second : kKnownAmounts) {
      if (!first.doubted || std::string_view(first.name) == second.name || (sign(first) && sign(second))) continue;
      for (const KnownRoad road :
           {KnownRoad::kAnswered, KnownRoad::kFoundDoneByItsRetry, KnownRoad::kSettledByItsRecord}) {
        const bool has = road == KnownRoad::kAnswered ||
                         (second.doubted && (road != KnownRoad::kSettledByItsRecord || second.record));
        if (has) rows.emplace_back(first, second, road);
      }
    }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Claims, TwoKnownAmountsTest, testing::ValuesIn(twoKnownRows()), twoKnownName);

}  // namespace
}  // namespace lumora
