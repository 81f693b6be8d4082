// A player whose server holds 100 diamonds, which the farm knows.
#pragma once

#include "app/models/pet/PetTest.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "devserver/Account.h"

namespace lumora {

class HundredDiamondsTest : public PetTest {
 protected:
  HundredDiamondsTest() {
    server.editAccount([](devserver::Account& account) { account.diamond = 100; });
    ledger().requestGetDiamond();
    settle();
  }

  DiamondLedger& ledger() { return pets().diamonds(); }
};

}  // namespace lumora
