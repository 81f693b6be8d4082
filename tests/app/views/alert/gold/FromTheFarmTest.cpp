// The entries and exits of the gold dialogs that need a farm of their own; the tour takes the others.

#include "app/views/home/FarmTest.h"
#include "devserver/StandIn.h"

namespace lumora {
namespace {

using GoldFromTheFarmTest = FarmTest;

// A wallet emptied a first time leads to the relief dialog. The relief then rests, so the next two
// shortages open `GoldNotEnoughAlertLayer` instead, whose buttons lead on to the exchange and the
// tower.
TEST_F(GoldFromTheFarmTest, APoorPlayerGetsOneReliefAndIsThenLedToTheOtherSources) {
  Json save = saveWith({pet(12)});
  save.set("kGold", 0);
  drive::Driver& game = play(save);
  const auto press = [&](std::string_view button) {
    game.until(button, 3);
    game.wait(0.3);
    game.tap(button);
  };
  const auto buyWithoutGold = [&] {
    // Taking away whatever the wallet holds makes the purchase fall short again, however much the
    // relief has just paid.
    pets().wallet().addGold(-pets().wallet().getGold());
    press("btnBuy");
  };

  buyWithoutGold();
  press("GoldRelieveAlertLayer/node_btn_vedio_rwrate/button");
  press("ADTestAlertLayer/btnClose");
  press("GotItemAlertLayer/button");
  EXPECT_GT(pets().wallet().getGold(), 0);
  closeDialogs();

  buyWithoutGold();
  press("GoldNotEnoughAlertLayer/btnGoldExchange");
  press("GoldExchangeAlertLayer/btnHelp");
  EXPECT_TRUE(game.shows("HelpAlertLayer"));
  closeDialogs();

  buyWithoutGold();
  press("GoldNotEnoughAlertLayer/btnTower");
  game.until("TowerScene", 3);
}

TEST_F(GoldFromTheFarmTest, TheLandlordsRedPointGoesOnceEveryPromotedGameHasBeenTapped) {
  const auto promote = [](devserver::StandIn& server) {
    // One game is promoted, with id 7, and its node is therefore `game7`. The level 4 pet meets
    // the `pet_level` of 1, and as no other game is listed, a single tap is enough to clear the
    // red point.
    server.setChannelDocument(*Json::parse(
        R"({"qrgames": {"conditions": [{"pet_level": 1}], "adapp_configs": [{"id": 7, "active": 1, "bubble": "新"}]}})"));
  };
  drive::Driver::Options options;
  options.prepareServer = promote;
  drive::Driver& game = play(saveWith({pet(4)}), options);
  game.until("qrGamesNode/redPoint", 3);
  game.tap("qrGamesNode/button");
  game.until("game7", 1);
  game.tap("game7/ZyButton");
  game.tap("QRGamesAlertLayer/btnClose");
  EXPECT_FALSE(game.shows("qrGamesNode/redPoint"));
}

}  // namespace
}  // namespace lumora
