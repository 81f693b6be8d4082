#include <fmt/format.h>

#include "SeatBoxesTest.h"
#include "app/models/ServerCall.h"
#include "app/models/pet/wallet/ClaimDoubts.h"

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

INSTANTIATE_TEST_SUITE_P(Claims, SeatBoxBalancesTest, testing::ValuesIn(kSeatBoxKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumora
