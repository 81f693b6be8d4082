/*
 * Checks the prize wheel at two levels. The first test asks the spin's motion for its angle at
 * chosen times, with no game running; the others drive the wheel's dialog from the farm against
 * the test server. There a spin's prize is measured as the growth of held() across the claim, so
 * the balance is read before the reply can land. Faults are set on the server before the step that
 * sends the request they are to hit.
 */
#include "RedDiamondTest.h"
#include "app/utils/NumberText.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/reddiamond/HongzuanDrawAlertLayer.h"
#include "app/views/alert/reddiamond/WheelSpin.h"

namespace lumora {
namespace {

using LuckyWheelTest = RedDiamondTest;

// The expected angles follow from speeding up to 1440 degrees a second in 0.6 s (432 degrees), a
// steady run, then slowing to 540 in 1.5 s (1485) and to rest in 2.5 s (675).
TEST(WheelSpinTest, RunsThroughItsFourPhasesAndEndsOnTheTarget) {
  const WheelSpin spin(WheelSpin::rotationFor(15), WheelSpin::rotationFor(345));
  // From 15 to 345 the wheel goes 30 degrees past its whole turns, not 330.
  const double turn = 11 * 360 + 30;
  const double end = spin.duration();
  // Only the steady run varies: the other phases take 4.6 s and 2592 degrees, so 3990 degrees
  // leave 1398 at full speed, about 0.97 s.
  EXPECT_NEAR(end, 4.6 + (turn - 2592) / 1440, 1e-9);
  for (const auto& [time, turned] : {std::pair{0.3, 108.0},
                                     {0.6, 432},
                                     {1.1, 1152},
                                     {end - 4, turn - 2160},
                                     {end - 2.5, turn - 675},
                                     {end, turn},
                                     {end + 1, turn}}) {
    EXPECT_NEAR(spin.turnedAt(time), turned, 1e-6) << time;
  }
}

TEST_F(LuckyWheelTest, StopsOnThePrizeThatIsPaidAndCannotBeClosedMeanwhile) {
  drive::Driver& game = begin();
  for (int round = 0; round < 4; ++round) {
    // A spin leaves the wheel resting, as the refused tap below shows, so each round must clear
    // the rest first.
    game.server().editAccount([](Account& account) { account.wheel.restsUntil = 0; });
    const int64_t before = held();
    press("nodeRdDraw/button");
    watchVideo("btnDraw");
    // Neither the back key nor the close button may end the dialog while the wheel turns.
    game.back();
    press("HongzuanDrawAlertLayer/btnClose");
    EXPECT_FALSE(game.shows("GotItemAlertLayer"));
    dismissReward();
    EXPECT_EQ(game.text(slotPointedAt(8) + "/labPrize"), getRmbStr(static_cast<double>(held() - before)));
    press("btnDraw");
    EXPECT_TRUE(toasts("冷却中，请稍后再点"));
    press("HongzuanDrawAlertLayer/btnClose");
  }
}

TEST_F(LuckyWheelTest, OpenedAgainWhileASpinIsClaimedItOffersNoSecondSpinAndTurnsForTheReply) {
  drive::Driver& game = begin();
  game.server().fail("rcRdDraw", "delay=6");
  press("nodeRdDraw/button");
  calls("rcRdDraw");
  watchVideo("btnVideo");
  press("HongzuanDrawAlertLayer/btnClose");
  ASSERT_FALSE(game.shows("HongzuanDrawAlertLayer"));

  // Before the server has told it the new count, the dialog knows the claim from the model.
  game.server().fail("getRdDrawData", "delay=3");
  press("nodeRdDraw/button");
  EXPECT_FALSE(isEnabled("btnVideo"));
  for (const char* button : {"btnVideo", "btnDraw"}) {
    game.tap(button);
    game.wait(0.5);
    EXPECT_FALSE(game.shows("ADTestAlertLayer")) << button;
  }
  EXPECT_TRUE(toasts("正在通讯中，请稍后再试"));

  // The late reply is still out, so this figure lacks the prize.
  const int64_t before = held();
  dismissReward();
  EXPECT_EQ(game.text(slotPointedAt(8) + "/labPrize"), getRmbStr(static_cast<double>(held() - before)));
  EXPECT_EQ(calls("rcRdDraw").size(), 1u);
  EXPECT_EQ(game.text("labRemCount"), "当前剩余：9次");
}

TEST_F(LuckyWheelTest, AnAnswerThatComesAfterTheWheelWasClosedIsShownOnceOnTheFarm) {
  drive::Driver& game = begin();
  const int64_t before = held();
  game.server().fail("rcRdDraw", "delay=6");
  press("nodeRdDraw/button");
  watchVideo("btnVideo");
  press("HongzuanDrawAlertLayer/btnClose");
  ASSERT_FALSE(game.shows("HongzuanDrawAlertLayer"));
  game.until("GotItemAlertLayer", 10);
  ASSERT_GT(held(), before);
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(held() - before)));
  dismissReward();
  // Leaves time for a second showing to turn up.
  game.wait(2);
  EXPECT_FALSE(game.shows("GotItemAlertLayer"));
  EXPECT_EQ(calls("rcRdDraw").size(), 1u);
}

TEST_F(LuckyWheelTest, WithoutThePrizesOrderItPaysWithoutASpin) {
  drive::Driver& game = begin();
  game.server().fail("getRdDrawData", "refuse");
  press("nodeRdDraw/button");
  EXPECT_EQ(game.text("node8/labPrize"), "0.00元");
  watchVideo("btnVideo");
  EXPECT_TRUE(game.shows("GotItemAlertLayer"));
  // No stopping angle is saved, since the wheel did not turn.
  EXPECT_EQ(getValue(kRDLastDrawAngle), 0);
  dismissReward();
  EXPECT_TRUE(isEnabled("btnDraw"));
  EXPECT_EQ(game.text("labRemCount"), "当前剩余：9次");
}

TEST_F(LuckyWheelTest, WithNoSpinLeftThePointerStillAsksTheServer) {
  drive::Driver& game = begin();
  game.server().editAccount([](Account& account) {
    account.wheel.left = 0;
    // The rest ends now, so the empty count is what refuses the spin, not the cooldown.
    account.wheel.restsUntil = ZyTime::GetCurrentTime();
  });
  press("nodeRdDraw/button");
  EXPECT_FALSE(isEnabled("btnVideo"));
  watchVideo("btnDraw");
  EXPECT_TRUE(toasts("当前暂无宝箱可领取"));
  EXPECT_TRUE(isEnabled("btnDraw"));
}

}  // namespace
}  // namespace lumora
