/*
 * Checks that a diamond change takes effect once if the server charged it and not at all
 * otherwise, whatever happens to the reply, the balance or the game itself. A change leaves a key
 * in the save file; its reply, or a later balance that names the change, settles it and removes
 * the key. Faults are queued on the server before the request they should hit and are used up in
 * order, while failUntilLifted() holds until lift(). Nothing arrives until settle() or advance()
 * lets time pass, and killAndRestart() continues with what the save file held.
 */
#include <algorithm>

#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/HundredDiamondsTest.h"
#include "app/models/pet/battle/Tower.h"
#include "app/models/pet/farm/EggShop.h"
#include "app/models/pet/farm/Skills.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/PaidSince.h"
#include "app/network/HttpClient.h"
#include "base/Bounded.h"
#include "devserver/Account.h"

namespace lumora {
namespace {

using testing::Contains;

/// Starts with 100 diamonds, 10 of which buy 500 gold.
class DiamondLedgerTest : public HundredDiamondsTest {
 protected:
  // The result tells whether the request was sent, with the reason in its message if not. The gold
  // comes later, once the change is known to be paid.
  SendResult buyGold() {
    return ledger().requestChangeDiamond({.actId = kDiamondBuyGold, .chgValue = -10, .gold = 500});
  }

  /// Buys gold whose reply is lost while the balances that would settle it are refused `refusals` times.
  void buyGoldLeftInDoubt(const char* refusal = "refuse", int refusals = 1) {
    // The server charges the account and then drops the answer, so the client cannot tell a paid
    // change from a refused one without a balance.
    server.fail("chgDiamond", "lose-reply");
    for (int count = 0; count < refusals; ++count) server.fail("getDiamond", refusal);
    buyGold();
    settle();
  }

  /// Also after one more balance has been asked for, which must replay nothing.
  void expectPurchases(int count) {
    // The count is the total since the start of the test, not since the last call: for 2 it
    // expects 80 diamonds and 13000 gold. It also requires that no key is left in the save file.
    settle();
    ledger().requestGetDiamond();
    settle();
    EXPECT_EQ(server.account().diamond, 100 - 10 * count);
    EXPECT_EQ(wallet().getDiamond(), 100 - 10 * count);
    EXPECT_EQ(wallet().getGold(), 12000 + 500 * count);
    EXPECT_EQ(save().findValue(petkey::kChgDiamondKey), std::nullopt);
    EXPECT_EQ(ui.dataErrors, 0);
  }
};

TEST_F(DiamondLedgerTest, AChangeIsAppliedExactlyWhenItWasPaid) {
  int paid = 0;
  // The flag says whether the server took the diamonds. The lost reply and the late one are
  // charged, so the running total ends at 2.
  for (const auto& [fault, isPaid] : {std::pair{"refuse", false},
                                      {"lose-reply", true},
                                      {"500", false},
                                      {"94", false},
                                      {"100", false},
                                      {"2", false},
                                      {"delay=0.1", true}}) {
    SCOPED_TRACE(fault);
    server.fail("chgDiamond", fault);
    ASSERT_TRUE(buyGold());
    // One change at a time: a second is turned away while the first has no outcome, and must not
    // be charged.
    EXPECT_EQ(buyGold().message, "上次联网请求尚未结束");
    advance(0.5);
    EXPECT_FALSE(ledger().getChangeDiamondRequesting());
    expectPurchases(paid += isPaid);
  }
}

TEST_F(DiamondLedgerTest, ABalanceThatOvertakesTheReplyDoesNotApplyTheChange) {
  server.fail("chgDiamond", "delay=3");
  buyGold();
  settle();
  ledger().requestGetDiamond();
  settle();
  // The balance already includes the charge, but the reply is still on its way and will bring the
  // gold. Granting it here too would pay it twice.
  EXPECT_EQ(wallet().getDiamond(), 90);
  EXPECT_EQ(wallet().getGold(), 12000);
  advance(3);
  expectPurchases(1);
}

TEST_F(DiamondLedgerTest, AnOlderBalanceDoesNotDropAChangeWhoseReplyIsThenLost) {
  server.fail("chgDiamond", "lose-reply");
  buyGold();
  // Arrives while the change is under way and names a different one. It says nothing about the
  // pending change, whose key must survive to be settled by the balance asked after the lost
  // reply.
  ledger().setTotalData({.diamond = 100, .actKey = "an earlier change"});
  expectPurchases(1);
}

TEST_F(DiamondLedgerTest, ABalanceAskedBeforeTheChangeWentNeitherDropsNorUndoesIt) {
  // A slow balance that some other claim asked, then the one that the lost reply asks, slower still.
  server.fail("getDiamond", "delay=2");
  server.fail("getDiamond", "delay=4");
  ledger().requestGetDiamond();
  server.fail("chgDiamond", "lose-reply");
  ASSERT_TRUE(buyGold());
  // At 3 seconds the balance asked before the change has come, after 2, and the one asked by the
  // lost reply is due after about 4. The change must still be open now and closed at 5 seconds.
  advance(3);
  EXPECT_TRUE(ledger().getChangeDiamondRequesting()) << "settled by a balance older than the change";
  advance(2);
  EXPECT_EQ(wallet().getGold(), 12500);
  EXPECT_EQ(wallet().getDiamond(), 90);
  expectPurchases(1);
}

TEST_F(DiamondLedgerTest, AGameKilledRightAfterSendingGetsItsEffectAtTheNextLogin) {
  server.fail("chgDiamond", "delay=60");
  buyGold();
  // One frame: sooner than the save file's usual delay.
  advance(kFrame);
  // The reply never reaches this run. The key must already be in the file, because the next login
  // compares it with the server's balance to find out that the change was paid.
  killAndRestart();
  EXPECT_THAT(host.toasts, Contains("上次联网请求成功了！"));
  expectPurchases(1);
}

TEST_F(DiamondLedgerTest, AGameKilledBeforeTheEffectWasSavedGetsItAgain) {
  buyGold();
  while (wallet().getGold() == 12000) advance(kFrame);
  // The loop stops in the frame that shows the gold, before the save file has it. The file
  // therefore still holds the key and the old 12000, and the replay must end at 12500, not 13000.
  killAndRestart();
  expectPurchases(1);
}

TEST_F(DiamondLedgerTest, AKeyFromAnEarlierRunIsSettledBeforeANewChange) {
  buyGoldLeftInDoubt();
  // The failed start asks the balances by itself: they stay away until the tap.
  server.fail("pullData", "refuse");
  server.failUntilLifted("getDiamond", "refuse");
  killAndRestart();

  host.toastIds.clear();
  // The key of the earlier run blocks every new change until a balance settles it. These 5
  // diamonds must never arrive: the final check expects exactly 80.
  EXPECT_EQ(ledger().requestChangeDiamond({.actId = kAdPosOnline, .chgValue = 5}).message,
            "上次钻石请求尚未处理完成！！");
  settle();
  // The tap is told why it is refused, and that the ask it made was lost.
  EXPECT_THAT(host.toastIds, testing::ElementsAre(ToastId::kChangeDiamondRequesting, ToastId::kNetworkRetry));
  server.lift("getDiamond");
  // The ledger asks again by itself, and by this delay at the latest.
  advance(kLongestAskAgainDelay);
  settle();
  EXPECT_TRUE(buyGold());
  expectPurchases(2);
}

TEST_F(DiamondLedgerTest, AChangeInDoubtAsksForTheBalanceLessAndLessOftenUntilOneComes) {
  int purchases = 0;
  for (const char* refusal : {"500", "refuse"}) {
    SCOPED_TRACE(refusal);
    host.toastIds.clear();
    buyGoldLeftInDoubt(refusal, 4);
    // Drops the requests made so far, so that the loop records the repeated asks alone.
    takeMethods();
    // Asked at once, then after 2, 4, 8 and 16 seconds: the last answer settles it.
    std::vector<int> asked;
    // The four refusals meet the asks at 0, 2, 6 and 14 seconds, and the one at 30 is answered.
    // Running on to 40 gives a needless further ask some time to show up.
    for (int second = 1; second <= 40; ++second) {
      advance(1);
      if (std::ranges::count(takeMethods(), "getDiamond") > 0) asked.push_back(second);
    }
    EXPECT_THAT(asked, testing::ElementsAre(2, 6, 14, 30));
    // The lost change is told once; the asks behind it, lost too, say nothing.
    EXPECT_EQ(std::ranges::count(host.toastIds, ToastId::kNetworkRetry), 1);
    EXPECT_FALSE(ledger().getChangeDiamondRequesting());
    EXPECT_TRUE(buyGold());
    // Two per round: the purchase that was in doubt and the one just made.
    expectPurchases(purchases += 2);
  }
}

TEST_F(DiamondLedgerTest, AStartWhoseBalancesDidNotComeAsksThemUntilTheyCome) {
  for (const char* fault : {"500", "refuse", "lose-reply"}) {
    SCOPED_TRACE(fault);
    server.fail("pullData", fault);
    for (int ask = 0; ask < 3; ++ask) server.fail("getDiamond", fault);
    killAndRestart();
    settle();
    // Keeps a balance that has not come apart from a real balance of 0.
    EXPECT_FALSE(wallet().isDiamondKnown());
    // No tap asks them: the farm would show 0 for the whole run.
    advance(kLongestAskAgainDelay);
    settle();
    EXPECT_TRUE(wallet().isDiamondKnown());
    EXPECT_EQ(wallet().getDiamond(), 100);
    EXPECT_EQ(ui.dataErrors, 0);
  }
}

TEST_F(DiamondLedgerTest, ABalanceThatCannotBeSentIsAskedForAgainToo) {
  buyGoldLeftInDoubt();
  // With the address taken away, the ask due at 2 seconds cannot leave. That must count as a
  // failed try: the next comes 4 seconds later, at 6, within the 5 seconds that follow the return
  // of the address.
  const std::string address = std::exchange(gHttpClient->PlayerUrl, "");
  advance(3);
  gHttpClient->PlayerUrl = address;
  EXPECT_TRUE(ledger().getChangeDiamondRequesting());
  advance(5);
  EXPECT_FALSE(ledger().getChangeDiamondRequesting());
  EXPECT_EQ(wallet().getGold(), 12500);
}

TEST_F(DiamondLedgerTest, CoinsBuyNoBuffThatAChangeOfAnEarlierRunMayYetPayFor) {
  constexpr int kClothToScissors = 1;
  constexpr int kScissorsToCloth = 4;
  constexpr int kMoreAttack = 10;
  server.fail("chgDiamond", "lose-reply");
  server.fail("getDiamond", "refuse");
  ASSERT_TRUE(ledger().requestChangeDiamond(
      {.actId = kDiamondBuyTrial, .chgValue = -50, .bought = true, .buffId = kClothToScissors}));
  settle();
  server.fail("pullData", "refuse");
  server.failUntilLifted("getDiamond", "refuse");
  killAndRestart();

  Tower& tower = pets().tower();
  wallet().addTrial(20000);
  // Buffs 1 and 4 share a group, and the diamonds for buff 1 may turn out to be paid. Selling buff
  // 4 now would let the late effect replace something the player had just bought.
  EXPECT_EQ(tower.buyTrialBuff(kScissorsToCloth, BuffPayment::kTrialCoins), BuffPurchase::kBeingPaid);
  EXPECT_EQ(tower.buyTrialBuff(kMoreAttack, BuffPayment::kTrialCoins), BuffPurchase::kBought) << "another group";
  server.lift("getDiamond");
  ledger().requestGetDiamond();
  settle();
  EXPECT_EQ(tower.getTrialBoughtCount(kClothToScissors), 1);
  EXPECT_EQ(tower.buyTrialBuff(kScissorsToCloth, BuffPayment::kTrialCoins), BuffPurchase::kBought);
  // Two coin purchases, 3000 and 5000 in total 8000: the one refused with kBeingPaid took no
  // coins.
  EXPECT_EQ(wallet().getTrial(), 20000 - 3000 - 5000);
  EXPECT_EQ(server.account().diamond, 50);
}

TEST_F(DiamondLedgerTest, AChangeThatFailsIsToldOfOnce) {
  for (const char* fault : {"lose-reply", "refuse", "500"}) {
    SCOPED_TRACE(fault);
    host.toastIds.clear();
    server.fail("chgDiamond", fault);
    buyGold();
    settle();
    EXPECT_EQ(std::ranges::count(host.toastIds, ToastId::kNetworkRetry), 1);
    EXPECT_EQ(save().findValue(petkey::kChgDiamondKey), std::nullopt);
  }
}

TEST_F(DiamondLedgerTest, ARefusalLeavesNothingPending) {
  // Three refusals in a row: too few diamonds, no network, no address. If one of them left a
  // change pending, the next request would be turned away for that reason and its message would
  // differ.
  EXPECT_EQ(ledger().requestChangeDiamond({.actId = kDiamondBuyGold, .chgValue = -101}).message, "钻石不足");
  ui.online = false;
  EXPECT_EQ(buyGold().message, "网络未开");
  ui.online = true;
  const std::string address = std::exchange(gHttpClient->PlayerUrl, "");
  EXPECT_EQ(buyGold().message, SendResult::refused().message);
  gHttpClient->PlayerUrl = address;

  EXPECT_TRUE(buyGold());
  expectPurchases(1);
}

TEST_F(DiamondLedgerTest, AKeyThatTheTamperGuardKeepsInTheFileIsNotReplayedAgainAndAgain) {
  buyGold();
  wallet().setStorage(5);
  wallet().addTrial(1);
  for (int balance = 0; balance < 3; ++balance) {
    settle();
    ledger().requestGetDiamond();
  }
  // Each of the three balances could be taken as fresh proof of payment, adding 500 every time.
  // The check reads the gold alone, since expectPurchases() also demands that the key has left the
  // file.
  EXPECT_EQ(wallet().getGold(), 12500);
}

TEST_F(DiamondLedgerTest, EveryEffectSurvivesItsReplay) {
  const auto replay = [&](DiamondChange change) {
    // Losing the reply makes the balance apply the effect, so whatever the effect needs must have
    // been kept with the change: amounts, items, levels, skills and pet ids.
    server.fail("chgDiamond", "lose-reply");
    change.chgValue = isSpending(change.actId) ? -1 : 1;
    ASSERT_TRUE(ledger().requestChangeDiamond(change));
    settle();
  };
  const PetPtr pet = seat({1})[0];
  // Any value other than 0, so that ending the hatching shows.
  pet->hatchEndTime = 5;
  const Items diamond{{ItemId::kDiamond, 1}};

  replay({.actId = kDiamondExgGold, .exgData = ExchangeTotal{.goldTotal = 1}});
  replay({.actId = kDiamondAddOfflineRw, .gold = 20});
  replay({.actId = kDiamondAddFightRw, .items = Items{{ItemId::kGold, 300}, {ItemId::kTrialCoin, 7}}});
  replay({.actId = kDiamondBuyEgg, .level = 3});
  replay({.actId = kDiamondUseSkill, .skillIds = std::vector{SkillId::kBonusDig}});
  replay({.actId = kDiamondBuyTrial, .buffId = 9, .petId = pet->id});
  replay({.actId = kDiamondEndHatch, .petId = pet->id});
  replay({.actId = kAdPosFrog, .awardItems = AwardItems{.items = diamond, .taskId = 2}});
  replay({.actId = kAdPosDiamondStore, .awardItems = AwardItems{.items = diamond, .gid = 101}});

  // 12000 to start with, then 1 from the exchange, 20 from the offline reward and 300 from the
  // fight.
  EXPECT_EQ(wallet().getGold(), 12321);
  EXPECT_EQ(wallet().getTrial(), 7);
  EXPECT_EQ(pets().eggs().getFreeEggCount(3), 1);
  EXPECT_TRUE(pets().skills().isFeederSkillEffecting());
  EXPECT_EQ(pet->property2, PetElement::kCloth);
  EXPECT_EQ(pet->hatchEndTime, 0);
  const AdPositions& positions = gMgr->getAdManager().positions();
  EXPECT_EQ(positions.getCompletedCountById(kAdPosOffline), 1);
  EXPECT_EQ(positions.getAwardedCountById(kAdPosFrog, 2), 1);
  EXPECT_EQ(positions.getAwardedCountById(kAdPosDiamondStore, 101), 1);
}

// A claim found paid counts its prize from its balance as it went plus what others paid meanwhile. Payments at the
// end of their range, however many, keep that sum a balance: the claim then shows nothing, not a wrapped rise.
TEST_F(DiamondLedgerTest, WhatOthersPayStaysABalanceForAClaimFoundPaid) {
  constexpr int64_t kHighest = kWholeLimit<int64_t>;
  PaidSince waiting(pets());
  std::vector<std::optional<int64_t>> shown;
  // Sent with the balance already at its highest value. More payments cannot raise the capped sum,
  // so the rise to show is 0; unchecked signed addition would overflow here.
  waiting.showWhenBalancesCome(AsSent{.redDiamond = kHighest},
                               [&](std::optional<int64_t> paid) { shown.push_back(paid); });
  for (int count = 0; count < 1100; ++count) pets().doubts().paidByAnother(kHighest);
  ledger().requestGetDiamond();
  settle();
  EXPECT_THAT(shown, testing::ElementsAre(std::optional<int64_t>(0)));
}

}  // namespace
}  // namespace lumora
