#include <fmt/format.h>

#include "SeatBoxesTest.h"
#include "app/models/ServerCall.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/Wallet.h"

namespace lumora {
namespace {

class SeatBoxBalancesTest : public TwoSeatBoxesTest, public testing::WithParamInterface<SeatBoxKind> {};

// Box 7 is in doubt, and the balances that each tap asks before its retry are answered with a fault: every tap tells
// it, and none asks a second video or pays the box.
TEST_P(SeatBoxBalancesTest, EachTapWhoseBalancesFailIsTold) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));

  for (const int code : {500, 902}) {
    game.server().fail("getDiamond", std::to_string(code));
    press("seat7");
    press(kind.button);
    EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
    game.wait(1);
    EXPECT_TRUE(toasts(tryLaterText(code))) << code;
    EXPECT_TRUE(pets().roster().getPetDataById(7));
    closeDialogs();
    game.wait(3);
  }
  openAgainWithoutAVideo(kind, "seat7");
  dismissReward();
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(heldOfKind(kind.quality), 1);
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  expectSettled();
}

// The start's balances fail, so that the game does not know the red diamonds when box 7 is claimed, and the claim is
// answered 500. No rise from the figure that the game held tells of it: the box stays until its retry, which goes
// without a video and pays it once.
TEST_P(SeatBoxBalancesTest, ABoxClaimedWhileTheBalanceIsUnknownIsSettledByItsRetry) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind, {{"pullData", "500"}, {"getDiamond", "500"}, {"getDiamond", "500"}});
  ASSERT_FALSE(pets().wallet().knownRedDiamond());
  game.server().editAccount([](Account& account) { account.redDiamond = 500; });
  const Account before = game.server().account();

  game.server().fail(kind.method, "500");
  press("seat7");
  watchVideo(kind.button);
  game.wait(2);
  EXPECT_FALSE(game.shows("GotItemAlertLayer")) << "taken as paid";
  closeDialogs();
  ASSERT_TRUE(pets().roster().getPetDataById(7)) << "removed unpaid";
  EXPECT_EQ(heldOfKind(kind.quality), 2);

  openAgainWithoutAVideo(kind, "seat7");
  const int64_t prize = game.server().account().redDiamond - before.redDiamond;
  EXPECT_GT(prize, 0);
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(prize)));
  dismissReward();
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(heldOfKind(kind.quality), 1);
  EXPECT_EQ(calls(kind.method).size(), 2u);
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, SeatBoxBalancesTest, testing::ValuesIn(kSeatBoxKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumora
