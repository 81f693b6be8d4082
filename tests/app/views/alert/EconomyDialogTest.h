// A fixture for the dialogs that pay gold and diamonds: a farm of level 11 with one hunter, and 200 diamonds.
#pragma once

#include "app/models/advertisement/AdManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/views/public/Offers.h"
#include "devserver/Account.h"
#include "engine/widget/Button.h"
#include "support/UiTest.h"

namespace lumora {

class EconomyDialogTest : public UiTest {
 protected:
  EconomyDialogTest() {
    pets().roster().setPetWork(pets().roster().getPet(11));
    pets().production().getProductSpeed();
    setDiamonds(200);
    goldAtStart_ = pets().wallet().getGold();
  }

  static PetManager& pets() { return gMgr->getPetManager(); }
  static int64_t diamonds() { return pets().wallet().getDiamond(); }
  double goldGained() const { return pets().wallet().getGold() - goldAtStart_; }

  void setDiamonds(int64_t count) {
    game.server().editAccount([count](devserver::Account& account) { account.diamond = count; });
    pets().diamonds().requestGetDiamond();
    game.wait(0.1);
  }

  /// Gives the amount on the reward popup, and closes it.
  std::string takeReward() {
    const std::string amount = game.text("GotItemAlertLayer/labValue");
    game.wait(0.5);
    press("GotItemAlertLayer/node_btn_ok/button");
    return amount;
  }

  /// While it lasts, the ledger refuses every other change.
  void blockLedger(int seconds) {
    game.server().fail("chgDiamond", "delay=" + std::to_string(seconds));
    ASSERT_TRUE(pets().diamonds().requestChangeDiamond({.actId = kDiamondEndHatch, .chgValue = -1}));
  }

 private:
  double goldAtStart_ = 0;
};

}  // namespace lumora
