/*
 * Drives the relief, shortage, diamond store, reward and offline earnings dialogs through their
 * buttons, and checks what reaches the wallet, the ledger and the server. The suites share the
 * helpers of `EconomyDialogTest`, which open a dialog, press or watch a video, and take the
 * reward. Diamonds start at 200 and gold gained adds up over a test, so the expected figures
 * depend on the order of the steps. A fault has to be set on the server before the tap whose
 * request it is to meet.
 */
#include <limits>

#include "app/configs/Tables.h"
#include "app/configs/ToastId.h"
#include "app/configs/rows/MessageRows.h"
#include "app/models/pet/battle/Plunder.h"
#include "app/models/pet/battle/Tower.h"
#include "app/models/pet/save/SaveKeys.h"
#include "app/utils/NumberText.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/alert/EconomyDialogTest.h"
#include "app/views/alert/gold/DiamondStoreAlertLayer.h"
#include "app/views/alert/gold/GoldNotEnoughAlertLayer.h"
#include "app/views/alert/gold/GoldRelieveAlertLayer.h"
#include "app/views/alert/gold/GotItemAlertLayer.h"
#include "app/views/alert/gold/OfflineAlertLayer.h"
#include "app/views/public/GridViewLayer.h"
#include "support/RecordingNativeSide.h"

namespace lumora {
namespace {

constexpr std::string_view kVideoWay = "node_btn_vedio_rwrate/button";
constexpr std::string_view kDiamondWay = "node_btn_diamond/button";

using GoldReliefTest = EconomyDialogTest;

TEST_F(GoldReliefTest, EitherWayPaysOnceAndThenTheOtherSourcesAreOffered) {
  constexpr double kRelief = 14093750;
  showGoldRelieve();
  press(kDiamondWay);
  EXPECT_EQ(takeReward(), getNumberStr(kRelief));
  // The diamond way costs 10 of the 200.
  EXPECT_EQ(diamonds(), 190);
  EXPECT_EQ(controller().getAlertCount(), 0u);

  // The same call now ends in `GoldNotEnoughAlertLayer`, because the relief just taken is resting.
  showGoldRelieve();
  press("btnTower");  // This controller leads nowhere.
  press("GoldNotEnoughAlertLayer/btnGoldExchange");
  press("GoldExchangeAlertLayer/btnClose");
  EXPECT_EQ(controller().getAlertCount(), 0u);

  // One second past seven minutes the relief is on offer again. `goldGained` still holds the first
  // payment, so the second makes it twice `kRelief`.
  game.clock().advance(7 * 60 + 1);
  showGoldRelieve();
  watchVideo(kVideoWay);
  takeReward();
  EXPECT_EQ(goldGained(), 2 * kRelief);
  EXPECT_EQ(controller().getAlertCount(), 0u);
}

TEST_F(GoldReliefTest, TheRoutesTellHowTheyStand) {
  const auto routes = [&] {
    showGoldNotenough();
    const std::string texts = game.text("labPlunder") + "|" + game.text("labTower");
    game.back();
    return texts;
  };
  EXPECT_EQ(routes(), "当前剩余10次|关卡进度 : 0/15");
  pets().plunder().plunderOfflineUser();
  pets().tower().saveTowerData(15, 0);
  EXPECT_EQ(routes(), "当前剩余9次|关卡进度 : 15/15(已通关)");
  // A start time of 1 lies far in the past, which turns the finished tower from cleared to one
  // that can be reset.
  setValue(petkey::kTowerNpcDatasInitTime, 1);
  EXPECT_EQ(routes(), "当前剩余9次|关卡进度 : 15/15(可重置)");

  showGoldNotenough();
  // The attempt is given back while the dialog is open, so its label has to go from 9 to 10
  // without being opened anew.
  pets().plunder().plunderReward(1);
  EXPECT_EQ(game.text("labPlunder"), "当前剩余10次");
  game.back();

  for (const PetPtr& pet : pets().roster().getPetDatas()) pets().roster().recycle(pet);
  // With no pets left the player is below level 8 and level 10, and each route names the level
  // that opens it instead of its progress.
  EXPECT_EQ(routes(), "【挑战】功能8级开放|【试炼】功能10级开放");
}

// A change still on its way refuses the diamond way, and the player is told; the relief is still offered.
TEST_F(GoldReliefTest, TheDiamondWayTellsOfAChangeOnItsWay) {
  showGoldRelieve();
  blockLedger(10);
  press(kDiamondWay);
  EXPECT_TRUE(toasts(gTables->toasts().at(ToastId::kChangeDiamondRequesting).content));
  EXPECT_TRUE(game.shows("GoldRelieveAlertLayer"));
  // Outlasts the blocked ledger. The blocking change itself costs one diamond, hence 199 here, and
  // 189 once the relief has taken its 10.
  game.wait(11);
  EXPECT_EQ(diamonds(), 199);
  press(kDiamondWay);
  EXPECT_EQ(diamonds(), 189);
  EXPECT_EQ(game.server().account().diamond, 189);
}

class DiamondStoreTest : public EconomyDialogTest {
 protected:
  void open() {
    showDiamondNotenough();
    game.wait(0.1);
  }
};

TEST_F(DiamondStoreTest, EachClaimRestsTheOtherPacksAndRaisesThem) {
  open();
  EXPECT_EQ(game.node<GridViewLayer>("GridViewLayer").getCellNumber(), 3u);
  watchVideo("good102");
  EXPECT_EQ(takeReward(), "10");
  EXPECT_EQ(game.text("good102/labInfo"), "今日剩余：0次");
  // The two refusals differ: `good102` has used up its only claim of the day, while `good101`
  // still has claims but waits for the shared cool-down.
  press("good102");
  EXPECT_TRUE(toasts("今日的广告次数已用完，请明天再来"));
  press("good101");
  EXPECT_TRUE(toasts("广告冷却中，请稍后"));

  game.clock().advance(10 * 60);
  game.until("good101/btnAD", 2);
  // The server makes the change but its reply never comes, so the balance has to be learnt by
  // asking. The second claim pays 15 after the first one's 10, giving 200 + 10 + 15 = 225, and the
  // next pack rises to 20.
  game.server().fail("chgDiamond", "lose-reply");
  watchVideo("good101");
  EXPECT_EQ(diamonds(), 225);
  EXPECT_TRUE(game.shows("good101/nodeState9"));
  EXPECT_EQ(game.text("good103/labCount"), "20");
}

TEST_F(DiamondStoreTest, AClaimThatCouldNotBeSentPlaysNoVideoAndFreesItsCell) {
  open();
  // The ledger has to be busy before the tap, as the claim is refused ahead of the video and not
  // after it.
  blockLedger(10);
  press("good101");
  game.wait(0.5);
  EXPECT_FALSE(game.shows("ADTestAlertLayer"));
  EXPECT_TRUE(toasts(gTables->toasts().at(ToastId::kChangeDiamondRequesting).content));
  EXPECT_TRUE(isEnabled("good101"));
}

TEST_F(DiamondStoreTest, NoVideoPlaysForDiamondsThatAnUnsettledChangeWouldRefuse) {
  open();
  game.server().fail("chgDiamond", "lose-reply");
  // Three refused asks keep the balance unknown beyond the half second below, so the change is
  // still in doubt when `good101` is pressed.
  for (int refusal = 0; refusal < 3; ++refusal) game.server().fail("getDiamond", "refuse");
  ASSERT_TRUE(pets().diamonds().requestChangeDiamond({.actId = kDiamondEndHatch, .chgValue = -1}));
  game.wait(0.5);
  press("good101");
  game.wait(0.5);
  EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a video whose diamonds the ledger refuses";
  EXPECT_TRUE(isEnabled("good101"));
}

TEST_F(DiamondStoreTest, GoodsForMoneyOnlyShowTheirPrice) {
  // Saved before the store opens, as the goods for money come on top of the three cells that it
  // holds otherwise.
  gParamsManager->saveParams(1, *Json::parse(R"({"showPayDiamond": {"0": "0"}})"));
  open();
  EXPECT_EQ(game.text("good203/labInfo"), "额外赠送12");
  EXPECT_EQ(game.text("good206/labInfo"), "首次赠送1280");
  EXPECT_EQ(game.text("good202/labRmb"), "¥ 6");
  press("good202");
  EXPECT_TRUE(toasts("支付功能尚未开放，敬请期待"));
}

using RewardPopupTest = EconomyDialogTest;

TEST_F(RewardPopupTest, ItemsStandInARowAndNoItemsOpenNothing) {
  EXPECT_FALSE(showGainAwardAlert({}));
  EXPECT_EQ(controller().getAlertCount(), 0u);

  showGainAwardAlert({{freeEggItem(7), 4}, redDiamonds(2900)});
  // Two cells 332 points apart are centred on 360, so each stands 166 to its side, in the order of
  // the list.
  EXPECT_EQ(game.node("GotEggNode").worldPosition().x, 360 - 166);
  EXPECT_EQ(game.node("GotItemNode").worldPosition().x, 360 + 166);
  EXPECT_FALSE(game.shows("btnClose"));
  // Has to be in place before the reward is taken, because that is when the interstitial is asked
  // for.
  const RecordingNativeSide phone(Platform::kAndroid);
  // Ten thousand red diamonds make one yuan, so 2900 show as 0.29.
  EXPECT_EQ(takeReward(), "0.29元");
  EXPECT_THAT(phone.calls,
              testing::Contains(testing::Field(&RecordingNativeSide::Call::method, "ad_loadAndShowInterstitial")));
}

TEST_F(RewardPopupTest, NoGrantThatIsNotAboveZeroIsShown) {
  // NaN compares false with everything, so a test for counts at or below zero would let it
  // through; only asking for a count above zero drops it.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(
      showGainAwardAlert({redDiamonds(-5000), {ItemId::kDiamond, -7}, {ItemId::kGold, 0}, {ItemId::kGold, nan}}));
  EXPECT_EQ(controller().getAlertCount(), 0u);

  // The dropped grant leaves no gap: the one that remains stands in the middle, at 360.
  showGainAwardAlert({redDiamonds(-5000), {ItemId::kDiamond, 7}});
  EXPECT_EQ(game.text("GotItemNode/labValue"), "7");
  EXPECT_EQ(game.node("GotItemNode").worldPosition().x, 360);
}

TEST_F(RewardPopupTest, ALargeCountFitsItsCell) {
  // The cells stand 332 points apart. Red diamonds show every digit of their yuan.
  for (const double count : {1e13, 1e30}) {
    showGainAwardAlert({{ItemId::kRedDiamond, count}});
    const Rect label = game.node("GotItemAlertLayer/labValue").worldBox();
    // A label of 300 in a cell of 332 keeps at least 32 points between neighbours.
    EXPECT_LE(label.width, 300) << count;
    EXPECT_NEAR(label.x + label.width / 2, 360, 1) << count;
    takeReward();
  }
}

TEST_F(RewardPopupTest, ASignInIsDoubledOnTheServersWord) {
  showGainAwardAlert({redDiamonds(500)}, AlertId::kDailySign, 3);
  // Drops the calls recorded so far, so that the search below finds the one made by this claim.
  game.server().takeRequests();
  game.server().fail("signInRetOpenAd2", "500");
  watchVideo(kVideoWay);
  // The failed claim must leave the button usable, or the player could not send it again.
  EXPECT_TRUE(isEnabled(kVideoWay));
  const auto calls = game.server().takeRequests();
  const auto call = std::ranges::find(calls, "signInRetOpenAd2", &devserver::RecordedCall::method);
  ASSERT_NE(call, calls.end());
  // The 3 handed to `showGainAwardAlert` reaches the server as `optId`.
  EXPECT_EQ(call->params["optId"], Json(3));
  EXPECT_EQ(call->params["rdMt"], Json(1));

  // The server may have paid before it failed: the claim goes again without a second video.
  game.server().fail("signInRetOpenAd2", "200");
  press(kVideoWay);
  EXPECT_FALSE(game.shows("ADTestAlertLayer"));
  game.wait(0.5);
  EXPECT_TRUE(game.shows("imgYfb"));
  game.until("GotItemNode/text=x2", 1);
}

using OfflineEarningsTest = EconomyDialogTest;

TEST_F(OfflineEarningsTest, AVideoTriplesAndDiamondsDouble) {
  const OfflineData data = pets().production().calOfflineData(3600);
  pets().production().setOfflineData(data);
  showOfflineScoreAlert(data);
  watchVideo(kVideoWay);
  // The video adds twice the score, which together with the score itself makes the x3 on show.
  EXPECT_DOUBLE_EQ(goldGained(), 2 * data.score);
  EXPECT_EQ(game.text("labScore"), getNumberStr(data.score));
  game.until("text=x3", 1);

  showOfflineScoreAlert(data);
  EXPECT_EQ(controller().getAlertCount(), 1u);
  EXPECT_EQ(game.text("labRemain"), "今日剩余次数：9次");
  press(kDiamondWay);
  // Doubling adds the score once more, on top of the two from the video: 2 + 1 = 3.
  EXPECT_DOUBLE_EQ(goldGained(), 3 * data.score);
  EXPECT_EQ(diamonds(), 190);
  game.until("text=x2", 1);
  EXPECT_FALSE(pets().production().getOfflineData());
}

TEST_F(OfflineEarningsTest, WithoutAVideoThereIsNoWayAtAll) {
  // Ten videos are the whole day's allowance, as the 9 left after one video show. Once they are
  // spent, the diamond way is gone too.
  for (int video = 0; video < 10; ++video) adPositions().addCompletedCountById(kAdPosOffline);
  showOfflineScoreAlert({{.score = 1000}});
  EXPECT_FALSE(game.shows("button"));
  EXPECT_EQ(game.text("labRemain"), "");
}

}  // namespace
}  // namespace lumora
