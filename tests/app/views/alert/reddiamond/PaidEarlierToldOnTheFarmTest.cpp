// A claim killed on its way and found paid by the record of the next start, before the farm is up: the player is told
// once the farm is there, once.

#include "RedDiamondTest.h"
#include "app/models/Managers.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"

namespace lumora {
namespace {

/// A claim that the start's record shows paid.
struct KilledClaim {
  const char* name;
  const char* method;
  void (*send)();
  friend void PrintTo(const KilledClaim& claim, std::ostream* out) { *out << claim.name; }
};

const KilledClaim kKilledClaims[] = {
    {"DiamondChange", "chgDiamond",
     [] {
       gMgr->getPetManager().diamonds().requestChangeDiamond({.actId = kDiamondBuyGold, .chgValue = -10, .gold = 500});
     }},
    {"Attestation", "realNameAuth", [] { gMgr->getPetManager().flags().requestAttest("我", "110101199001011234"); }},
};

class PaidEarlierToldOnTheFarmTest : public RedDiamondTest, public testing::WithParamInterface<KilledClaim> {};

TEST_P(PaidEarlierToldOnTheFarmTest, AClaimFoundPaidAtTheStartIsToldOnceTheFarmIsUp) {
  drive::Driver& game = begin([](Account& account) { account.diamond = 100; });
  pets().diamonds().requestGetDiamond();
  game.wait(1);
  game.server().fail(GetParam().method, "delay=60");
  GetParam().send();
  game.wait(0.2);
  game.restart();
  const std::string told(kEarlierClaimPaidText);
  // Told on the screen of the start, it goes with that screen before it can be read.
  for (int look = 0; look < 300 && !game.shows("HomeFrameLayer"); ++look) {
    game.wait(kLook);
    if (Node* toasts = game.find("ToastRootLayer")) noteToasts(*toasts);
  }
  EXPECT_EQ(timesShown(told), 0) << "told before the farm is up";
  toastsShown_.clear();
  watch(4);
  EXPECT_EQ(timesShown(told), 1) << "the paid claim told on the farm other than once";
  EXPECT_FALSE(pets().diamonds().isUnsettled());
  EXPECT_FALSE(pets().doubts().idInDoubt(GetParam().method));
  // Nor again on the farm's next return.
  toastsShown_.clear();
  press("imgAddGold");
  closeDialogs();
  watch(1);
  EXPECT_EQ(timesShown(told), 0);
}

INSTANTIATE_TEST_SUITE_P(Claims, PaidEarlierToldOnTheFarmTest, testing::ValuesIn(kKilledClaims),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumora
