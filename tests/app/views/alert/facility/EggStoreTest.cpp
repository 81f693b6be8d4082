/*
 * Opens the egg store on a farm and checks what each row offers, what buying an egg costs and
 * where the egg goes. The helper rows turns the visible part of the list into short strings, so
 * that a whole screen can be compared at once. Expected prices are read from the egg model and not
 * written out, since each purchase raises them.
 */
#include "app/utils/NumberText.h"
#include "app/views/alert/FarmDialogTest.h"

namespace lumora {
namespace {

class EggStoreTest : public FarmDialogTest {
 protected:
  /// What the rows in view offer, such as "13:video,gold".
  std::vector<std::string> rows() {
    std::vector<std::string> offers;
    for (int level = 1; level <= kTopPetLevel; ++level) {
      const std::string row = "egg" + std::to_string(level) + "/";
      const Node* egg = driver().find(row + "imgSprite");
      // Rows outside the list's window may exist as nodes, so an egg clipped at its own position
      // is not counted.
      if (!egg || egg->isClippedAt(egg->worldPosition())) continue;
      std::string offer = std::to_string(level) + ":";
      // No comma follows, unlike after a video or diamonds: an egg ready to be collected is the
      // row's only offer, which gives "13:get".
      if (driver().shows(row + "btnGet")) offer += "get";
      if (driver().shows(row + "btnAD")) offer += "video,";
      if (driver().shows(row + "btnDiamond")) offer += "diamonds,";
      if (driver().shows(row + "btnGold"))
        offer += isEnabled(row + "btnGold") ? "gold" : driver().text(row + "labOpen");
      offers.push_back(offer);
    }
    return offers;
  }
};

TEST_F(EggStoreTest, OpensOnTheEggsThatMatterAtEachTopLevel) {
  // From the second egg on, gold buys an egg up to five levels below the top pet: at 20 that is
  // egg 15, while egg 16 waits for 21. The video goes to the egg seven below, 13 at 20 and 93 at
  // 100.
  const std::pair<int, std::vector<std::string>> cases[] = {
      {2, {"1:gold", "2:7级可购买"}},
      {7, {"1:diamonds,gold", "2:diamonds,gold", "3:8级可购买", "4:9级可购买", "5:10级可购买"}},
      {20, {"12:gold", "13:video,gold", "14:diamonds,gold", "15:diamonds,gold", "16:21级可购买"}},
      {100, {"91:gold", "92:gold", "93:video,gold", "94:diamonds,gold", "95:diamonds,gold"}},
  };
  drive::Driver& game = begin({.levels = {1}});
  for (const auto& [top, offers] : cases) {
    pets().roster().records().front()->level = top;
    // The level was written straight into the record, so the roster has to rebuild what it derives
    // from its pets before the store opens.
    pets().roster().resetPetDataDict(/*loading=*/true);
    press("btnStore");
    EXPECT_EQ(rows(), offers);
    game.back();
    game.frame();
  }
}

TEST_F(EggStoreTest, AnEggForGoldGoesOntoASeatAndRaisesItsPrice) {
  drive::Driver& game = begin({.gold = 5e10});
  press("btnStore");
  const double price = pets().eggs().getGoldPrice(15).price;
  press("egg15/btnGold");
  EXPECT_EQ(gold(), 5e10 - price);
  EXPECT_EQ(pets().roster().records().back()->level, 15);
  EXPECT_EQ(game.text("egg15/btnGold/label"), getNumberStr(pets().eggs().getGoldPrice(15).price));
  EXPECT_NE(game.text("egg15/btnGold/label"), getNumberStr(price));

  game.back();
  // What is left of the gold no longer covers the raised price, so the press leads to the relief
  // dialog and takes nothing.
  press("egg15/btnGold");
  EXPECT_TRUE(game.shows("GoldRelieveAlertLayer"));
  EXPECT_EQ(gold(), 5e10 - price);
}

TEST_F(EggStoreTest, TheEggOfAVideoIsCollectedAndTheButtonThenRests) {
  drive::Driver& game = begin({});
  press("btnStore");
  press("egg13/btnAD");
  finishVideo();
  EXPECT_THAT(rows(), testing::Contains("13:get"));

  press("egg13/btnGet");
  EXPECT_EQ(pets().roster().records().back()->level, 13);
  EXPECT_FALSE(isEnabled("egg13/btnAD"));
  // A second may pass between the press and this look, hence the two accepted texts.
  EXPECT_THAT(game.text("egg13/labRemTime"), testing::AnyOf("10:00", "09:59"));

  game.clock().advance(600);
  game.wait(1);
  EXPECT_TRUE(isEnabled("egg13/btnAD"));
}

TEST_F(EggStoreTest, TheNoteOnAnEggStandsBesideItAndLetsTheNextTouchThrough) {
  drive::Driver& game = begin({});
  press("btnStore");
  press("egg13/imgSprite");
  const Rect egg = game.node("egg13/imgSprite").worldBox();
  const Rect card = game.node("imgType1").parent()->parent()->worldBox();
  // The note begins 20 to the right of the egg, and the next check lines up their top edges.
  EXPECT_NEAR(card.x, egg.x + egg.width + 20, 0.1);
  EXPECT_NEAR(card.y + card.height, egg.y + egg.height, 0.1);

  // A single press has to close both the note and the store, as the note does not swallow the
  // touch.
  press("ShopAlertLayer/btnClose");
  EXPECT_FALSE(alertRoot().isExistsAlert());
}

}  // namespace
}  // namespace lumora
