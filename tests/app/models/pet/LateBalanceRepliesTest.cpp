#include <functional>

#include "app/models/pet/HundredDiamondsTest.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "devserver/Account.h"

namespace lumora {
namespace {

class LateBalanceRepliesTest;

/// A reply that tells the diamonds, read by the server before something that it told since, and late to come.
struct LateRoad {
  const char* name;
  std::function<void(LateBalanceRepliesTest&)> play;
  friend void PrintTo(const LateRoad& road, std::ostream* out) { *out << road.name; }
};

/// The diamonds told late, each road from 100 known.
class LateBalanceRepliesTest : public HundredDiamondsTest, public testing::WithParamInterface<LateRoad> {
 public:
  using HundredDiamondsTest::ledger;
  /// The attestation pays diamonds, and tells the balance after them.
  void attestSlowly() {
    server.fail("realNameAuth", "delay=3");
    pets().flags().requestAttest("我", "110101199001011234");
    advance(0.5);
  }
  void change(int64_t diamonds) {
    ASSERT_TRUE(ledger().requestChangeDiamond(
        {.actId = diamonds < 0 ? kDiamondBuyGold : kAdPosOnline, .chgValue = diamonds, .gold = 500}));
    advance(0.5);
  }
  /// Paid on another device, or by a claim whose reply tells no diamonds.
  void paidBehindTheFarmsBack(int64_t diamonds) {
    server.editAccount([diamonds](devserver::Account& account) { account.diamond += diamonds; });
  }
  void askSlowly() {
    server.fail("getDiamond", "delay=3");
    ledger().requestGetDiamond();
    advance(0.5);
  }
  void ask() {
    ledger().requestGetDiamond();
    advance(0.5);
  }
  using PetTest::killAndRestart;
  /// The start's record, which tells the balances, is late.
  void restartWithTheRecordLate() {
    server.fail("pullData", "delay=3");
    killAndRestart();
  }
};

const LateRoad kLateRoads[] = {
    {"AfterANewerChangeAnswered",
     [](LateBalanceRepliesTest& test) {
       test.attestSlowly();
       test.change(5);
     }},
    {"AfterASpend",
     [](LateBalanceRepliesTest& test) {
       test.attestSlowly();
       test.change(-10);
     }},
    {"TwoAsksAnsweredOutOfOrder",
     [](LateBalanceRepliesTest& test) {
       test.askSlowly();
       test.paidBehindTheFarmsBack(50);
       test.ask();
     }},
    {"TheStartsRecordAfterALaterAsk",
     [](LateBalanceRepliesTest& test) {
       test.restartWithTheRecordLate();
       test.paidBehindTheFarmsBack(50);
       test.ask();
     }},
    {"AfterARestart",
     [](LateBalanceRepliesTest& test) {
       test.killAndRestart();
       test.attestSlowly();
       test.change(-10);
       test.askSlowly();
       test.paidBehindTheFarmsBack(50);
       test.ask();
     }},
};

// Each late reply comes after a newer figure: the farm keeps the newer one, the server's.
TEST_P(LateBalanceRepliesTest, ALateReplyDoesNotSetTheDiamondsBack) {
  GetParam().play(*this);
  const int64_t newest = wallet().getDiamond();
  EXPECT_EQ(newest, server.account().diamond) << "the newer figure did not come";
  advance(4);
  EXPECT_EQ(wallet().getDiamond(), server.account().diamond) << "set back by the late reply";
  EXPECT_TRUE(wallet().isDiamondKnown());
}

INSTANTIATE_TEST_SUITE_P(Roads, LateBalanceRepliesTest, testing::ValuesIn(kLateRoads),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumora
