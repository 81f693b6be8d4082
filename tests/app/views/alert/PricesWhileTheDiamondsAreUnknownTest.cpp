// Every price in diamonds, while the server has not told the balance: none claims the player cannot pay it, as the
// figure is only a placeholder; once the balance comes, a price above it is drawn too dear again.

#include "app/configs/Tables.h"
#include "app/configs/rows/BattleRows.h"
#include "app/models/pay/GoodsManager.h"
#include "app/models/pay/VipManager.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/FarmDialogTest.h"
#include "app/views/alert/battle/TrialBufferAlertLayer.h"
#include "app/views/alert/facility/PetHatchingAlertLayer.h"
#include "app/views/alert/pay/GoodsBuyAlertLayer.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

class PricesWhileTheDiamondsAreUnknownTest;

/// A screen with a price in diamonds, and the label that draws it.
struct PricedScreen {
  const char* name;
  std::function<void(PricesWhileTheDiamondsAreUnknownTest&)> open;
  const char* price;
  friend void PrintTo(const PricedScreen& screen, std::ostream* out) { *out << screen.name; }
};

class PricesWhileTheDiamondsAreUnknownTest : public FarmDialogTest, public testing::WithParamInterface<PricedScreen> {
 public:
  using FarmDialogTest::buyWithoutGold;
  using FarmDialogTest::press;

  /// The start's record, asked again by itself, and the asks after it fail: the diamonds are unknown, the server
  /// holding none.
  void arriveUnknown() {
    const auto prepare = [](devserver::StandIn& server) {
      server.editAccount([](devserver::Account& account) { account.diamond = 0; });
      server.failUntilLifted("pullData", "500");
      for (int ask = 0; ask < 2; ++ask) server.fail("getDiamond", "500");
    };
    std::vector<PetData> records;
    for (const int level : {20, 20, 9, 9}) records.push_back(pet(level));
    Json save = saveWith(std::move(records));
    save.set("kGold", 1e13);
    play(std::move(save), {.prepareServer = prepare}).wait(2);
    closeDialogs();
    ASSERT_FALSE(pets().wallet().isDiamondKnown());
  }

  /// The server holds this many, and the farm is told.
  void holdOnTheServer(int64_t diamonds) {
    driver().server().editAccount([diamonds](devserver::Account& account) { account.diamond = diamonds; });
    // Past the failures that the start has left over.
    for (int ask = 0; ask < 3; ++ask) {
      pets().diamonds().requestGetDiamond();
      driver().wait(1);
    }
    ASSERT_TRUE(pets().wallet().isDiamondKnown());
    ASSERT_EQ(pets().wallet().getDiamond(), diamonds);
  }

  /// The colour of the price, the screen opened afresh.
  Color priceColour() {
    closeDialogs();
    GetParam().open(*this);
    driver().wait(0.5);
    return driver().node<Label>(GetParam().price).style().color;
  }
};

const PricedScreen kPricedScreens[] = {
    {"GoldExchange", [](auto& test) { test.press("imgAddGold"); }, "pnl2/btnExchange/nodeRich/label"},
    {"ReliefForDiamonds", [](auto& test) { test.buyWithoutGold(); }, "node_btn_diamond/nodeRich/label"},
    {"EggStore", [](auto& test) { test.press("btnStore"); }, "btnDiamond/nodeRich/label"},
    {"StartAllSkills", [](auto& test) { test.press("btnFeeder"); }, "skill999/labValue"},
    {"HatchingEgg",
     [](auto&) {
       const auto egg = std::make_shared<PetData>();
       egg->hatchEndTime = static_cast<double>(ZyTime::GetCurrentTime() + 3600);
       showPetHatchingAlert(egg, nullptr);
     },
     "imgDiamond/nodeRich/label"},
    {"TowerBuff", [](auto&) { showTrialBufferAlert(gTables->buffs().at(1), [] {}); }, "btnDiamond/nodeRich/label"},
};

TEST_P(PricesWhileTheDiamondsAreUnknownTest, APriceIsNotDrawnTooDearUntilTheBalanceIsKnown) {
  arriveUnknown();
  const Color unknown = priceColour();
  holdOnTheServer(0);
  const Color tooDear = priceColour();
  holdOnTheServer(1'000'000);
  const Color affordable = priceColour();
  EXPECT_EQ(unknown, affordable) << "drawn too dear with the balance unknown";
  EXPECT_NE(tooDear, affordable) << "not drawn too dear with none held";
}

// The purchase of goods for diamonds offers a top-up only for diamonds known to be short.
TEST_F(PricesWhileTheDiamondsAreUnknownTest, AGoodsPurchaseOffersNoTopUpUntilTheBalanceIsKnown) {
  constexpr int64_t kGoods = 4021;
  arriveUnknown();
  gMgr->getVipManager().setUserLevel(99);
  gMgr->getVipManager().setCurrentVipLevel(9);
  const auto hint = [this] {
    closeDialogs();
    showGoodsBuyAlert(gMgr->getGoodsManager().getGoodsWithId(kGoods), "商城");
    driver().wait(0.3);
    return driver().shows("GoodsBuyAlertLayer/labHint") ? driver().text("GoodsBuyAlertLayer/labHint") : "";
  };
  EXPECT_THAT(hint(), testing::Not(testing::HasSubstr("钻石不足")));
  holdOnTheServer(0);
  EXPECT_THAT(hint(), testing::HasSubstr("钻石不足"));
}

INSTANTIATE_TEST_SUITE_P(Screens, PricesWhileTheDiamondsAreUnknownTest, testing::ValuesIn(kPricedScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumora
