// Where the farm leads a player who is short of gold.

#include "app/views/alert/FarmDialogTest.h"

namespace lumora {
namespace {

class GoldShortageTest : public FarmDialogTest {
 protected:
  // One relief video is used up before the second attempt, so each test body starts with
  // GoldNotEnoughAlertLayer already on screen, and the presses below rely on that.
  GoldShortageTest() {
    begin({.levels = {12}});
    buyWithoutGold();
    watchVideo("GoldRelieveAlertLayer/node_btn_vedio_rwrate/button");
    closeDialogs();
    buyWithoutGold();
  }
};

TEST_F(GoldShortageTest, AfterOneReliefItLeadsToTheExchangeAndTheTower) {
  press("GoldNotEnoughAlertLayer/btnGoldExchange");
  press("GoldExchangeAlertLayer/btnHelp");
  EXPECT_TRUE(driver().shows("HelpAlertLayer"));
  closeDialogs();

  // closeDialogs() has also taken away the shortage dialog, so it must be raised again before
  // btnTower can be pressed.
  buyWithoutGold();
  press("GoldNotEnoughAlertLayer/btnTower");
  driver().until("TowerScene", 3);
}

TEST_F(GoldShortageTest, AndToPlunder) {
  press("GoldNotEnoughAlertLayer/btnPlunder");
  driver().until("PlunderScene", 3);
}

}  // namespace
}  // namespace lumora
