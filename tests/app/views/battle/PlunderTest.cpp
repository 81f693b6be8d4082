/*
 * Plays the plunder scene through its widgets: a search finds a rival, the fight button opens a
 * line-up dialog, and the same button there starts the battle. The fixture's constructor begins
 * the game, and search() has to run before a rival's buttons are tapped. A failing server reply is
 * set by the name of its call, ahead of the search that makes the call.
 */
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/views/battle/BattleTest.h"
#include "app/views/public/PlunderSceneParams.h"
#include "engine/input/Input.h"

namespace lumora {
namespace {

class PlunderTest : public BattleTest {
 protected:
  PlunderTest() : game(begin()) {}

  void search(const PlunderSceneParams& params = {}) {
    enter(params, "PlunderSearchingLayer");
    game.gone("PlunderSearchingLayer");
  }

  void raidAndGiveUp() {
    press("btnFight");
    press("DistAlertLayer/btnFight");
    game.until("FightMainLayer");
    press("btnGiveUp");
  }

  drive::Driver& game;
};

TEST_F(PlunderTest, ARaidLeadsToTheNextSearchUntilTheChancesRunOut) {
  while (pets().plunder().getPlunderCount() > 2) pets().plunder().plunderOfflineUser();
  search();
  // The label reads 2/10 after this search and 1/10 after the raid, so the raid takes a chance and
  // the search does not.
  EXPECT_EQ(game.text("labSearch"), "2/10");
  press("nodeSolder1");
  EXPECT_TRUE(game.shows("PetInfoLayer"));
  game.back();
  game.wait(30);

  raidAndGiveUp();
  press("node_btn_research/button");
  game.until("PlunderSearchingLayer");
  game.gone("PlunderSearchingLayer");
  EXPECT_EQ(calls("matchPlunderData").size(), 2u);
  EXPECT_EQ(game.text("labSearch"), "1/10");
  // Takes the last chance, 1 to 0, without a battle, so the fight button below must open no
  // dialog.
  pets().plunder().plunderOfflineUser();
  press("btnFight");
  EXPECT_FALSE(alertRoot().isExistsAlert());

  // With no chance left, searching again offers a video first. It adds three, 0 to 3.
  press("btnReSearch");
  press("AddPlunderCountAlertLayer/btnVedio");
  watchVideo();
  EXPECT_EQ(game.text("labSearch"), "3/10");
  press("btnReturn");
  game.until("HomeScene");
}

TEST_F(PlunderTest, TheSecondTapOfADoubleTapDoesNotStartTheFightFromTheLineUp) {
  search();
  const int chances = pets().plunder().getPlunderCount();
  game.doubleTap("btnFight");
  game.wait(1);
  EXPECT_TRUE(game.shows("DistAlertLayer"));
  EXPECT_FALSE(game.shows("FightMainLayer"));
  EXPECT_EQ(pets().plunder().getPlunderCount(), chances);

  // A single tap on the dialog's button goes through, so the second tap above was only held back
  // for a moment.
  game.tap("DistAlertLayer/btnFight");
  game.until("FightMainLayer");
}

TEST_F(PlunderTest, ADefendersCardHoldsTheSecondTapOfADoubleTapBackFromTheRivalsFarm) {
  search();
  game.doubleTap("nodeSolder1");
  game.wait(0.5);
  game.back();
  game.wait(0.5);
  EXPECT_FALSE(game.shows("PetInfoLayer")) << "one card, which one back key closes";

  // The line-up's button, pressed a moment after a card has come up, opens nothing beneath it.
  const Vec2 fight = game.node("btnFight").worldBox().center();
  game.tap(game.node("nodeSolder2").worldBox().center());
  game.wait(0.1);
  Input& input = game.engine().input();
  input.touchBegan(fight);
  game.frame();
  input.touchEnded(fight);
  game.wait(0.5);
  EXPECT_FALSE(game.shows("DistAlertLayer"));
}

TEST_F(PlunderTest, ARevengeAnswersItsReport) {
  constexpr int64_t kReport = 77;
  // The search still ends at a rival under this failure, unlike those in the next test, which lead
  // home.
  game.server().fail("matchPlunderData", "70");
  search({.pid = kRivalId, .mailId = kReport});
  raidAndGiveUp();
  EXPECT_TRUE(pets().plunder().isTodayPlunded(kReport));
}

TEST_F(PlunderTest, AFailedSearchEndsAtHome) {
  for (const char* failure : {"77", "123", "refuse"}) {
    game.server().fail("matchPlunderData", failure);
    enter(PlunderSceneParams{}, "PlunderSearchingLayer");
    // Tapped while the search is still running, this must not send a second request: the count
    // below is 1 in each round.
    game.tap("btnReSearch");
    game.until("HomeScene", 3);
    EXPECT_EQ(calls("matchPlunderData").size(), 1u) << failure;
  }
}

}  // namespace
}  // namespace lumora
