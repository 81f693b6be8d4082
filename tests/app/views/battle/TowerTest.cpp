#include "app/configs/Tables.h"
#include "app/configs/ToastId.h"
#include "app/configs/rows/MessageRows.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/views/battle/BattleTest.h"
#include "app/views/public/TowerSceneParams.h"
#include "app/views/tower/TowerRoad.h"
#include "engine/render/Sprite.h"

namespace lumora {
namespace {

TEST(TowerRoadTest, AnyLevelReachesTheBottomLineAndTheRoadEnds) {
  TowerRoad road({{{530, 200}, {0, 430}, {0, 600}, {0, 720}, {410, 800}}}, 0.25f);
  EXPECT_TRUE(road.isInView(5));
  EXPECT_FALSE(road.isInView(6));
  // The order jumps up and down the road, so each drag has to be worked out from where the last
  // one left it and in both directions.
  for (int level : {13, 2, 15, 1}) {
    road.drag(road.dragToReach(level));
    EXPECT_NEAR(road.scaleOf(level), 1, 1e-4);
    // Odd levels stand at x 530 and even ones at its mirror image on the 720 wide design, 720 -
    // 530 = 190.
    EXPECT_NEAR(distance(road.positionOf(level), {level % 2 ? 530 : 190, 200}), 0, 0.01) << level;
  }
  // 1000 steps of 20 would carry the road 20,000 units, so it has to stop by itself with its last
  // level, and below with its first, near the bottom line at y 200.
  for (int step = 0; step < 1000; ++step) road.drag(-20);
  EXPECT_NEAR(road.positionOf(15).y, 200, 20);
  for (int step = 0; step < 1000; ++step) road.drag(20);
  EXPECT_NEAR(road.positionOf(1).y, 200, 20);
}

class TowerTest : public BattleTest {
 protected:
  TowerTest() : game(begin()) { enter(TowerSceneParams{}, "TowerMainLayer"); }

  static Tower& tower() { return pets().tower(); }

  // Finds the toast by its text. The 4 s afterwards keep it from being taken for the toast of a
  // later refusal with the same text.
  void expectRefusal(std::string_view target, ToastId toast) {
    press(target);
    EXPECT_TRUE(game.shows("text=" + gTables->toasts().at(toast).content)) << target;
    game.wait(4);
  }

  void back() {
    game.back();
    game.wait(0.3);
  }

  drive::Driver& game;
};

TEST_F(TowerTest, AFloorIsWonTheNextIsOfferedAndALaterDayAllowsOneReset) {
  expectRefusal("nodeGk2/btnGk", ToastId::kCurGkNoPassed);
  expectRefusal("btnReset", ToastId::kFirstEnterTower);
  press("nodeGk1/btnGk");
  press("btnFight");
  game.until("FightMainLayer");
  fightToTheEnd();
  EXPECT_EQ(pets().wallet().getTrial(), tower().getTowerNpcDataById(1)->tReward);
  press("node_btn_nxtgk/button");
  game.until("DistAlertLayer");
  EXPECT_EQ(game.text("labGkNo"), "2");
  back();
  expectRefusal("btnReset", ToastId::kFirstEnterTower);

  // On the day of the first visit a reset is refused even after a win, as just checked. A day
  // later it works once, and the second try is refused with a different toast.
  game.clock().advance(24 * 3600);
  press("btnReset");
  game.until("NormalAlertLayer");
  press("btnRight");
  game.wait(1);
  EXPECT_EQ(tower().getPassedTowerId(), 0);
  EXPECT_TRUE(game.shows("nodeGk1/imgCur"));
  expectRefusal("btnReset", ToastId::kTodayReseted);
  back();
  game.until("HomeScene");
}

TEST_F(TowerTest, ALostFloorPaysNothingAndLeadsToTheShop) {
  press("nodeGk1/btnGk");
  press("btnFight");
  game.until("FightMainLayer");
  // Read once the battle has begun, so the comparison below covers just what giving up and its
  // result screen do to the gold.
  const double gold = pets().wallet().getGold();
  press("btnGiveUp");
  press("node_btn_upstrength/button");
  game.until("TrialShopAlertLayer");
  EXPECT_EQ(pets().wallet().getGold(), gold);
  EXPECT_EQ(tower().getPassedTowerId(), 0);
}

TEST_F(TowerTest, ADragMovesTheRoadWithoutTappingALevel) {
  // The drag starts on the button of level 1, so a finger that moves away must not count as a tap
  // there.
  game.drag("nodeGk1/btnGk", "@530,20");
  game.wait(1);
  EXPECT_FALSE(alertRoot().isExistsAlert());
  EXPECT_TRUE(game.shows("nodeGk6/btnGk"));
}

TEST_F(TowerTest, TheVideoBuysBuffsThatStackOrReplaceEachOther) {
  press("btnStore");
  press("buff999");
  watchVideo();
  while (alertRoot().getAlertArr().size() > 1) back();
  // 万 is ten thousand, so the video has paid 10,000 trial coins. They cover buff3 and the first
  // buff10, but not a second buff10.
  EXPECT_EQ(game.text("labTrial"), "1.00 万");
  expectRefusal("buff999", ToastId::kAdCooling);

  press("buff3");
  press("btnTrial");
  expectRefusal("btnTrial", ToastId::kBuyBuffRefuseByBought);
  back();
  // buff1 and buff3 exclude each other: the notice appears because buff3 is already bought, and
  // after the purchase only buff1 is marked as in effect (生效中).
  press("buff1");
  EXPECT_TRUE(game.shows("labNotice"));
  press("btnDiamond");
  back();
  EXPECT_EQ(game.text("buff1/labBuff"), "生效中");
  EXPECT_FALSE(game.shows("buff3/labBuff"));

  game.drag("buff7", "buff1");
  game.wait(2);
  press("buff10");
  press("btnTrial");
  expectRefusal("btnTrial", ToastId::kTrialNotEnough);
  press("btnDiamond");
  // Copies of buff10 add up whichever way they were paid for: one for coins and one for diamonds
  // make 2, +80% together.
  EXPECT_EQ(game.text("TrialBufferAlertLayer/labBuff"), "2个:+80%");
}

TEST_F(TowerTest, AnElementIsForcedOnThePickedPetWhichKeepsItsPlace) {
  pets().wallet().addTrial(5000);
  press("btnStore");
  press("buff7");
  expectRefusal("btnTrial", ToastId::kNeedSelectPet);
  // pet1 is refused because of its element. pet3 is accepted, and it is still the picked one after
  // the purchase, so pressing again is refused for the same reason.
  press("pet1/chkBox");
  expectRefusal("btnTrial", ToastId::kBuyBuffRefuseByProperty);
  press("pet3");
  press("btnDiamond");
  EXPECT_EQ(pets().roster().getPetDataById(3)->property2, PetElement::kHammer);
  EXPECT_EQ(game.node<Sprite>("pet3/imgProperty").source(), "#public_property_12_2.png");
  expectRefusal("btnTrial", ToastId::kBuyBuffRefuseByProperty);
}

TEST_F(TowerTest, WhileDiamondsMayYetPayForABuffItsGroupIsNotBoughtWithCoins) {
  constexpr int kClothToScissors = 1;
  constexpr int kScissorsToCloth = 4;
  // One course of the diamond payment: the trouble set for its request, how many balance queries
  // fail after it, and whether the diamonds are gone in the end.
  struct Road {
    std::string_view fault;
    int balancesRefused;
    bool paid;
  };
  // Each round ends with one buff4 for 5,000 coins, so the three rounds take 15,000 of these
  // 20,000.
  pets().wallet().addTrial(20000);
  const auto coinsTaken = [&] { return 20000 - pets().wallet().getTrial(); };
  press("btnStore");
  // On its way for 12 s, or in doubt until the fourth ask for the balances, 14 s after the first.
  for (const auto& [fault, balancesRefused, paid] :
       {Road{"refuse", 3, false}, Road{"delay=12", 0, true}, Road{"lose-reply", 3, true}}) {
    SCOPED_TRACE(fault);
    const int64_t diamonds = game.server().account().diamond;
    const double coins = coinsTaken();
    // Each round needs a run without buffs, since the bought counts below are compared with 0 and
    // 1.
    tower().resetTowerNpcDatas();
    game.server().fail("chgDiamond", fault);
    // Each call lines up one more failure, so after three of them the fourth query is the first to
    // be answered.
    for (int refusal = 0; refusal < balancesRefused; ++refusal) game.server().fail("getDiamond", "500");
    press("buff1");
    press("btnDiamond");
    expectRefusal("btnTrial", ToastId::kChangeDiamondRequesting);
    back();
    // buff4 is a different buff of the same group. It too must wait, and shows no notice because
    // nothing has been bought yet.
    press("buff4");
    EXPECT_FALSE(game.shows("labNotice"));
    expectRefusal("btnTrial", ToastId::kChangeDiamondRequesting);

    // The two refusals above have already waited 4 s each, so at least 16 s have passed by the end
    // of this wait, more than the 14 s of the slowest case.
    game.wait(8);
    EXPECT_EQ(coinsTaken(), coins) << "nothing of the group went for coins meanwhile";
    EXPECT_EQ(game.server().account().diamond, diamonds - (paid ? 50 : 0));
    EXPECT_EQ(game.text("TowerMainLayer/labDiamond"), std::to_string(game.server().account().diamond));
    EXPECT_EQ(tower().getTrialBoughtCount(kClothToScissors), paid ? 1 : 0);
    EXPECT_EQ(game.shows("labNotice"), paid) << "the open dialog shows what the settled change bought";
    back();
    EXPECT_EQ(game.shows("buff1/labBuff"), paid);
    press("buff4");
    press("btnTrial");
    EXPECT_EQ(coinsTaken(), coins + 5000) << "once settled, coins buy again";
    EXPECT_EQ(tower().getTrialBoughtCount(kScissorsToCloth), 1);
    back();
  }
}

TEST_F(TowerTest, UntilAFloorIsWonEachVisitEndsTheTrialRunAndItsItems) {
  constexpr int kForceHammer = 7;
  constexpr int kClothToScissors = 1;
  pets().wallet().addTrial(20000);
  const PetPtr pet = pets().roster().getPetDataById(3);
  // The round without a win has to come first: saveTowerData records floor 1 as passed, and
  // nothing in the loop takes that back.
  for (const bool won : {false, true}) {
    if (won) tower().saveTowerData(1, 0);
    press("btnStore");
    press("buff7");
    press("pet3");
    press("btnTrial");
    back();
    press("buff1");
    press("btnTrial");
    while (alertRoot().isExistsAlert()) back();
    ASSERT_EQ(pet->property2, PetElement::kHammer);
    // Kept to compare identity, not contents: the same object after the next visit means that the
    // floors were kept, another one that they were made anew.
    const PetPtr guardian = tower().getTowerNpcDataById(1)->warDatas[0];

    back();
    game.until("HomeScene");
    enter(TowerSceneParams{}, "TowerMainLayer");
    EXPECT_EQ(tower().getTowerNpcDataById(1)->warDatas[0] == guardian, won);
    EXPECT_EQ(tower().getTrialBoughtCount(kForceHammer), won ? 1 : 0) << won;
    EXPECT_EQ(tower().getTrialBoughtCount(kClothToScissors), won ? 1 : 0) << won;
    EXPECT_EQ(pet->property2, won ? PetElement::kHammer : PetElement::kNone) << won;
  }
}

TEST_F(TowerTest, AGuardianShowsItsChangeOfElementInItsFirstDuel) {
  constexpr int kScissorsToCloth = 4;
  tower().buyTrialBuff(kScissorsToCloth, BuffPayment::kDiamonds);
  // Only the list is copied, its entries are pointers. The resize leaves the tower's own floor as
  // it is, while the element set below also changes the tower's own guardian.
  TowerFloorData floor = *tower().getTowerNpcDataById(1);
  floor.warDatas.resize(1);
  floor.warDatas[0]->property = PetElement::kScissors;
  fight({.himData = floor, .gkNo = 1});
  const Sprite& element = game.node<Sprite>("pnlHimWar/imgProperty");
  // The battle opens with the element from before the buff. The picture changes only during the
  // duel, and the same sprite is read again after it.
  EXPECT_EQ(element.source(), "#public_property_21_1.png");
  fightToTheEnd();
  EXPECT_EQ(element.source(), "#public_property_22_3.png");
}

class WideTowerTest : public BattleTest, public testing::WithParamInterface<PixelSize> {};

// On a screen wider than the design, the road stands in its middle, and the picture reaches both edges.
TEST_P(WideTowerTest, StandsInTheMiddleOfTheScreenOverAPictureFromEdgeToEdge) {
  drive::Driver& game = begin({12, 11, 10, 9, 8}, {.size = GetParam()});
  enter(TowerSceneParams{}, "TowerMainLayer");
  const float width = game.root().contentSize().width;
  const Node& backdrop = game.node("pnlMain/imgBg");
  EXPECT_NEAR(backdrop.worldBox().center().x, width / 2, 0.01);
  // The design's middle is at x 360, so level 1 keeps its distance of 530 - 360 = 170 to the right
  // of the screen's middle, and the return button 304 to the left.
  EXPECT_NEAR(game.node("nodeGk1").worldPosition().x - width / 2, 530 - 360, 0.01);
  EXPECT_NEAR(game.node("btnReturn").worldPosition().x - width / 2, 56 - 360, 0.01);
  Rect covered = backdrop.worldBox();
  for (const auto& copy : backdrop.children()) {
    EXPECT_LT(copy->worldBox().width, backdrop.worldBox().width / 2) << "the sides repeat an edge, not the pagoda";
    // The width has to be set before x, because right() depends on both. With 100 to 500 covered
    // and a copy from 0 to 100, the width becomes 500 - 0 = 500, and then x becomes 0.
    covered.width = std::max(covered.right(), copy->worldBox().right()) - std::min(covered.x, copy->worldBox().x);
    covered.x = std::min(covered.x, copy->worldBox().x);
  }
  EXPECT_LE(covered.x, 0);
  EXPECT_GE(covered.right(), width);
}

INSTANTIATE_TEST_SUITE_P(Screens, WideTowerTest,
                         testing::Values(PixelSize{1280, 720}, PixelSize{768, 1024}, PixelSize{1080, 1800}));

}  // namespace
}  // namespace lumora
