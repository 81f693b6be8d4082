// What the farm does by itself: the dialogs on arrival, the tick's events and hints, and the frame.
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/models/advertisement/OnlineReward.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/farm/SkyDrop.h"
#include "app/utils/MsgManager.h"
#include "app/utils/NumberText.h"
#include "app/views/home/FarmTest.h"

namespace lumora {
namespace {

using Arrival = FarmTest;
using Tick = FarmTest;
using Frame = FarmTest;

TEST_F(Arrival, AnHourAwayPaysAndTheChainGoesOnToTheSignIn) {
  drive::Driver& game = play(fixture("mid.json"));
  // 200 s away bring up no dialog and 3600 s do, so the limit lies somewhere between them.
  game.away(200);
  game.wait(1);
  EXPECT_FALSE(game.shows("OfflineAlertLayer"));

  const double gold = pets().wallet().getGold();
  game.away(3600);
  game.until("OfflineAlertLayer");
  EXPECT_NEAR(pets().production().getOfflineData()->time, 3600, 15);
  // The farm may earn more in the meantime, so this is a lower bound and not an exact sum.
  EXPECT_GE(pets().wallet().getGold(), gold + pets().production().getOfflineData()->score);

  game.restart(3600);
  game.until("OfflineAlertLayer");
  alertRoot().popAllAlertLayer();
  EXPECT_TRUE(game.shows("SignNewAlertLayer"));
}

TEST_F(Arrival, OfflineIncomeOutlastsAGuideThatHoldsTheChainBack) {
  Json save = fixture("mid.json");
  // With step 33 unfinished, the guide comes up after the restart and keeps the offline dialog
  // from opening.
  Json progress = save["guideProgress"];
  progress.set("33", false);
  save.set("guideProgress", progress);
  drive::Driver& game = play(save);
  game.restart(3600);
  game.until("GuideLayer");
  game.wait(65);
  closeDialogs();
  EXPECT_FALSE(pets().production().getOfflineData());

  // Going to another scene and back sets off the arrival again. The income must still be for the
  // 3600 s away, although the guide stood open for 65 s.
  game.tap("btnSearch");
  game.until("PlunderScene");
  game.wait(2);
  game.back();
  game.until("OfflineAlertLayer");
  EXPECT_NEAR(pets().production().getOfflineData()->time, 3600, 15);
}

TEST_F(Arrival, IncomeFoundByTheHeartbeatIsShownAndItsStorageSold) {
  drive::Driver& game = playWith({pet(5)});
  OfflineData income;
  income.score = 1e9;
  // The gold is in the wallet before the event is sent, and the label has to agree with the wallet
  // afterwards.
  pets().wallet().addGold(income.score);
  pets().wallet().addStorage(100);
  sendMsg(EVENT_GET_OFFLINE_REWARD, income);
  EXPECT_EQ(game.text("HomeFrameLayer/labGold"), getNumberStr(pets().wallet().getGold()));
  game.wait(6);
  EXPECT_EQ(pets().wallet().getStorage(), 0);
}

TEST_F(Arrival, TheCashOutScreenOpensOnceAtLevelThree) {
  Json save = saveWith({pet(3)});
  save.set("kHongzuanAlertShowed", false);
  drive::Driver& game = start({.farm = save});
  game.until("HongzuanAlertLayer");
  // After the restart the same save must open no dialog, so the first showing has been remembered.
  // With none open, the back key asks about leaving the game.
  game.restart();
  game.until("HomeFrameLayer");
  game.wait(2);
  EXPECT_EQ(dialogCount(), 0);
  game.back();
  EXPECT_TRUE(alertRoot().getAlertLayerWithId(AlertId::kExit1));
}

TEST_F(Arrival, PlunderAndTheTowerAreShutAtLevelSeven) {
  drive::Driver& game = playWith({pet(7)});
  game.tap("btnSearch");
  EXPECT_TRUE(showsToast(ToastId::kLvNotEnough33));
  game.tap("btnTower");
  EXPECT_TRUE(showsToast(ToastId::kLvNotEnough31));
  // Gives a change of scene time to happen, so that staying at home means both taps were refused.
  game.wait(1);
  EXPECT_TRUE(game.shows("HomeScene"));
}

TEST_F(Tick, VisitorsComeAndTheRandomEventWaitsForTheFinger) {
  drive::Driver& game = play(fixture("mid.json"));
  EXPECT_FALSE(game.shows("hehuaNode"));
  game.wait(45);
  EXPECT_TRUE(game.shows("hehuaNode/redPoint"));

  Input& input = game.engine().input();
  // The finger picks up what stands on seat 6 and stays down for 10 s. No dialog may open under
  // it, and the waiting one comes as soon as the finger lifts.
  input.touchBegan(game.node("seat6").worldPosition());
  input.touchMoved({360, 700});
  game.wait(10);
  EXPECT_EQ(dialogCount(), 0);
  input.touchEnded({360, 700});
  EXPECT_EQ(dialogCount(), 1);
  closeDialogs();

  game.tap("frogNode/button");
  EXPECT_TRUE(game.shows("FrogRewardAlertLayer"));
  closeDialogs();
  // Once the frog's videos are reported as done, a tap on it opens nothing.
  sendMsg(EVENT_ADTASKS_COMPLETED, {kAdPosFrog});
  game.tap("frogNode/button");
  EXPECT_EQ(dialogCount(), 0);

  gMgr->getAdManager().online().setOnlineReward(Item{ItemId::kDiamond, 5});
  sendMsg(EVENT_ONLINE_REWARD);
  // The event is sent twice on purpose: there must still be one reward to collect, and its node is
  // gone after one tap.
  sendMsg(EVENT_ONLINE_REWARD);
  game.tap("onlineRwNode/button");
  EXPECT_TRUE(game.shows("FlyTreasureAlertLayer"));
  EXPECT_FALSE(game.shows("onlineRwNode"));
}

TEST_F(Tick, HintsPointAtTheSlowEggAndTheIdlePet) {
  drive::Driver& game = playWith({pet(2), egg(3), pet(4)});
  game.wait(11);
  EXPECT_TRUE(showsBubble(41));
  game.wait(10);
  // One bubble takes the place of the other: 41 shows after 11 s, and by 21 s it has given way to
  // 45.
  EXPECT_TRUE(showsBubble(45));
  EXPECT_FALSE(showsBubble(41));

  game.wait(30);
  EXPECT_TRUE(showsBubble(44) && game.shows("HandAnim"));
  // The bubble points at a pet by sharing the x of its seat, here that of the idle pet on seat 3.
  EXPECT_EQ(game.node("nodeGuide44").position().x, game.node("seat3").worldPosition().x);
  game.tap("seat3");
  EXPECT_FALSE(showsBubble(44) || game.shows("HandAnim"));
}

TEST_F(Tick, AHintPointsAtThePetElevenLevelsBehind) {
  // Measured from the best pet, level 19, the pet on seat 1 is 19 - 8 = 11 levels behind and the
  // one on seat 3 only 10, so the hint has to choose seat 1.
  drive::Driver& game = playWith({pet(8), pet(19), pet(9)});
  pets().skyDrop().stopLandEggHandle();
  game.wait(68);
  EXPECT_FALSE(showsBubble(44));
  // The hint is due between 68 and 72 s after the start of the waits. Its text has to speak of
  // recycling (回收).
  game.wait(4);
  EXPECT_TRUE(showsBubble(44));
  EXPECT_EQ(game.node("nodeGuide44").position().x, game.node("seat1").worldPosition().x);
  EXPECT_THAT(game.text("nodeGuide44/labNotice"), testing::HasSubstr("回收"));
}

TEST_F(Frame, TheCatComesAtLevelThreeAndAnyTouchOnTheFarmClosesItsMenu) {
  Json save = saveWith({pet(2), pet(2)});
  save.set("gotpetdatas", nullptr);
  drive::Driver& game = play(save);
  EXPECT_FALSE(game.shows("btnMenu"));
  // Merging the two pets of level 2 makes one of level 3, which brings in the menu button.
  game.drag("seat1", "seat2");
  game.wait(0.5);
  closeDialogs();
  EXPECT_EQ(game.text("HomeFrameLayer/btnProfile/labLevel"), "等级:3");
  // The button stands at x 186 while the menu is open and at 5 once it is closed.
  EXPECT_NEAR(game.node("btnMenu").position().x, 186, 0.01);
  EXPECT_TRUE(game.shows("btnSign/RedPointNode"));

  game.tap("btnBuy");
  game.wait(0.3);
  EXPECT_NEAR(game.node("btnMenu").position().x, 5, 0.01);
  EXPECT_FALSE(game.shows("btnSign/RedPointNode"));
  // The touch that closes the menu still reaches the buy button: the new egg is on seat 1, which
  // the merge had emptied, beside the level 3 pet on seat 2.
  EXPECT_EQ(yard(), "egg 3 - - - - - -");
}

}  // namespace
}  // namespace lumora
