/*
 * Whole raids are played through gestures, buttons and the passing of time, then judged by the
 * state of the rounds, the wallet, the raid chances and the saved counters. A test starts the
 * game, builds a rival with raidOn and enters the fight; from there it sends pets out by dragging
 * cards, by the automatic mode or by letting the countdown run. Cards are numbered from 1 but pets
 * in the rounds from 0, so card2 is index 1.
 */
#include <numeric>

#include "app/configs/rows/BattleRows.h"
#include "app/models/pet/battle/Plunder.h"
#include "app/utils/OnlineParamManager.h"
#include "app/views/battle/BattleTest.h"
#include "engine/Engine.h"
#include "engine/anim/Skeleton.h"
#include "engine/input/Input.h"

namespace lumora {
namespace {

using enum FightSide;
using FightTest = BattleTest;

TEST_F(FightTest, OnlyAReleaseAboveTheLineChooses) {
  drive::Driver& game = begin();
  fight(raidOn({12, 12, 12}));
  const Vec2 card = game.node("pnlMeWar/card2").worldPosition();
  // A release at a height of exactly 200 is still too low; 201 below is the first that chooses.
  game.drag(card, {card.x, 200});
  EXPECT_FALSE(game.shows("meFighter"));
  EXPECT_TRUE(rounds().isChoiceOpen());

  Input& input = game.engine().input();
  input.touchBegan(card);
  input.touchMoved({500, 600});
  // The touch is well above the line when it is cancelled, so only a real release may choose.
  input.cancelTouch();
  EXPECT_TRUE(rounds().isChoiceOpen());

  game.drag(card, {card.x, 201});
  EXPECT_EQ(rounds().stateOf(kPlayer, 1), FightState::kOut);
  EXPECT_FALSE(game.shows("labNotice"));
  // The choice was closed by the card before, so this drag must leave the third pet waiting.
  game.drag("pnlMeWar/card3", "@500,600");
  EXPECT_EQ(rounds().stateOf(kPlayer, 2), FightState::kReady);
}

TEST_F(FightTest, ACardThatATapHasOpenedKeepsTheNextTouchFromTheCardsBeneath) {
  drive::Driver& game = begin();
  fight(raidOn({12, 12, 12}));
  const Vec2 second = game.node("pnlMeWar/card2").worldPosition();
  const Vec2 third = game.node("pnlMeWar/card3").worldPosition();
  game.tap(second);
  ASSERT_TRUE(game.shows("PetInfoLayer"));
  game.wait(0.1);
  Input& input = game.engine().input();
  // The touch starts on the third card, now covered by the opened one, and ends far above the
  // line; without the cover it would send that pet out. A frame after each event lets the game
  // handle them one at a time.
  input.touchBegan(third);
  game.frame();
  input.touchMoved({third.x, 600});
  game.frame();
  input.touchEnded({third.x, 600});
  game.frame();
  EXPECT_TRUE(rounds().isChoiceOpen()) << "the pet beneath the card is not sent out";
  EXPECT_EQ(rounds().stateOf(kPlayer, 2), FightState::kReady);
}

TEST_F(FightTest, ACardHeldPastTheCountdownIsNeitherChosenNorLeftDim) {
  drive::Driver& game = begin();
  fight(raidOn({12, 12, 12}));
  auto& card = game.node<PetCardNode>("pnlMeWar/card3");
  Input& input = game.engine().input();
  input.touchBegan(card.worldPosition());
  input.touchMoved({500, 600});
  ASSERT_TRUE(card.getDragging());
  // Longer than the countdown, which sends out the first pet although the third card is being
  // held.
  game.wait(10);
  EXPECT_EQ(rounds().stateOf(kPlayer, 0), FightState::kOut);

  game.waitFor(
      "the next choice", [&] { return rounds().isChoiceOpen(); }, kLongestFight);
  // The finger is still down from the previous choice. Its release lies above the line and falls
  // into an open choice, yet it must not count for it.
  input.touchEnded({500, 600});
  EXPECT_FALSE(card.getDragging());
  EXPECT_TRUE(rounds().isChoiceOpen());
}

TEST_F(FightTest, WithoutTheTutorialAHandShowsTheDragInTheFirstTwoFights) {
  drive::Driver& game = begin();
  // Set after the start and before the first fight, so that all three fights run under it.
  gParamsManager->setOnlineParams(*Json::parse(R"({"guideOff": [-1]})"), {}, {});
  for (bool hinted : {true, true, false}) {
    fight(raidOn({1}));
    EXPECT_EQ(game.shows("HandAnim"), hinted);
    // The button to give up is withheld as long as the hand is shown.
    EXPECT_EQ(game.shows("btnGiveUp"), !hinted);
    fightToTheEnd();
    EXPECT_FALSE(game.shows("HandAnim"));
  }
}

TEST_F(FightTest, AWonRaidPaysSpendsAChanceAndIsReported) {
  drive::Driver& game = begin();
  const double gold = pets().wallet().getGold();
  fight(raidOn({2, 1}));
  fightToTheEnd();
  EXPECT_EQ(game.text("labInfo"), "本次挑战胜利，获得了大量金币奖励！");
  const double paid = pets().wallet().getGold() - gold;
  // Against this weak rival the pay is 0.6 of the configured reward, varied by a factor from 0.85
  // to 1.05, hence 0.51 to 0.63 of it. The 1e-9 absorbs rounding in the division.
  EXPECT_THAT(paid / pets().plunder().getPlunderRwCfg(12)->winReward,
              testing::AllOf(testing::Ge(0.6 * 0.85 - 1e-9), testing::Le(0.6 * 1.05 + 1e-9)));
  EXPECT_EQ(pets().plunder().getPlunderCount(), 9);
  EXPECT_EQ(pets().save().getValueForKey(petkey::kFightCount), 1);
  EXPECT_EQ(pets().save().getValueForKey(petkey::kPlunderWinCount), 1);
  game.wait(1);
  EXPECT_EQ(calls("finishPlunder").size(), 1u);
  game.back();
  game.until("HomeScene");
}

TEST_F(FightTest, GivingUpCountsAsALossButLeavingCostsNothing) {
  drive::Driver& game = begin();
  const double gold = pets().wallet().getGold();
  fight(raidOn({20}));
  game.wait(3);
  game.back();
  game.wait(1);
  press("btnReturn");
  game.until("HomeScene");
  EXPECT_EQ(pets().plunder().getPlunderCount(), 10);
  EXPECT_EQ(pets().save().getValueForKey(petkey::kFightCount), 0);

  fight(raidOn({20}));
  press("btnGiveUp");
  EXPECT_EQ(game.text("labInfo"), "本次挑战失败，只获得少量金币奖励");
  // The strong rival raises the factor to 1.4, which gives 1.19 to 1.47. The gold was read before
  // the first fight, so a like payment for leaving would exceed the upper limit.
  EXPECT_THAT((pets().wallet().getGold() - gold) / pets().plunder().getPlunderRwCfg(12)->lostReward,
              testing::AllOf(testing::Ge(1.4 * 0.85 - 1e-9), testing::Le(1.4 * 1.05 + 1e-9)));
  // Time for the abandoned fight to run on, if it did; the chance must still be spent just once.
  game.wait(20);
  EXPECT_EQ(pets().plunder().getPlunderCount(), 9);
}

TEST_F(FightTest, AWinThatFallsDueAsThePlayerLeavesOpensNothingAtHome) {
  drive::Driver& game = begin();
  fight(raidOn({1}));
  game.tap("btnAuto");
  game.waitFor("the rival to fall", [&] { return rounds().stateOf(kRival, 0) == FightState::kDead; });
  // The click comes just before the frame that would end the fight.
  game.wait(1.2 - 2 * Engine::kFrameSeconds);
  game.tap("btnReturn");
  game.until("HomeScene");
  EXPECT_FALSE(game.shows("FightResultAlertLayer"));
  EXPECT_EQ(pets().plunder().getPlunderCount(), 10);
}

TEST_F(FightTest, TheSpeedIsKeptAndAutoIsNot) {
  drive::Driver& game = begin();
  fight(raidOn({12}));
  press("btnSpeed");
  press("btnAuto");
  EXPECT_EQ(rounds().stateOf(kPlayer, 0), FightState::kOut);

  // Entered while the first fight is still going on, so the speed has to outlive a fight that
  // never reached its result.
  fight(raidOn({12}));
  EXPECT_FALSE(game.shows("imgAuto"));
  game.until("himFighter");
  EXPECT_EQ(game.node<Skeleton>("himFighter/Skeleton").timeScale(), 2);
}

TEST_F(FightTest, ABeginnerHasNoShortcutsAndTheLastPetGoesOutByItself) {
  drive::Driver& game = begin({7, 6});
  fight(raidOn({40}));
  for (const char* button : {"btnSpeed", "btnAuto", "btnGiveUp", "btnSkip"}) EXPECT_FALSE(game.shows(button)) << button;
  // Nothing is tapped in this fight: the first pet goes out when its countdown ends, the last
  // without a choice.
  game.until("text=只剩最后一只宠物，自动出战", kLongestFight);
  game.until("FightResultAlertLayer", 20);
}

TEST_F(FightTest, EveryRigFightsToAnEndWithTheDamageOfTheLog) {
  drive::Driver& game = begin({12, 12, 12});
  std::vector<int> pictures(50);
  std::iota(pictures.begin(), pictures.end(), 1);
  // The closing 1 fills the last team: 50 + 7 = 57 pictures make 19 teams of three. The inner loop
  // takes one picture for each rival without a check, so the total must remain a multiple of
  // three.
  pictures.insert(pictures.end(), {901, 902, 903, 904, 905, 906, 1});
  for (size_t first = 0; first < pictures.size(); first += kTeamSize) {
    const FightParams raid = raidOn({9, 9, 9});
    for (size_t next = first; const PetPtr& rival : raid.himWarDatas()) {
      rival->picId = pictures[next++];
      // Fast and feeble: each of them gets to strike.
      rival->config = rival->stats();
      rival->config->speed = 1e6;
      rival->config->attack = 100;
    }
    fight(raid);
    // Once is enough, because the speed is kept from fight to fight.
    if (first == 0) press("btnSpeed");
    fightToTheEnd();

    double logged = 0;
    for (const std::string& line : pets().battle().getFightLogs()) {
      // The damage is what follows the first minus sign, so a line ending in "-120" adds 120;
      // lines without one add nothing.
      if (const size_t minus = line.find('-'); minus != std::string::npos) logged += std::stod(line.substr(minus + 1));
    }
    double lost = 0;
    for (FightSide side : kFightSides) {
      for (const PetPtr& pet : rounds().team(side)) lost += pet->stats().blood - pet->blood;
    }
    // The log covers both sides, so the blood missing from both teams is added up. It has to be
    // read before the next fight, which brings new rounds.
    EXPECT_EQ(lost, logged) << "from picture " << pictures[first];
    // No rival is still waiting, so each of the three pictures has really come out.
    EXPECT_EQ(rounds().readyCount(kRival), 0);
  }
  EXPECT_TRUE(game.shows("FightResultAlertLayer"));
}

TEST_F(FightTest, EveryWayOutIsSafeAtAnyMoment) {
  drive::Driver& game = begin({12, 11, 10}, {.debug = true});
  const std::array ways{"btnReturn", "btnGiveUp", "btnSkip"};
  int counted = 0;
  for (size_t step = 0; step < 21; ++step) {
    fight(raidOn({12, 12, 12}));
    game.tap("btnAuto");
    // The moment of leaving moves by 0.55 seconds a step, from 0 to 11 seconds, while the three
    // buttons take turns. Step 4, for instance, waits 2.2 seconds and gives up.
    game.wait(0.55 * static_cast<double>(step));
    game.away(5);
    game.tap(ways[step % ways.size()]);
    game.wait(3);
    // Returning home is not counted as a fight, giving up and skipping are: after step 4 the count
    // is 3, from steps 1, 2 and 4.
    counted += step % ways.size() != 0;
    ASSERT_EQ(pets().save().getValueForKey(petkey::kFightCount), counted) << "at step " << step;
  }
}

}  // namespace
}  // namespace lumora
