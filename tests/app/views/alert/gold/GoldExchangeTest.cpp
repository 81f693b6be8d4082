/*
 * Checks the gold exchange twice over: the draw by its averages over many deals, and the dialog by
 * its buttons, history rows and balance. The draw tests call `calExchangeResult` directly, while
 * `GoldExchangeTest` opens the dialog in its constructor and reads the history through `rows()`.
 * The dialog starts with 200 diamonds, and a paid exchange costs 10, or 100 for ten.
 */
#include <algorithm>

#include "app/configs/Tables.h"
#include "app/configs/ToastId.h"
#include "app/configs/rows/MessageRows.h"
#include "app/uikit/NodeEx.h"
#include "app/utils/NumberText.h"
#include "app/views/alert/EconomyDialogTest.h"
#include "app/views/alert/gold/GoldExchangeAlertLayer.h"
#include "engine/text/Label.h"
#include "engine/widget/ListView.h"
#include "support/RuntimeTest.h"

namespace lumora {
namespace {

using ExchangeDrawTest = RuntimeTest;

TEST_F(ExchangeDrawTest, TheOddsAndTheGuaranteeHold) {
  constexpr int kDraws = 5000;
  double singles = 0;
  double tens = 0;
  for (int draw = 0; draw < kDraws; ++draw) {
    singles += calExchangeResult(kSingleExchange, 1, /*free=*/false).total.goldTotal;
    const auto [records, total] = calExchangeResult(kTenExchanges, 1, /*free=*/false);
    // Ten plain rates of 1 would total 10, so the floor of 12 catches a deal that was left without
    // a lucky rate.
    ASSERT_GE(total.goldTotal, 12);
    ASSERT_EQ(total.diamondTotal, 100);
    // With the lucky rates taken off, each remaining record counts 1, so the rest equals the
    // number of plain records.
    ASSERT_EQ(total.goldTotal - total.critTotal, std::ranges::count(records, 1, &ExchangeRecord::rate));
    tens += total.goldTotal;
  }
  EXPECT_NEAR(singles / kDraws, 1.1, 0.02);
  // A lucky rate is 454/81 on average; 3 in 10 draw one, and 0.7^10 of the deals are given one.
  EXPECT_NEAR(tens / kDraws, 23.94, 0.35);
}

class GoldExchangeTest : public EconomyDialogTest {
 protected:
  GoldExchangeTest() { showGoldExchange(); }

  /// From the top.
  std::vector<std::string> rows() {
    std::vector<std::string> names;
    // The list is not shown before the first exchange, which counts as no rows.
    if (!game.shows("listView")) return names;
    for (const auto& row : game.node<ListView>("listView").container().children()) names.push_back(row->name());
    return names;
  }
};

TEST_F(GoldExchangeTest, TenExchangesRunIntoTheHistoryAndTheNextTapHurriesThem) {
  EXPECT_EQ(game.text("pnl2/labValue"), "1.65 亿");
  press("pnl2/btnExchange");
  EXPECT_EQ(diamonds(), 100);
  EXPECT_EQ(rows().size(), 1u);
  game.wait(0.8);
  EXPECT_EQ(rows().size(), 3u);

  const double gold = goldGained();
  // One diamond short of the price of 100, which turns the label red.
  setDiamonds(99);
  EXPECT_EQ(game.node<Label>("pnl2/label").style().color, Color(255, 32, 15));
  press("pnl2/btnExchange");
  game.back();
  // Ten records and the total, all listed without waiting for the rest of the run.
  ASSERT_EQ(rows().size(), 11u);
  EXPECT_EQ(rows().front(), "totalRow");
  EXPECT_EQ(game.text("totalRow/labGold"), getNumberStr(gold));
}

TEST_F(GoldExchangeTest, FiveADayAreFreeWithARestBetweenThem) {
  watchVideo("pnl1/btnExchange");
  EXPECT_EQ(game.text("freeRow/labGold"), getNumberStr(goldGained()));
  EXPECT_EQ(diamonds(), 200);
  EXPECT_TRUE(game.shows("pnl1/labTFree"));

  // During the rest the same button takes a paid exchange, for 10 diamonds.
  press("pnl1/btnExchange");
  EXPECT_EQ(diamonds(), 190);
  EXPECT_THAT(rows(), testing::ElementsAre("exchangeRow", "freeRow"));

  game.clock().advance(12 * 60);
  game.until("pnl1/nodeFree", 2);
  // Three counted here and the two watched make the day's five, after which only the paid exchange
  // is left.
  for (int video = 1; video < 4; ++video) adPositions().addCompletedCountById(kAdGoldExg1);
  watchVideo("pnl1/btnExchange");
  EXPECT_TRUE(game.shows("pnl1/nodeRich"));
  EXPECT_FALSE(game.shows("pnl1/labTFree"));
}

TEST_F(GoldExchangeTest, EachAnswerShowsItsOwnResultAndFreesItsOwnButton) {
  game.server().fail("chgDiamond", "delay=6");
  press("pnl2/btnExchange");
  watchVideo("pnl1/btnExchange");
  EXPECT_THAT(rows(), testing::ElementsAre("freeRow"));
  EXPECT_FALSE(isEnabled("pnl2/btnExchange"));
  const double freeGold = goldGained();

  press("pnl1/btnExchange");  // Refused: the ten are still on their way, and the player is told.
  EXPECT_TRUE(game.shows("text=" + gTables->toasts().at(ToastId::kChangeDiamondRequesting).content));
  game.until("totalRow");
  // The free row, the ten records and their total. The free gold is taken off below, so that the
  // total row is compared with the ten alone.
  EXPECT_EQ(rows().size(), 12u);
  EXPECT_EQ(game.text("totalRow/labGold"), getNumberStr(goldGained() - freeGold));
  EXPECT_EQ(diamonds(), 100);
  EXPECT_TRUE(isEnabled("pnl1/btnExchange") && isEnabled("pnl2/btnExchange"));
}

TEST_F(GoldExchangeTest, AnExchangeInDoubtIsSettledWithoutATapAndShownAsTheServerHoldsIt) {
  game.server().fail("chgDiamond", "lose-reply");
  // Both the ask after the lost reply and the one that the next tap makes.
  game.server().fail("getDiamond", "refuse");
  game.server().fail("getDiamond", "refuse");
  press("pnl2/btnExchange");
  game.wait(0.5);
  EXPECT_EQ(diamonds(), 200) << "unknown yet";
  press("pnl2/btnExchange");
  EXPECT_TRUE(game.shows("text=" + gTables->toasts().at(ToastId::kChangeDiamondRequesting).content));

  // Both refusals are used up by now, so the ledger's next ask is answered without a tap.
  game.wait(5);
  EXPECT_EQ(diamonds(), 100);
  EXPECT_GT(goldGained(), 0) << "paid on the server, so the gold is given";
  // A fresh exchange brings 100 to 0 on both sides, which shows that the one in doubt was charged
  // once.
  press("pnl2/btnExchange");
  EXPECT_EQ(diamonds(), 0);
  EXPECT_EQ(game.server().account().diamond, 0);
  EXPECT_EQ(game.node<Label>("pnl2/label").style().color, Color(255, 32, 15));
}

}  // namespace
}  // namespace lumora
