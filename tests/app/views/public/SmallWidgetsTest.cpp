/*
 * Places small widgets straight on the screen, without the dialogs that hold them, and reads back
 * their texts, pictures and positions by node name. Widgets that change with time are driven by
 * game.wait. The catalogue test also writes to the item manager that the cells look their icons up
 * in, so its record has to be stored before the cells are made.
 */
#include "app/models/Managers.h"
#include "app/models/pay/ItemManager.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/NodeEx.h"
#include "app/utils/ZyTime.h"
#include "app/views/public/AlertButtonsNode.h"
#include "app/views/public/Countdown.h"
#include "app/views/public/GotItemNode.h"
#include "app/views/public/ImgValueNode.h"
#include "app/views/public/ItemNode.h"
#include "app/views/public/RedPointNode.h"
#include "app/views/public/ScrollButtonNode.h"
#include "app/views/public/TipsLabelNode.h"
#include "app/views/public/TitleIconNode.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

using SmallWidgetsTest = UiTest;
using Buttons = std::vector<AlertButton>;

TEST_F(SmallWidgetsTest, ABadgeGrowsAndShrinksWithItsCount) {
  RedPointNode& badge = place(create<RedPointNode>(0));
  // A count of 0 hides the badge. Counts over 99 are cut to "99+", and the background follows the
  // text, so going back to one digit must make it clearly narrower.
  EXPECT_FALSE(badge.isVisible());
  badge.showCount(150);
  EXPECT_EQ(game.text("RedPointNode/Label"), "99+");
  const float wide = game.node("RedPointNode/Sprite").contentSize().width;
  badge.setContent(7);
  EXPECT_LT(game.node("RedPointNode/Sprite").contentSize().width, wide - 20);
}

TEST_F(SmallWidgetsTest, APriceStaysCentredAndItsLookLastsOneCall) {
  Node& button = place(getCcsViewByName("ccs/app/public/node_btn_diamond"));
  ImgValueNode& price = *button.add<ImgValueNode>(button);
  // A copy taken before the first setValue, to compare with once a look has come and gone.
  const TextStyle plain = price.getLabel().style();
  for (const char* amount : {"1", "123456"}) {
    price.setValue(amount, kUnaffordableLook);
    // Image and label are centred as a pair around x = 0: if the label ends at 40, the image must
    // begin at -40. A short and a long amount show that both move as the text grows.
    EXPECT_NEAR(price.getImage().boundingBox().x, -price.getLabel().boundingBox().right(), 0.01);
  }
  // The look stays after the call that passed it. The next call passes none and must bring back
  // the whole plain style.
  EXPECT_EQ(price.getLabel().style().outline, kUnaffordableLook.outline);
  price.setValue("2");
  EXPECT_EQ(price.getLabel().style(), plain);
}

TEST_F(SmallWidgetsTest, RewardCellsShowAmountsLevelsAndRates) {
  place(create<GotItemNode>(Item{ItemId::kRedDiamond, 2000}));
  // Red diamonds are shown as money at 10000 to the yuan, so 2000 make 0.20.
  EXPECT_EQ(game.text("labValue"), "0.20元");
  place(create<GotItemNode>(Item{ItemId::kGold, 1009988})).setRwRate(2);
  // 1009988 is 100.9988 in units of ten thousand. The digits are cut off, not rounded, or it would
  // read 101.00.
  EXPECT_EQ(game.text("labValue"), "100.99 万");
  // The rate appears with a delay, so its label is still empty right after setRwRate.
  EXPECT_EQ(game.text("labRate"), "");
  game.wait(0.3);
  EXPECT_EQ(game.text("labRate"), "x2");

  for (const double count : {1, 4}) {
    place(create<GotEggNode>(Item{freeEggItem(25), count}));
    EXPECT_EQ(game.text("labLevel"), "25");
    // The sprite belongs to a count of exactly 4; a single egg does not show it.
    EXPECT_EQ(game.shows("sprite4bei"), count == 4);
  }
}

TEST_F(SmallWidgetsTest, AButtonColumnIsCentredOrHangsAndMayBeRebuiltFromItsButton) {
  AlertButtonsNode* column = nullptr;
  // Rebuilds the column from within the callback of one of its own buttons, so the tapped button
  // is replaced while its handler still runs. The column is captured by reference because it is
  // created after this lambda, and the pointer is set by the time of the tap.
  const auto stamp = [&](Button&) { column->resetData({{AlertButton::kDoubled}}); };
  column =
      &place(create<AlertButtonsNode>(Buttons{{.id = AlertButton::kDiamond, .params = {.rate = 3, .diamond = 9999}},
                                              {.id = AlertButton::kResearch, .count = 4},
                                              {.id = AlertButton::kOk, .callback = stamp}}));
  // Three buttons are centred on the column's position, so the first and the last lie equally far
  // above and below it.
  EXPECT_EQ(game.node("node_btn_diamond").worldPosition().y, kMiddle.y + 134);
  EXPECT_EQ(game.node("node_btn_ok").worldPosition().y, kMiddle.y - 134);
  // The price of 9999 diamonds is more than the player has, which shows in its colour.
  EXPECT_EQ(game.node<Label>("nodeRich/label").style().color, kUnaffordableLook.color);
  EXPECT_EQ(game.node<Sprite>("spriteRate").source(), "#btn_word_3bei.png");
  EXPECT_EQ(game.text("labRemain"), "剩余次数 : 4次");
  game.tap("node_btn_ok/button");
  EXPECT_EQ(column->children().size(), 1u);

  Buttons everyKind;
  // Kinds count from 1 up to and including kClose, so one column holds a button of each.
  for (int kind = 1; kind <= AlertButton::kClose; ++kind) everyKind.push_back({static_cast<AlertButton::Kind>(kind)});
  place(create<AlertButtonsNode>(everyKind, AlertButtonsNode::Align::kTopCenter));
  // With kTopCenter the column hangs down from its position, so even its first button lies below
  // the middle.
  EXPECT_EQ(game.node("node_btn_diamond").worldPosition().y, kMiddle.y - 220.5);
  EXPECT_EQ(game.text("labProg"), "关卡进度 : 0/15");
}

TEST_F(SmallWidgetsTest, ACountdownEndsOnceAndMayStartTheNext) {
  Label& label = place(create<Label>());
  std::string ends;
  // Replaced at once by the countdown below on the same label. Its end must not be reported, even
  // though its one second passes during the waits.
  startCountdown(label, ZyTime::GetCurrentTime() + 1, {.onEnd = [&] { ends += "replaced"; }});
  const auto startNext = [&] {
    ends += 'a';
    // Started from within the end callback of the countdown on the same label, so the ending one
    // must not clear or stop its successor.
    startCountdown(label, ZyTime::GetCurrentTime() + 2, {.onEnd = [&] { ends += 'b'; }});
  };
  startCountdown(label, ZyTime::GetCurrentTime() + 61, {"还有", "后", startNext});
  EXPECT_EQ(label.text(), "还有01:01后");
  // The first countdown ends after 61 s and starts one of 2 s, so at 62.5 s the last second is
  // showing. The words around the time are gone, since the second countdown was given none.
  game.wait(62.5);
  EXPECT_EQ(label.text(), "00:01");
  game.wait(5);
  EXPECT_EQ(label.text(), "");
  // One letter for each countdown that ran out: neither ended twice, and the replaced one stayed
  // silent.
  EXPECT_EQ(ends, "ab");
}

TEST_F(SmallWidgetsTest, CatalogueCountsAreShortened) {
  // 9999999 is still written in full and 12340000 is given in units of ten thousand. The plus
  // after 3亿 marks a remainder that was dropped, here 1. For a dated item the count means days,
  // and at 0 days the item cell says expired while the sign cell shows nothing.
  const struct {
    double count;
    bool dated;
    std::string large, sign;
  } cases[] = {{9'999'999, false, "9999999", "9999999"},
               {1234e4, false, "1234万", "1234万"},
               {3e8 + 1, false, "3亿+", "3亿+"},
               {30, true, "30天", "30天"},
               {0, true, "过期", ""}};
  for (const auto& [count, dated, large, sign] : cases) {
    ItemData item;
    item.count = count;
    item.hasLastDate = dated;
    EXPECT_EQ(ItemNode::getCountStr(item), large);
    place(create<SignItemNode>(item, /*needCount=*/true));
    EXPECT_EQ(game.text("BitmapLabel"), sign);
  }
}

TEST_F(SmallWidgetsTest, CatalogueCellsDrawTheCataloguesIconsOfABareEntry) {
  // This is a copy, so the icon names set on it reach the catalogue with setItemConfig below. The
  // entry has the same id but no icons, which makes the cells take the catalogue's.
  ItemData ring = *gMgr->getItemManager().getItemConfigDataWithId(4021);
  ring.setMiddleIcon("ring_middle.png");
  ring.setSmallIcon("ring_small.png");
  ring.setSignIcon("ring_sign.png");
  gMgr->getItemManager().setItemConfig(ring);
  ItemData entry;
  entry.id = 4021;
  entry.count = 1;
  ItemData unknown;
  unknown.id = 9;

  place(create<ItemMiddleNode>(entry));
  EXPECT_EQ(game.node<NetImage>("ItemMiddleNode/NetImage").getUrl(), NetImageUrl("ring_middle.png"));
  place(create<ItemSmallNode>(entry));
  EXPECT_EQ(game.node<NetImage>("ItemSmallNode/NetImage").getUrl(), NetImageUrl("ring_small.png"));
  place(create<SignItemNode>(entry));
  EXPECT_EQ(game.node<NetImage>("SignItemNode/NetImage").getUrl(), NetImageUrl("ring_sign.png"));
  // A calendar's own picture for the day wins over the catalogue's.
  entry.setSignIcon("day_3.png");
  game.node<SignItemNode>("SignItemNode").resetData(entry);
  EXPECT_EQ(game.node<NetImage>("SignItemNode/NetImage").getUrl(), NetImageUrl("day_3.png"));
  // An item that the catalogue lacks keeps the icon of its own id.
  game.node<ItemSmallNode>("ItemSmallNode").resetData(unknown);
  EXPECT_EQ(game.node<NetImage>("ItemSmallNode/NetImage").getUrl(), unknown.getSmallIconUrl());

  // Without an item the cell shows its default picture.
  game.node<ItemSmallNode>("ItemSmallNode").setDefaultImage("#public_empty.png").resetData(std::nullopt);
  const NetImage& empty = game.node<NetImage>("ItemSmallNode/NetImage");
  EXPECT_EQ(empty.getUrl(), "");
  EXPECT_EQ(empty.getSprite().source(), "#public_empty.png");
}

TEST_F(SmallWidgetsTest, TheWidgetsThatNoScreenUsesYetFindTheirResources) {
  // There is no further check on this one: it is enough that it can be built and placed.
  place(create<TitleIconNode>());
  place(create<TipsLabelNode>(std::vector<std::string>{"提示"}));
  // Starts empty, so a callback that was not called fails the comparison at the end. The callback
  // is given the entry's number, which is 4 for kClose.
  std::optional<int> clicked;
  place(create<ScrollButtonNode>(
            std::vector<ScrollButtonNode::Entry>{{ScrollButtonNode::kClose, [&](int id) { clicked = id; }}}),
        {});
  game.wait(0.1);
  EXPECT_TRUE(game.shows("text=提示"));
  game.tap("node_btn_close/button");
  EXPECT_EQ(clicked, 4);
}

}  // namespace
}  // namespace lumora
