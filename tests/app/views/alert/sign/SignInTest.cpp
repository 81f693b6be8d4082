#include "app/models/pet/FarmSync.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/sign/SignManager.h"
#include "app/utils/NumberText.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/reddiamond/RedDiamondTest.h"
#include "app/views/alert/sign/SignNewAlertLayer.h"
#include "engine/render/ProgressBar.h"
#include "engine/render/Sprite.h"

namespace lumora {
namespace {

using SignInTest = RedDiamondTest;

constexpr const char* kRedDiamondsOff = "{rdOff = {{channel = {-1}}}}";
constexpr const char* kComeTomorrow = "今天已经签到，请明天再来^_^";

TEST(SignPrizeTest, ReadsInYuanToTheHundredth) {
  for (const auto& [count, text] :
       {std::pair{500, "0.05元"}, {3000, "0.30元"}, {15099, "1.50元"}, {500000, "50.00元"}}) {
    EXPECT_EQ(signPrizeText(redDiamonds(count)), text);
  }
}

TEST_F(SignInTest, TheWheelStopsOnTheSlotThatIsPaidOnceADay) {
  drive::Driver& game = arrive();
  for (int day = 1; day <= 3; ++day) {
    const int64_t before = held();
    press("btnDraw");
    press("btnDraw");
    dismissReward();
    const std::string slot = slotPointedAt(10);
    EXPECT_EQ(game.text(slot + "/lab_count"), signPrizeText(redDiamonds(held() - before)));
    press("btnDraw");
    EXPECT_TRUE(toasts(kComeTomorrow));
    EXPECT_EQ(calls("signIn2").size(), 1);

    game.restart(kSecondsPerDay);
    game.until("HomeFrameLayer");
    game.wait(1);
    if (game.shows("OfflineAlertLayer")) game.back();
    game.until("imgMf");
    EXPECT_EQ(slotPointedAt(10), slot);
  }
}

TEST_F(SignInTest, AFailedDrawIsOfferedAgainUnlessTodaysIsDone) {
  drive::Driver& game = arrive();
  // A draw that found no answer is in doubt, which a later 100 would settle as paid: it comes last.
  for (const auto& [failure, mark] :
       {std::pair{"13", "imgMf"}, {"510", "imgDrawed"}, {"100", "imgDrawed"}, {"refuse", "imgDrawed"}}) {
    game.server().fail("signIn2", failure);
    press("btnDraw");
    EXPECT_TRUE(game.shows(mark)) << failure;
    EXPECT_TRUE(isEnabled("btnDraw") && isEnabled("SignNewAlertLayer/btnClose")) << failure;
  }
}

TEST_F(SignInTest, ADrawWhoseReplyIsLostIsNotPaidAgainAndShowsWhatItWon) {
  drive::Driver& game = arrive();
  game.server().fail("signIn2", "lose-reply");
  press("btnDraw");
  const int64_t paid = game.server().account().redDiamond;
  const Json first = calls("signIn2").at(0);
  press("btnDraw");
  EXPECT_TRUE(toasts("上次联网请求成功了！"));
  dismissReward();
  EXPECT_TRUE(game.shows("imgDrawed"));
  EXPECT_EQ(game.server().account().redDiamond, paid);
  EXPECT_EQ(held(), paid);
  // The same draw went again.
  EXPECT_EQ(calls("signIn2"), std::vector{first});
}

TEST_F(SignInTest, ADrawKilledOnItsWayIsCountedOnceAndTomorrowsIsDrawnAsItsOwn) {
  drive::Driver& game = arrive();
  const int64_t before = game.server().account().sign.count;
  const int64_t redBefore = game.server().account().redDiamond;
  game.server().fail("signIn2", "delay=30");
  press("btnDraw");
  game.wait(0.5);
  ASSERT_EQ(game.server().account().sign.count, before + 1);
  const int64_t paid = game.server().account().redDiamond - redBefore;

  game.restart(kSecondsPerDay);
  game.until("HomeFrameLayer");
  game.wait(1);
  // The start's record shows yesterday's draw taken: the farm shows what it paid.
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(paid)));
  dismissReward();
  if (game.shows("OfflineAlertLayer")) game.back();
  game.until("imgMf");
  calls("signIn2");
  press("btnDraw");
  dismissReward();
  EXPECT_TRUE(game.shows("imgDrawed"));
  EXPECT_EQ(calls("signIn2").size(), 1);
  EXPECT_EQ(game.server().account().sign.count, before + 2);
  EXPECT_EQ(held(), game.server().account().redDiamond);
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
}

/// Where the player is as a record shows a draw in doubt taken, and which wheel it was drawn on.
struct DrawFoundTaken {
  const char* name;
  const char* rules;
  bool dialogUp;
};

class ADrawFoundTakenTest : public RedDiamondTest, public testing::WithParamInterface<DrawFoundTaken> {};

// The draw is paid with its reply lost, and a record of the server's, whose sign day has moved since, shows it taken:
// what it paid shows once, as its answer would have, in its dialog where that is up and else on the farm. Balances
// that rise later do not show it again.
TEST_P(ADrawFoundTakenTest, ShowsWhatItPaidOnce) {
  drive::Driver& game = arrive([](Account&) {}, GetParam().rules);
  Account before;
  ASSERT_NO_FATAL_FAILURE(drawIntoDoubt("lose-reply", before));
  if (!GetParam().dialogUp) closeDialogs();

  pets().sync().requestPullData();
  watch(10);
  EXPECT_THAT(prizesSeen_, testing::ElementsAre(drawPrizeSince(before)));
  EXPECT_FALSE(pets().doubts().idInDoubt("signIn2"));
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
  closeDialogs();

  game.server().editAccount([](Account& account) { account.redDiamond += 300; });
  pets().diamonds().requestGetDiamond();
  pets().sync().requestPullData();
  watch(3);
  EXPECT_EQ(prizesSeen_.size(), 1u) << "shown again";
  EXPECT_EQ(calls("signIn2").size(), 1u);
  EXPECT_EQ(held(), game.server().account().redDiamond);
}

const DrawFoundTaken kDrawsFoundTaken[] = {
    {"OnTheFarm", "{}", false},
    {"InItsDialog", "{}", true},
    {"OfDiamondsOnTheFarm", kRedDiamondsOff, false},
};

INSTANTIATE_TEST_SUITE_P(Draws, ADrawFoundTakenTest, testing::ValuesIn(kDrawsFoundTaken), kRowName);

// The draw is answered 500 unpaid, and a record whose sign day has not moved shows it not taken: nothing shows, and
// nothing is left in doubt.
TEST_F(SignInTest, ADrawInDoubtThatARecordShowsNotTakenShowsNothing) {
  drive::Driver& game = arrive();
  Account before;
  ASSERT_NO_FATAL_FAILURE(drawIntoDoubt("500", before));
  closeDialogs();

  pets().sync().requestPullData();
  watch(5);
  EXPECT_THAT(prizesSeen_, testing::IsEmpty());
  EXPECT_EQ(game.server().account().redDiamond, before.redDiamond);
  EXPECT_FALSE(pets().doubts().idInDoubt("signIn2"));
}

TEST_F(SignInTest, ADoublingWhoseReplyIsLostAndWhosePopupIsClosedAsksTomorrowsVideo) {
  drive::Driver& game = arrive();
  press("btnDraw");
  game.until("GotItemAlertLayer", 8);
  game.server().fail("signInRetOpenAd2", "lose-reply");
  watchVideo("node_btn_vedio_rwrate/button");
  game.wait(2);
  closeDialogs();

  game.restart(kSecondsPerDay);
  game.until("HomeFrameLayer");
  game.wait(1);
  // Yesterday's doubling goes again by itself, is found paid, and shows its prize on the farm.
  EXPECT_TRUE(game.shows("GotItemAlertLayer"));
  closeDialogs();
  showSignAlertLayer();
  game.until("imgMf");
  press("btnDraw");
  game.until("GotItemAlertLayer", 8);
  calls("signInRetOpenAd2");
  press("node_btn_vedio_rwrate/button");
  EXPECT_TRUE(game.shows("ADTestAlertLayer")) << "tomorrow's doubling went without its video";
  EXPECT_TRUE(calls("signInRetOpenAd2").empty());
}

TEST_F(SignInTest, ARowCollectedDuringTheDrawDoesNotUnlockTheDialog) {
  drive::Driver& game = arrive([](Account& account) { account.sign.count = 5; });
  EXPECT_TRUE(game.shows("node_c3/labInfo"));
  EXPECT_NEAR(game.node<ProgressBar>("barProgress").percent(), 100.0 * 5 / 7, 0.01);
  game.server().fail("signIn2", "delay=8");
  press("btnDraw");
  abandonVideo("node_c2/btnGet");
  watchVideo("node_c1/btnGet");
  EXPECT_TRUE(game.shows("node_c1/imgYlq"));
  EXPECT_GE(held(), 100000);

  game.back();
  press("SignNewAlertLayer/btnClose");
  press("btnDraw");
  EXPECT_TRUE(game.shows("imgDrawing"));
  dismissReward();
  EXPECT_EQ(calls("signIn2").size(), 1);
  press("SignNewAlertLayer/btnClose");
  EXPECT_FALSE(game.shows("SignNewAlertLayer"));
}

TEST_F(SignInTest, TheHandShowsOnlyOnceAndTheActivitysEndShortensThePanel) {
  Json farm = fixture("mid.json");
  farm.set("guideProgress", Json::Object{{"31", true}, {"33", true}});
  farm.set("isAllGuideFinish", false);
  drive::Driver& game = arrive([](Account& account) { account.sign.count = 4; }, "{}", farm);
  EXPECT_TRUE(game.shows("nodeHand"));
  game.back();

  gMgr->getSignManager().activity().setSignActEndTime(ZyTime::GetCurrentTime() + 2);
  showSignAlertLayer();
  EXPECT_FALSE(game.shows("nodeHand"));
  game.gone("SignNewAlertLayer/pnlBottom", 3);
  EXPECT_EQ(game.text("labSignInfo"), "当前已累计签到4天");
  EXPECT_EQ(game.node("SignNewAlertLayer/pnlMain").contentSize().height, 680);
}

// The start's record fails and its balances are lost twice: the dialog shows the count alone, not an empty panel, and
// the farm no activity. The record is asked again by itself until it comes, and then both show what it tells.
TEST_F(SignInTest, AStartWhoseRecordFailedShowsItOnceItComes) {
  const auto prepare = [](devserver::StandIn& server) {
    server.setOnlineRules("{}");
    server.editAccount([](Account& account) { account.sign.count = 2; });
    server.failUntilLifted("pullData", "500");
    server.fail("getDiamond", "500");
    server.fail("getDiamond", "500");
  };
  drive::Driver& game = start({.farm = fixture("mid.json"), .prepareServer = prepare});
  game.until("SignNewAlertLayer");
  game.wait(3);
  EXPECT_FALSE(game.shows("SignNewAlertLayer/pnlBottom"));
  EXPECT_EQ(game.node("SignNewAlertLayer/pnlMain").contentSize().height, 680);
  for (const char* entry : {"nodeRdBox", "nodeRdDraw"}) EXPECT_FALSE(game.shows(entry)) << entry;
  EXPECT_GE(calls("pullData").size(), 2u) << "not asked again";

  game.server().lift("pullData");
  game.until("node_c1/labTotal", 70);
  EXPECT_TRUE(game.shows("SignNewAlertLayer/pnlBottom"));
  EXPECT_GT(game.node("SignNewAlertLayer/pnlMain").contentSize().height, 680);
  EXPECT_EQ(game.text("node_c1/labTotal"), "2");
  EXPECT_TRUE(game.shows("node_c1/btnGet"));
  EXPECT_NEAR(game.node<ProgressBar>("barProgress").percent(), 100.0 * 2 / 7, 0.01);
  EXPECT_EQ(held(), game.server().account().redDiamond);
  EXPECT_EQ(pets().wallet().getDiamond(), game.server().account().diamond);

  closeDialogs();
  game.wait(1);
  for (const char* entry : {"nodeRdBox", "nodeRdDraw"}) EXPECT_TRUE(game.shows(entry)) << entry;
  calls("pullData");
  game.wait(130);
  EXPECT_TRUE(calls("pullData").empty()) << "asked again after it came";
}

TEST_F(SignInTest, WithRedDiamondsOffTheWheelPaysDiamondsAndTheFarmOffersNone) {
  drive::Driver& game = arrive([](Account&) {}, kRedDiamondsOff);
  EXPECT_EQ(game.node<Sprite>("node1/imgIcon").source(), "#public_diamond_mid.png");
  EXPECT_FALSE(game.shows("SignNewAlertLayer/pnlBottom"));
  const int64_t before = pets().wallet().getDiamond();
  press("btnDraw");
  dismissReward();
  EXPECT_EQ(game.text(slotPointedAt(10) + "/lab_count"), std::to_string(pets().wallet().getDiamond() - before));
  EXPECT_EQ(held(), 0);

  game.back();
  game.wait(2);
  for (const char* entry : {"btnHongzuan", "btnWumk", "nodeRdBox", "nodeRdDraw"})
    EXPECT_FALSE(game.shows(entry)) << entry;
}

TEST_F(SignInTest, WithRedDiamondsOffANewPlayerGoesStraightToTheTutorial) {
  drive::Driver& game =
      start({.prepareServer = [](devserver::StandIn& server) { server.setOnlineRules(kRedDiamondsOff); }});
  game.until("MainGuideNode");
  EXPECT_FALSE(alertRoot().isExistsAlert());
}

}  // namespace
}  // namespace lumora
