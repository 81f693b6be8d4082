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
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/sign/SignManager.h"
#include "app/uikit/dialog/AlertRootLayer.h"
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

/// A claim whose amount the game knows as it goes: what the server must hold for it, and the claim.
struct KnownAmount {
  const char* name;
  const char* method;
  std::function<void(drive::Driver&)> prepare;
  std::function<void()> claim;
  /// Asks the record that shows the claim paid; none where no record shows it.
  std::function<void()> record = {};
};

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
};

/// Whether its answer comes, or is lost and its retry answered "done already", or lost and its record, asked again,
/// shows it paid.
enum class KnownRoad { kAnswered, kFoundDoneByItsRetry, kSettledByItsRecord };

class SeatBoxWhileAKnownAmountPaysTest
    : public TwoSeatBoxesTest,
      public testing::WithParamInterface<std::tuple<SeatBoxKind, KnownAmount, KnownRoad>> {};

// Box 7 is answered 500 unpaid and its balances refused; another claim then pays an amount that the game knows. That
// amount is the other claim's on every road: box 7's retry goes without a video and pays it, and it is not removed
// unpaid.
TEST_P(SeatBoxWhileAKnownAmountPaysTest, TheOtherClaimsAmountDoesNotPayTheBox) {
  const auto& [kind, other, road] = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  other.prepare(game);
  game.wait(1);
  const Account before = game.server().account();
  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));

  if (road != KnownRoad::kAnswered) {
    game.server().fail(other.method, "lose-reply");
    game.server().fail("getDiamond", "refuse");
    other.claim();
    game.wait(1);
    ASSERT_TRUE(pets().doubts().idInDoubt(other.method));
  }
  road == KnownRoad::kSettledByItsRecord ? other.record() : other.claim();
  game.wait(1);
  EXPECT_EQ(toasts(std::string(kEarlierClaimPaidText)), road != KnownRoad::kAnswered);
  const int64_t otherPaid = game.server().account().redDiamond - before.redDiamond;
  ASSERT_GT(otherPaid, 0);
  game.wait(1);
  ASSERT_EQ(held(), game.server().account().redDiamond);

  closeDialogs();
  openAgainWithoutAVideo(kind, "seat7");
  const int64_t prize = game.server().account().redDiamond - before.redDiamond - otherPaid;
  EXPECT_GT(prize, 0) << "removed unpaid";
  expectSevenPaidOnce(kind, prize, before);
  EXPECT_FALSE(pets().doubts().idInDoubt(other.method));
  expectSettled();
}

std::string knownAmountName(const testing::TestParamInfo<std::tuple<SeatBoxKind, KnownAmount, KnownRoad>>& info) {
  const auto& [kind, other, road] = info.param;
  static constexpr std::array kRoads{"Answered", "FoundDoneByItsRetry", "SettledByItsRecord"};
  return std::string(kind.name) + other.name + kRoads.at(static_cast<size_t>(road));
}

/// Every kind of box with every claim, on each road that the claim has.
std::vector<std::tuple<SeatBoxKind, KnownAmount, KnownRoad>> knownAmountRows() {
  std::vector<std::tuple<SeatBoxKind, KnownAmount, KnownRoad>> rows;
  for (const SeatBoxKind& kind : kSeatBoxKinds) {
    for (const KnownAmount& other : kKnownAmounts) {
      for (const KnownRoad road :
           {KnownRoad::kAnswered, KnownRoad::kFoundDoneByItsRetry, KnownRoad::kSettledByItsRecord}) {
        if (road != KnownRoad::kSettledByItsRecord || other.record) rows.emplace_back(kind, other, road);
      }
    }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Claims, SeatBoxWhileAKnownAmountPaysTest, testing::ValuesIn(knownAmountRows()),
                         knownAmountName);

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
  /// Whether the farm shows what it paid once its dialog is gone; the sign-in's rewards show in the balance only.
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
  if (restart && !claim.reopen) GTEST_SKIP() << "nothing offers it after a restart";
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

TEST_P(AClaimThatCannotBeSavedTest, KeepsItsVideoAcrossARestart) { keepsItsVideo(/*restart=*/true); }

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
     "btnRecv", "NewPetHongzuanAlertLayer/imgYlq", [](auto&) { showNewPetHongzuanAlert(6); }},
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
    {"SignInDoubled",
     "signInRetOpenAd2",
     [](auto& test) {
       test.begin();
       showSignAlertLayer();
       test.press("btnDraw");
       test.game().until("GotItemAlertLayer", 8);
     },
     "node_btn_vedio_rwrate/button",
     nullptr,
     {},
     false},
};

// The dialog is closed while the claim is on its way: the farm shows what the late answer paid, once.
TEST_P(AClaimThatCannotBeSavedTest, ALateAnswerAfterTheDialogClosedIsShownOnTheFarm) {
  const VideoClaim& claim = GetParam();
  if (!claim.shownOnTheFarm) GTEST_SKIP() << "the balance alone shows it, as while its dialog is up";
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

INSTANTIATE_TEST_SUITE_P(Claims, AClaimThatCannotBeSavedTest, testing::ValuesIn(kVideoClaims),
                         [](const auto& info) { return std::string(info.param.name); });

using TimedClaimsTest = RedDiamondTest;

// The box and the wheel are both paid with their replies lost, and neither the records nor the balances that the
// losses ask come. Their records, asked as each dialog opens again, show both paid: the one rise of the balance that
// pays them both is shown once in all, by the first of them, and the other shows nothing more.
TEST_F(TimedClaimsTest, OneRiseThatPaysTheBoxAndTheWheelIsShownOnce) {
  drive::Driver& game = begin();
  const Account before = game.server().account();
  game.server().takeRequests();
  for (const auto& [entry, method, record] : {std::tuple{"nodeRdBox/button", "rcRdBox", "getRdBoxData"},
                                              std::tuple{"nodeRdDraw/button", "rcRdDraw", "getRdDrawData"}}) {
    press(entry);
    game.server().fail(method, "lose-reply");
    game.server().fail(record, "refuse");
    game.server().fail("getDiamond", "refuse");
    watchVideo("btnVideo");
    game.wait(2);
    ASSERT_TRUE(pets().doubts().idInDoubt(method));
    closeDialogs();
  }
  const int64_t paid = game.server().account().redDiamond - before.redDiamond;
  ASSERT_GT(paid, 0);

  std::vector<std::string> shown;
  for (const char* entry : {"nodeRdBox/button", "nodeRdDraw/button"}) {
    press(entry);
    game.wait(8);
    if (game.shows("GotItemAlertLayer")) {
      shown.push_back(game.text("GotItemAlertLayer/labValue"));
      dismissReward();
    }
    closeDialogs();
  }
  EXPECT_THAT(shown, testing::ElementsAre(getRmbStr(static_cast<double>(paid))));
  const auto claims = driver().server().takeRequests();
  EXPECT_EQ(std::ranges::count_if(claims, [](const auto& call) { return call.method.starts_with("rcRd"); }), 2);
  EXPECT_EQ(game.server().account().videos, before.videos + 2);
  EXPECT_EQ(held(), game.server().account().redDiamond);
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
}

}  // namespace
}  // namespace lumora
