#include <limits>

#include "app/models/ServerCall.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/sign/SignManager.h"
#include "app/views/alert/reddiamond/RedDiamondTest.h"
#include "app/views/alert/sign/SignAlertLayer.h"
#include "engine/render/Sprite.h"

namespace lumora {
namespace {

using OlderSignInTest = RedDiamondTest;

constexpr const char* kRedDiamondsOff = "{rdOff = {{channel = {-1}}}}";
constexpr const char* kComeTomorrow = "今日已经签到，请明天再来^_^";
constexpr const char* kNetworkError = "网络错误";

/// Past the newer dialog, which opens by itself, to the older one.
drive::Driver& openOlder(drive::Driver& game) {
  game.back();
  game.wait(0.3);
  showOlderSignAlertLayer();
  game.until("SignAlertLayer");
  return game;
}

// The mark tells whether the day still has a draw to offer. Code 100 on signIn2 leaves imgDrawed,
// while the same code on chgDiamond gives the same toast but leaves imgMf. Whatever the failure,
// both buttons must work again and no prize may show.
TEST_F(OlderSignInTest, ARefusedDrawLeavesTheControlsWorking) {
  struct Case {
    const char* rules;
    const char* method;
    const char* failure;
    const char* mark;
    const char* toast;
  };
  // The server's own failure is told once, as the game tells it for every claim.
  const std::string serverFault = tryLaterText(500);
  for (const Case& each : {Case{"{}", "signIn2", "100", "imgDrawed", kComeTomorrow},
                           {"{}", "signIn2", "13", "imgMf", kNetworkError},
                           {"{}", "signIn2", "500", "imgMf", serverFault.c_str()},
                           {"{}", "signIn2", "refuse", "imgMf", kNetworkError},
                           {kRedDiamondsOff, "chgDiamond", "100", "imgMf", kComeTomorrow},
                           {kRedDiamondsOff, "chgDiamond", "13", "imgMf", kNetworkError}}) {
    drive::Driver& game = openOlder(arrive([](Account&) {}, each.rules));
    game.server().fail(each.method, each.failure);
    press("SignAlertLayer/btnDraw");
    const std::string failed = std::string(each.method) + " " + each.failure;
    EXPECT_TRUE(game.shows(each.mark)) << failed;
    EXPECT_TRUE(toasts(each.toast)) << failed;
    // Compared as a string_view so that the characters are compared, not the pointers. Rows that
    // expect the network error itself skip the check that it is absent.
    if (std::string_view(each.toast) != kNetworkError) {
      EXPECT_FALSE(toasts(kNetworkError)) << failed;
    }
    EXPECT_TRUE(isEnabled("SignAlertLayer/btnDraw") && isEnabled("SignAlertLayer/btnClose")) << failed;
    EXPECT_FALSE(game.shows("GotItemAlertLayer")) << failed;
  }
}

// The wheel and the day's row are separate claims: the row refuses until the draw is done, and
// each must survive a second tap without paying again.
TEST_F(OlderSignInTest, WithRedDiamondsOffTheWheelPaysDiamondsOnceAndTheDayIsClaimedOnce) {
  drive::Driver& game = openOlder(arrive([](Account&) {}, kRedDiamondsOff));
  EXPECT_EQ(game.node<Sprite>("SignAlertLayer/slot1/imgIcon").source(), "#public_diamond_mid.png");
  press("nodeBar1/btnBar");
  EXPECT_TRUE(toasts("请先完成今天的签到抽奖"));
  const int64_t diamonds = pets().wallet().getDiamond();
  game.tap("SignAlertLayer/btnDraw");
  // The drawing mark grows in while the spin gets under way.
  EXPECT_TRUE(game.shows("SignAlertLayer/imgDrawing"));
  EXPECT_LT(game.node("SignAlertLayer/imgDrawing").scale().x, 1.f);
  // Tapped while the wheel still spins; the single chgDiamond counted below shows that this tap
  // sent nothing.
  game.tap("SignAlertLayer/btnDraw");
  dismissReward();
  EXPECT_EQ(calls("chgDiamond").size(), 1);
  EXPECT_GT(pets().wallet().getDiamond(), diamonds);
  press("SignAlertLayer/btnDraw");
  EXPECT_TRUE(toasts("今天已经抽过奖了，明天再来吧"));
  EXPECT_TRUE(game.shows("nodeBar1/imgCan"));

  const double gold = pets().wallet().getGold();
  game.doubleTap("nodeBar1/btnBar");
  game.wait(0.5);
  // After the double tap gold has risen by exactly one award of day 1; a second payment would
  // double the difference.
  EXPECT_DOUBLE_EQ(pets().wallet().getGold() - gold, gMgr->getSignManager().getSignAward(1));
  EXPECT_TRUE(game.shows("nodeBar1/spriteReceived"));
  dismissReward();
  press("nodeBar1/btnBar");
  EXPECT_TRUE(toasts("这份奖励已经领取过了"));
  press("nodeBar2/btnBar");
  EXPECT_TRUE(toasts("坚持每天签到抽奖，就能领取更多奖励"));
}

// The strip is a window of five days. Sign day 2 gives days 1 to 5 with two received; sign day 5
// gives days 2 to 6 with four received, days 2 to 5. The largest int is included because adding to
// it before it is limited would overflow.
TEST_F(OlderSignInTest, TheRedDiamondStripCentresOnTheServersSignDay) {
  drive::Driver& game = openOlder(arrive());
  EXPECT_EQ(game.text("imgTotalBg/labValue"), "0天");
  EXPECT_FALSE(isEnabled("nodeBar1/btnBar"));
  // A day past the table's five reads as its last.
  for (const auto& [signDay, firstDay, received] :
       {std::tuple{0, 1, 0}, {2, 1, 2}, {5, 2, 4}, {6, 2, 4}, {std::numeric_limits<int>::max(), 2, 4}}) {
    const auto strip = SignAlertLayer::redDiamondStrip(signDay);
    EXPECT_EQ(strip.front().day, firstDay) << signDay;
    EXPECT_EQ(strip.back().day, firstDay + 4) << signDay;
    EXPECT_EQ(std::ranges::count(strip, std::optional{SignState::kReceived}, &SignAlertLayer::StripDay::state),
              received)
        << signDay;
  }
}

// The server goes from 2 to 3 when it pays the draw whose reply is lost. The pull and the retry
// both learn of that same draw, so neither may add another day: 3, not 4, in the account, the sign
// info and the label.
TEST_F(OlderSignInTest, ADrawFoundPaidByItsRetryShowsTheServersSignDay) {
  drive::Driver& game = openOlder(arrive([](Account& account) { account.sign.count = 2; }));
  game.server().fail("signIn2", "lose-reply");
  press("SignAlertLayer/btnDraw");
  game.wait(32);
  // A pull meanwhile has counted the draw already.
  pets().sync().requestPullData();
  game.wait(1);
  press("SignAlertLayer/btnDraw");
  EXPECT_TRUE(toasts("上次联网请求成功了！"));
  game.wait(6);
  EXPECT_EQ(game.server().account().sign.count, 3);
  EXPECT_EQ(gMgr->getSignManager().getSignInfo().rdSignDay, 3);
  EXPECT_EQ(game.text("imgTotalBg/labValue"), "3天");
}

// The count is read as 5, so the bars run from day 2 to day 6: bar 4 is day 5 and received, bar 5
// is day 6 and still to come.
TEST_F(OlderSignInTest, ASignDayBeyondTheTableFromTheServerShowsAsItsLastDay) {
  drive::Driver& game =
      openOlder(arrive([](Account& account) { account.sign.count = std::numeric_limits<int32_t>::max(); }));
  EXPECT_EQ(game.text("imgTotalBg/labValue"), "5天");
  EXPECT_EQ(game.text("nodeBar1/labDate"), "2天");
  EXPECT_EQ(game.text("nodeBar5/labDate"), "6天");
  EXPECT_TRUE(game.shows("nodeBar4/spriteReceived"));
  EXPECT_FALSE(game.shows("nodeBar5/spriteReceived"));
}

}  // namespace
}  // namespace lumora
