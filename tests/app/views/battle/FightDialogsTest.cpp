#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/models/advertisement/AdTasks.h"
#include "app/models/advertisement/RewardedVideo.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/MsgManager.h"
#include "app/views/alert/battle/AddPlunderCountAlertLayer.h"
#include "app/views/alert/battle/FightResultAlertLayer.h"
#include "app/views/battle/BattleTest.h"
#include "app/views/fight/DistAlertLayer.h"
#include "app/views/public/TowerSceneParams.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

using testing::ElementsAre;

class FightDialogsTest : public BattleTest {
 protected:
  // The reference is bound by starting the game, so the game is already running when the body
  // enters the tower.
  FightDialogsTest() : game(begin()) { enter(TowerSceneParams{}, "TowerMainLayer"); }

  // Levels stand in for the pets, which works because each pet of the default farm has a different
  // one.
  static std::vector<int> lineUp() {
    std::vector<int> levels;
    for (const PetPtr& pet : pets().battle().getWarPetDatas()) levels.push_back(pet->level);
    return levels;
  }

  // Raids are spent through the model without a fight, so neither rewards nor dialogs get in the
  // way of the test.
  static void spendAllChances() {
    while (pets().plunder().getPlunderCount() > 0) pets().plunder().plunderOfflineUser();
  }

  // The result is made up and no fight has paid for it, so a change in the wallet afterwards comes
  // from the dialog's offers alone.
  void showResult(const FightResult& result) {
    showFightResultAlert(result, nullptr);
    game.wait(0.5);
  }

  drive::Driver& game;
};

TEST_F(FightDialogsTest, TheLineUpIsSwappedEmptiedAndFilledInTheCardsOwnOrder) {
  showDistAlert(raidOn({9}));
  game.wait(0.5);
  // Outside the editing that btnDist starts, a press on a filled slot takes no pet out: all three
  // are still there after the drag, with 12 and 10 exchanged.
  press("slot1");
  game.drag("slot1", "slot3");
  EXPECT_THAT(lineUp(), ElementsAre(10, 11, 12));

  press("btnDist");
  press("pet4");
  EXPECT_TRUE(game.shows("text=上阵的宠物数量已满"));
  // A pet leaves the line-up by a press on its slot or on its card in the list, so these three
  // presses empty it.
  for (const char* target : {"slot1", "pet2", "slot3"}) press(target);
  EXPECT_EQ(game.text("labMySword"), "0");
  press("btnOk");
  EXPECT_FALSE(game.node<Button>("btnFight").isEnabled());

  press("btnDist");
  // The card of level 8 is pressed before that of level 9, yet the line-up reads 9, 8: it follows
  // the order of the cards, not of the presses.
  press("pet5");
  press("pet4");
  EXPECT_THAT(lineUp(), ElementsAre(9, 8));
  press("btnAuto");
  EXPECT_THAT(lineUp(), ElementsAre(12, 11, 10));
  // The list now begins with level 12 while the node slot3 shows that pet, so the number in a
  // slot's name is not an index into the list.
  EXPECT_EQ(game.node<PetCardNode>("slot3").getPetData()->level, 12);
}

TEST_F(FightDialogsTest, DiamondsTripleBothRewardsOfAFloor) {
  const double gold = pets().wallet().getGold();
  showResult({true, {1000.5, 100}, FightMode::kTower, 15});
  EXPECT_TRUE(game.shows("node_btn_gkend"));
  press("node_btn_diamond/button");
  EXPECT_TRUE(game.shows("node_btn_yfb"));
  // Tripling adds twice the reward, as the reward itself is not paid here: 2 × 1000.5 = 2001 gold
  // and 2 × 100 = 200 trial, for 10 diamonds.
  EXPECT_EQ(pets().wallet().getGold(), gold + 2001);
  EXPECT_EQ(pets().wallet().getTrial(), 200);
  EXPECT_EQ(pets().wallet().getDiamond(), 90);
}

TEST_F(FightDialogsTest, ARefusedDiamondOfferStaysAndAFailedOneDoesNot) {
  showResult({true, {1000}, FightMode::kPlunder});
  // One diamond short of the price of 10, so the offer is refused and remains for another try.
  pets().wallet().setTotalDiamond(9);
  press("node_btn_diamond/button");
  EXPECT_TRUE(game.shows("node_btn_diamond"));
  while (alertRoot().getAlertArr().size() > 1) game.back();

  pets().wallet().setTotalDiamond(100);
  // This time the balance suffices and the request fails: the offer disappears, nothing is
  // multiplied and the 100 diamonds stay.
  game.server().fail("chgDiamond", "500");
  game.wait(1);
  press("node_btn_diamond/button");
  game.wait(5);
  EXPECT_FALSE(game.shows("nodeMore/button"));
  EXPECT_FALSE(game.shows("node_btn_yfb"));
  EXPECT_EQ(pets().wallet().getDiamond(), 100);
}

// The balances settle a multiplication whose reply was lost; the dialog then does all that the reply would have done.
TEST_F(FightDialogsTest, AMultiplicationSettledWithoutItsReplyIsShownCountedAndLeadsOn) {
  const struct {
    FightResult result;
    AdPosition position;
    TaskId task;
  } cases[] = {
      {{true, {1000, 100}, FightMode::kTower, 3}, kAdPosTower, TaskId::kTowerWinDoubleRw},
      {{true, {1000}, FightMode::kPlunder}, kAdPosPlunder, TaskId::kPlunderWinDoubleRw},
  };
  // Without chances left, the raid's dialog has to lead on to the video that refills them, which
  // the last check of the loop looks for.
  spendAllChances();
  for (const auto& [result, position, task] : cases) {
    SCOPED_TRACE(static_cast<int>(position));
    AdManager& ads = gMgr->getAdManager();
    const auto progress = [&] {
      for (const TaskData& data : ads.tasks().getTaskDatas()) {
        if (data.id == task) return data.progress;
      }
      // A missing task cannot pass unnoticed: it would give -1 before and after, and the check
      // wants a step of one.
      return -1;
    };
    // Both cases run in one game, so counts and balances are read anew before each and compared as
    // differences.
    const int counted = ads.positions().getAwardedCountById(position);
    const int stepped = progress();
    const double gold = pets().wallet().getGold();
    const double trial = pets().wallet().getTrial();
    const int64_t diamonds = pets().wallet().getDiamond();
    showResult(result);
    game.server().fail("chgDiamond", "lose-reply");
    press("node_btn_diamond/button");
    game.wait(10);
    EXPECT_FALSE(pets().diamonds().isUnsettled());
    EXPECT_EQ(pets().wallet().getDiamond(), diamonds - 10);
    // The tower triples and so adds 2 × 1000 gold and 2 × 100 trial; a raid doubles and adds 1 ×
    // 1000 gold and no trial.
    EXPECT_EQ(pets().wallet().getGold() - gold, (position == kAdPosTower ? 2 : 1) * 1000);
    EXPECT_EQ(pets().wallet().getTrial() - trial, position == kAdPosTower ? 200 : 0);
    EXPECT_TRUE(game.shows("node_btn_yfb"));
    const std::string rate = position == kAdPosTower ? "x3" : "x2";
    EXPECT_EQ(game.text("nodeGold/labRate"), rate);
    if (position == kAdPosTower) {
      EXPECT_EQ(game.text("nodeTrial/labRate"), rate);
    }
    EXPECT_EQ(ads.positions().getAwardedCountById(position), counted + 1);
    EXPECT_EQ(progress(), stepped + 1);
    EXPECT_EQ(game.shows("node_btn_vedio_addcount"), position == kAdPosPlunder);
    while (alertRoot().isExistsAlert()) game.back();
    game.wait(0.5);
  }
}

TEST_F(FightDialogsTest, AMultiplicationSettledAtTheNextStartIsCountedThere) {
  const int counted = gMgr->getAdManager().positions().getAwardedCountById(kAdPosTower);
  const double gold = pets().wallet().getGold();
  showResult({true, {1000, 100}, FightMode::kTower, 3});
  game.server().fail("chgDiamond", "lose-reply");
  // With the balance query refused as well, the multiplication cannot be settled before the
  // restart and has to survive it.
  game.server().fail("getDiamond", "refuse");
  press("node_btn_diamond/button");
  game.restart();
  game.until("HomeScene");
  game.wait(5);
  EXPECT_FALSE(pets().diamonds().isUnsettled());
  EXPECT_EQ(pets().wallet().getGold() - gold, 2000);
  // The managers are fetched again after the restart; only plain numbers are carried across it.
  EXPECT_EQ(gMgr->getAdManager().positions().getAwardedCountById(kAdPosTower), counted + 1);
}

TEST_F(FightDialogsTest, AVideoMayEndAfterItsButtonHasGone) {
  showResult({true, {1000}, FightMode::kPlunder});
  // The place is noted while the button is there, because the tap below goes to a point on the
  // screen and not to a named node.
  const Vec2 diamond = game.node("node_btn_diamond/button").worldPosition();
  press("node_btn_vedio_rwrate/button");
  game.until("ADTestAlertLayer");
  // Hiding the video's dialog lets the tap reach the diamond button beneath while the video is
  // still pending.
  game.node("ADTestAlertLayer").setVisible(false);
  game.tap(diamond);
  game.wait(1);
  ASSERT_TRUE(game.shows("node_btn_yfb"));
  // The late message reports a video that was not watched to its end; it must leave the dialog,
  // already multiplied by diamonds, as it is.
  sendMsg(EVENT_MGR_AD_CLOSED, {.positionId = kAdPosPlunder, .adPlayEnd = false});
  EXPECT_TRUE(game.shows("node_btn_yfb"));
}

TEST_F(FightDialogsTest, TheLastRaidIsMultipliedAndThenRefilled) {
  spendAllChances();
  const double gold = pets().wallet().getGold();
  showResult({true, {1000}, FightMode::kPlunder});
  EXPECT_TRUE(game.shows("node_btn_countover"));
  press("node_btn_vedio_rwrate/button");
  watchVideo();
  // The video's factor varies: the added gold is 1000 for a doubled reward or 4000 for a fivefold
  // one.
  EXPECT_THAT(pets().wallet().getGold() - gold, testing::AnyOf(1000, 4000));
  while (alertRoot().getAlertArr().size() > 1) game.back();
  game.frame();

  press("node_btn_vedio_addcount/button");
  watchVideo();
  EXPECT_EQ(pets().plunder().getPlunderCount(), 3);
  EXPECT_TRUE(game.shows("node_btn_research"));
}

TEST_F(FightDialogsTest, ChancesComeBackByVideoTwiceADayAndByWaiting) {
  for (int video = 0; video < 2; ++video) {
    // The chances have to be used up each time, since the dialog does not open while some are
    // left, as the end of this test shows.
    spendAllChances();
    showAddPlunderCountAlert();
    EXPECT_EQ(game.text("labTime"), "60:00");
    press("btnVedio");
    watchVideo();
    EXPECT_EQ(pets().plunder().getPlunderCount(), 3);
    EXPECT_FALSE(game.shows("AddPlunderCountAlertLayer"));
  }
  spendAllChances();
  showAddPlunderCountAlert();
  EXPECT_EQ(game.text("labRemain"), "今日剩余：0次");
  EXPECT_FALSE(game.node<Button>("btnVedio").isEnabled());
  // An hour of waiting is worth one chance, and the open dialog then closes by itself.
  game.clock().advance(3600);
  game.gone("AddPlunderCountAlertLayer", 2);
  EXPECT_EQ(pets().plunder().getPlunderCount(), 1);

  game.clock().advance(3600);
  // The second hour brings the count to 2, so the request to show the dialog opens nothing.
  showAddPlunderCountAlert();
  EXPECT_FALSE(alertRoot().isExistsAlert());
  EXPECT_EQ(pets().plunder().getPlunderCount(), 2);
}

}  // namespace
}  // namespace lumora
