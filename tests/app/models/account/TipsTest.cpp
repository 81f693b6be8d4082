// The card game's tips: handed out from the table, one at random or all in order.
#include "app/configs/Tables.h"
#include "app/configs/rows/ShopRows.h"
#include "app/models/tip/TipManager.h"
#include "base/Json.h"
#include "support/ModelTest.h"

namespace lumora {
namespace {

using TipsTest = ModelTest;

TEST_F(TipsTest, AllTipsComeInTableOrderAndARandomOneIsAmongThem) {
  // A manager of the test's own, which takes its tips from the table.
  TipManager tips;
  const auto all = tips.getAllTipString();
  ASSERT_TRUE(all);
  ASSERT_EQ(all->size(), 20u);
  size_t row = 0;
  for (const CardGameTipRow& tip : gTables->cardGameTips()) EXPECT_EQ((*all)[row++], tip.content);
  EXPECT_EQ(tips.getTipDataArr().front().id, 1);

  std::set<std::string> drawn;
  // With 20 tips, 200 even draws practically always show more than 10 different ones, so chance
  // hardly ever fails this.
  for (int i = 0; i < 200; ++i) {
    const auto tip = tips.getRandomTipString();
    ASSERT_TRUE(tip);
    EXPECT_NE(std::ranges::find(*all, *tip), all->end());
    drawn.insert(*tip);
  }
  EXPECT_GT(drawn.size(), 10u);
  // The text of a tip is itself JSON, so it can be read back.
  EXPECT_EQ((*Json::parse(tips.getTipDataArr().back().tostring()))["id"].integer(), 20);
}

TEST_F(TipsTest, WithoutTipsOrWithAnEmptyOneThereIsNothingToSay) {
  TipManager tips;
  // A list set to empty stays empty and is not filled from the table again.
  tips.setTipDataArr({});
  EXPECT_FALSE(tips.getAllTipString());
  EXPECT_FALSE(tips.getRandomTipString());
  // One tip without words counts as no tip for the random draw.
  tips.setTipDataArr({{.id = 1, .content = ""}});
  EXPECT_FALSE(tips.getRandomTipString());
}

}  // namespace
}  // namespace lumora
