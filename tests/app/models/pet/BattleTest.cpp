#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/PetRows.h"
#include "app/models/pet/PetTest.h"
#include "app/models/pet/battle/BattleRules.h"
#include "app/models/pet/battle/Plunder.h"
#include "app/models/pet/battle/Tower.h"
#include "app/utils/ZyTime.h"

namespace lumora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using BattleTest = PetTest;
using enum PetElement;

PetData fighter(double attack, double defense, PetElement element, PetElement trialElement = kNone) {
  PetData pet{.level = 1, .property = element, .property2 = trialElement, .config = FightConfig()};
  pet.config->attack = attack;
  pet.config->defense = defense;
  return pet;
}

// Equal elements deal attack minus defence, 65 - 12 = 53, but no less than a fifth of the attack:
// against a defence of 100 the blow still deals 13. A winning element doubles 53 to 106 and a
// losing one halves it to 26.5. The second element replaces the first in the tower alone, so the
// same Hammer and Scissors attacker deals 26.5 to Cloth in a revenge and 106 in the tower. The
// last row shows the defender's second element counting as well.
TEST_F(BattleTest, DamageFollowsDefenceAndTheElements) {
  const struct {
    FightMode mode;
    PetData attacker, defender;
    double damage;
  } cases[] = {
      {FightMode::kPlunder, fighter(65, 0, kHammer), fighter(0, 12, kHammer), 53},
      {FightMode::kPlunder, fighter(65, 0, kHammer), fighter(0, 100, kHammer), 13},
      {FightMode::kPlunder, fighter(65, 0, kCloth), fighter(0, 12, kHammer), 106},
      {FightMode::kPlunder, fighter(65, 0, kScissors), fighter(0, 12, kCloth), 106},
      {FightMode::kPlunder, fighter(65, 0, kHammer), fighter(0, 12, kCloth), 26.5},
      {FightMode::kRevenge, fighter(65, 0, kHammer, kScissors), fighter(0, 12, kCloth), 26.5},
      {FightMode::kTower, fighter(65, 0, kHammer, kScissors), fighter(0, 12, kCloth), 106},
      {FightMode::kTower, fighter(65, 0, kHammer), fighter(0, 12, kCloth, kHammer), 53},
  };
  for (const auto& hit : cases) {
    EXPECT_EQ(BattleRules::getHurtValue(hit.mode, hit.attacker, hit.defender).value, hit.damage);
  }
}

TEST_F(BattleTest, CriticalHitsAndDodgesAreCapped) {
  PetData attacker = fighter(100, 0, kHammer);
  PetData defender = fighter(0, 0, kHammer);
  // Far above any useful rate, so the counts below show the caps and not these values.
  attacker.config->crit = defender.config->dodge = 10000;
  int dodges = 0;
  int crits = 0;
  for (int blow = 0; blow < 4000; ++blow) {
    const AttackResult hit =
        pets().battle().getAttackResult(FightMode::kPlunder, attacker, defender, FightSide::kPlayer);
    dodges += hit.dodge;
    crits += hit.crit;
    // A normal blow varies by 5 around 100 and a critical one by 10 around 200. The dodge is
    // tested first because a dodged blow must deal exactly 0, whatever its crit flag says.
    ASSERT_NEAR(hit.value, hit.dodge ? 0 : hit.crit ? 200 : 100, hit.dodge ? 0 : hit.crit ? 10 : 5);
  }
  // 1200 of 4000 is a dodge rate of 30 percent; 1400 critical hits are 35 percent of all blows,
  // which is also half of the 2800 not dodged. For independent blows the standard deviation is
  // about 30, so a slack of 100 is more than three of them.
  EXPECT_NEAR(dodges, 1200, 100);
  EXPECT_NEAR(crits, 1400, 100);
  EXPECT_THAT(pets().battle().getFightLogs(), Contains("对手攻击我，我闪避"));
  EXPECT_THAT(pets().battle().getFightLogs(), Contains("对手攻击我，我受伤-200( 暴击=true )"));
}

TEST_F(BattleTest, CombatPowerMapsBackToALevel) {
  // A level begins at the power of one pet of that level: 1412 is level 2 and 1411 still level 1.
  // Powers beyond either end are held to levels 1 and 100.
  for (const auto& [sword, level] : {std::pair{0.0, 1}, {1411, 1}, {1412, 2}, {1e70, 100}}) {
    EXPECT_EQ(BattleRules::getPetLevelBySword(sword), level);
  }
  EXPECT_EQ(BattleRules::getPetsSword(seat({1, 2})), 1010 + 1412);
}

TEST_F(BattleTest, OnlyTheTowerPrefersAndStrengthensPetsWithBuffs) {
  const PetList pet = seat({1, 4, 3, 2, 5});
  // The strongest pet is not fit to fight in this state, so it appears in neither team.
  pet[4]->state = PetState::kHatched;
  for (const int buff : {7, 10, 10}) pets().tower().buyTrialBuff(buff, BuffPayment::kDiamonds);
  pets().tower().changePetProperty(*pet[0], 7);

  // Picks the team for the mode and brings the stats up to date; getWarPetDatas() then reads the
  // result. The level 1 pet comes first thanks to buff 7, ahead of levels 4 and 3. Its bonus of 52
  // is 80 percent of the base attack 65, with buff 10 bought twice.
  pets().battle().getCanWarPetDatas(FightMode::kTower);
  EXPECT_THAT(pets().battle().getWarPetDatas(), ElementsAre(pet[0], pet[1], pet[2]));
  EXPECT_EQ(pet[0]->stats().attack, 65 + 52);
  EXPECT_EQ(pet[0]->stats().addValue.attack, 52);

  // Picking again for a raid must take the tower's bonus off the same record: the attack returns
  // to 65, and the level 1 pet gives way to the three highest levels.
  pets().battle().getCanWarPetDatas(FightMode::kPlunder);
  EXPECT_THAT(pets().battle().getWarPetDatas(), ElementsAre(pet[1], pet[2], pet[3]));
  EXPECT_EQ(pet[0]->stats().attack, 65);
}

TEST_F(BattleTest, FloorsFollowTheTopPet) {
  seat({10});
  const auto& floors = pets().tower().getTowerNpcDatas();
  EXPECT_EQ(floors[14].gReward, 25 * 6156000);
  EXPECT_EQ(floors[14].tReward, 2500);
  // Guardians scale with the table row of the player's top pet, here level 10, and the fraction is
  // dropped.
  EXPECT_EQ(floors[0].warDatas[0]->config->attack, std::floor(gTables->pets().at(10).attack * 0.6825));
  EXPECT_EQ(floors[0].player.level, floors[0].warDatas[2]->level);
}

TEST_F(BattleTest, BuffsReplaceAndReleaseEachOther) {
  Tower& tower = pets().tower();
  const PetList pet = seat({1, 1});
  // Enough for buff 1, but what remains does not pay for buff 8.
  wallet().addTrial(5999);
  EXPECT_EQ(tower.buyTrialBuff(99, BuffPayment::kTrialCoins), BuffPurchase::kNoSuchBuff);
  EXPECT_EQ(tower.buyTrialBuff(1, BuffPayment::kTrialCoins), BuffPurchase::kBought);
  EXPECT_EQ(tower.buyTrialBuff(8, BuffPayment::kTrialCoins), BuffPurchase::kCoinsShort);
  // Buffs 1, 3 and 5 share a group that holds one buff at a time, so buying 3 releases 1, and
  // asking about 5 finds 3.
  tower.buyTrialBuff(3, BuffPayment::kDiamonds);
  EXPECT_EQ(tower.getTrialBoughtCount(1), 0);
  EXPECT_EQ(tower.getSameBuffTypeID(5), 3);

  pet[0]->property = kScissors;
  pet[1]->property = kCloth;
  // Buff 3 turns Scissors into Hammer and leaves the Cloth pet without a second element.
  tower.changePetsProperty(pet, 3);
  EXPECT_EQ(pet[0]->property2, kHammer);
  EXPECT_EQ(pet[1]->property2, kNone);

  for (const int buff : {8, 9}) {
    tower.buyTrialBuff(buff, BuffPayment::kDiamonds);
    tower.changePetProperty(*pet[1], buff);
  }
  EXPECT_EQ(tower.getTrialBoughtCount(8), 0);
  EXPECT_EQ(tower.getTrialBoughtCount(9), 1);
  // Buff 9 had pushed buff 8 off the same pet; merging that pet away releases buff 9 in turn.
  roster().merge(pet[0], pet[1]);
  EXPECT_EQ(tower.getTrialBoughtCount(9), 0);
}

TEST_F(BattleTest, EachGenerationDropsTheBuffsAndAWonFloorStopsTheGenerationOnView) {
  Tower& tower = pets().tower();
  const PetPtr pet = seat({10})[0];
  const auto holdBuffs = [&] {
    tower.buyTrialBuff(7, BuffPayment::kDiamonds);
    tower.changePetProperty(*pet, 7);
    tower.buyTrialBuff(1, BuffPayment::kDiamonds);
  };
  const auto expectHeld = [&](bool held) {
    EXPECT_EQ(tower.getTrialBoughtCount(7), held ? 1 : 0);
    EXPECT_EQ(tower.getTrialBoughtCount(1), held ? 1 : 0);
    EXPECT_EQ(pet->property2, held ? kHammer : kNone);
  };

  PetPtr guardian = tower.getTowerNpcDatas()[0].warDatas[0];
  holdBuffs();
  // With no floor won, merely viewing the tower generates it again, which drops the buffs just
  // bought.
  EXPECT_NE(tower.getTowerNpcDatas()[0].warDatas[0], guardian);
  expectHeld(false);

  holdBuffs();
  // From the first won floor on, the views below must return the same guardian and leave the buffs
  // in place, or a run would change under the player.
  tower.saveTowerData(1, 100);
  guardian = tower.getTowerNpcDatas()[0].warDatas[0];
  EXPECT_EQ(tower.getTowerNpcDatas()[0].warDatas[0], guardian);
  EXPECT_EQ(tower.getPassedTowerId(), 1);
  expectHeld(true);

  tower.resetTowerNpcDatas();
  EXPECT_EQ(tower.getPassedTowerId(), 0);
  expectHeld(false);
}

TEST_F(BattleTest, FloorsFoundDamagedAtLoadAreMadeAnewWithoutTheLastRunsItems) {
  const PetId id = seat({10})[0]->id;
  pets().tower().saveTowerData(1, 0);
  pets().tower().buyTrialBuff(7, BuffPayment::kDiamonds);
  pets().tower().changePetProperty(*roster().getPetDataById(id), 7);
  save().saveRecords();
  // Written after the records are saved, so that initData() reads a pet still wearing buff 7
  // beside a floor list that is too short and has an empty guardian.
  save().write("trialdata",
               json(R"({"npcDatas": [{"warDatas": [{}]}], "passedId": 1, "buffDatas": [{"id": 7, "count": 1}]})"));
  pets().initData(true);
  // Guards the last expectation, which would prove nothing if the pet had lost its element during
  // loading.
  ASSERT_EQ(roster().getPetDataById(id)->property2, kHammer);

  EXPECT_EQ(pets().tower().getTowerNpcDatas().size(), Tower::kFloorCount);
  EXPECT_EQ(pets().tower().getPassedTowerId(), 0);
  EXPECT_EQ(pets().tower().getTrialBoughtCount(7), 0);
  EXPECT_EQ(roster().getPetDataById(id)->property2, kNone);
}

TEST_F(BattleTest, PlunderChancesComeBackByTheFullHour) {
  Plunder& plunder = pets().plunder();
  for (int raid = 0; raid < 10; ++raid) plunder.plunderOfflineUser();
  plunder.plunderOfflineUser(42);
  EXPECT_TRUE(plunder.isTodayPlunded(42));
  // Chances are paid per full hour since the last payment, and the odd minutes are then lost. 59
  // minutes pay nothing but keep counting: 59 + 131 = 190 pays 3 and drops 10 minutes. The next 59
  // therefore pay nothing, one more minute completes the hour for the fourth, and 6000 minutes
  // stop at 10.
  for (const auto [minutes, chances] : {std::array{59, 0}, {131, 3}, {59, 3}, {1, 4}, {6000, 10}}) {
    clock.advance(minutes * 60);
    EXPECT_EQ(plunder.addPlunderCount(), chances);
  }
}

TEST_F(BattleTest, AMadeUpRivalStandsInAndIsNotReported) {
  seat({12});
  Heard matched(EVENT_RESPONSE_MATCH_PLUNDER_DATA);
  server.fail("matchPlunderData", "70");
  pets().plunder().requestMatchPlunderData();
  settle();
  // The server's error is hidden from the listener, which gets a rival near the player's own top
  // level instead.
  ASSERT_TRUE(matched.at(0).ok());
  const OfflineUserData& rival = matched[0].data;
  EXPECT_NEAR(rival.player.level, 11, 2);
  ASSERT_EQ(rival.warDatas.size(), 3u);
  EXPECT_EQ(rival.warDatas[0]->level, rival.player.level);

  // Discards the match request, so that the list read at the end can hold nothing but a report of
  // the raid.
  server.takeRequests();
  pets().plunder().requestFinishPlunder(rival.player.pid, 5);
  settle();
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(BattleTest, ARivalsPetsAreMadeFitToFight) {
  Heard matched(EVENT_RESPONSE_MATCH_PLUNDER_DATA);
  answerWith(R"({"player": {"level": 9}, "pets": [{"level": 2, "state": 3}, {"level": 0}, {"level": 250}, 7]})");
  pets().plunder().requestMatchPlunderData();
  settle();
  const PetList& team = matched.at(0).data.warDatas;
  // Level 0 and the bare number 7 are dropped. The other two are sorted strongest first, with 250
  // held to 100, and the level 2 pet becomes a grown one with its blood filled in.
  ASSERT_EQ(team.size(), 2u);
  EXPECT_EQ(team[0]->level, 100);
  EXPECT_GE(team[0]->picId, 901);
  EXPECT_TRUE(team[1]->isPet());
  EXPECT_EQ(team[1]->blood, 145);
  EXPECT_EQ(team[1]->soldier, 2);
}

TEST_F(BattleTest, ARivalsPetWithoutAPictureShowsItsLevelsOwn) {
  Heard matched(EVENT_RESPONSE_MATCH_PLUNDER_DATA);
  answerWith(R"({"player": {"level": 9}, "pets": [{"level": 9, "picId": 99999}, {"level": 8, "picId": 51},
      {"level": 7, "picId": 903}, {"level": 6, "picId": 2}, {"level": 100, "picId": 900}]})");
  pets().plunder().requestMatchPlunderData();
  settle();
  std::vector<int> pictures;
  for (const PetPtr& pet : matched.at(0).data.pets) pictures.push_back(pet->picId);
  // Sorted by level, the pets are 100, 9, 8, 7 and 6. Pictures 900, 99999 and 51 are replaced:
  // level 100 gets one from the beast range, levels 9 and 8 get their own number. 903 and 2 are
  // valid and stay, even though 2 is not the picture of level 6.
  ASSERT_EQ(pictures.size(), 5u);
  EXPECT_THAT(pictures[0], testing::AllOf(testing::Ge(kFirstBeastPicId), testing::Le(kLastBeastPicId)));
  EXPECT_THAT(std::vector(pictures.begin() + 1, pictures.end()), testing::ElementsAre(9, 8, 903, 2));
}

}  // namespace
}  // namespace lumora
