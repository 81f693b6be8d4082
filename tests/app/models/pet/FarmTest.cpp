/*
 * Checks the economy of the farm: seats and merging, egg prices and drops, staff levels, skills,
 * and what hunters earn while the player is present or away. seat() adds pets to the farm and
 * returns them in order, so the highest level seated so far sets the limits, while loadSave()
 * starts a case from a save of its own. A fresh farm holds 12000 gold, the base of most sums here.
 * Time moves by advance() where scheduled work should run, and by clock.advance() where the test
 * then calls the method that reads the time.
 */
#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/EggRows.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/pet/PetTest.h"
#include "app/models/pet/farm/EggShop.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/farm/Skills.h"
#include "app/models/pet/farm/SkyDrop.h"
#include "app/models/pet/farm/Staff.h"
#include "app/models/pet/reddiamond/SeatBoxes.h"
#include "app/utils/TodayManager.h"
#include "app/utils/ZyTime.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

using FarmTest = PetTest;

TEST_F(FarmTest, SeatsAndHuntersGrowWithTheLevel) {
  // Seats are the level plus 4, held between 8 and 20: level 5 gives 9, and level 17 gives 20
  // instead of 21. Hunters are the level plus 2, up to 12.
  for (const auto [level, seats, hunters] : {std::array{1, 8, 3}, {4, 8, 6}, {5, 9, 7}, {10, 14, 12}, {17, 20, 12}}) {
    EXPECT_EQ(roster().getMaxSeatCount(level), seats);
    EXPECT_EQ(roster().getMaxRunCount(level), hunters);
  }
  const PetList all = seat({1, 1, 1, 1, 1, 1, 1, 1});
  // Level 1 has eight seats and all are taken, so no pet is handed out. Moving the third pet away
  // makes its seat, number 3, the first empty one.
  EXPECT_EQ(roster().getPet(1), nullptr);
  roster().changeSeat(all[2], 12);
  EXPECT_EQ(roster().getEmptySeatId(), 3);
}

TEST_F(FarmTest, AMergeIsRefusedByItsFirstFailingRule) {
  const PetList pet = seat({2, 2, 2, 2, 3, 100, 100});
  roster().setPetWork(pet[2]);
  pet[3]->state = PetState::kHatching;
  // Codes follow the order of the checks: the pet itself, unequal levels, a pet at work, one still
  // hatching, the top level. Pair 2 and 4 breaks the level rule and the work rule and reports the
  // level; pair 2 and 3 is at work and hatching and reports the work.
  for (const auto [dragged, target, code] : {std::array{0, 0, 1}, {2, 4, 2}, {2, 3, 3}, {0, 3, 4}, {5, 6, 5}}) {
    EXPECT_EQ(static_cast<int>(roster().merge(pet[dragged], pet[target]).code), code);
  }
  // A refused merge must leave both records in place.
  EXPECT_EQ(roster().records(), pet);
}

TEST_F(FarmTest, OnlyTheFirstPetOfANewTopLevelIsAnnounced) {
  const PetList pet = seat({7, 7, 7, 7});
  Heard announced(EVENT_GOT_NEW_PET);
  const PetPtr first = roster().merge(pet[0], pet[1]).pet;
  const PetPtr second = roster().merge(pet[3], pet[2]).pet;
  EXPECT_THAT(roster().records(), ElementsAre(first, second));
  EXPECT_EQ(first->level, 8);
  // The merged pet takes the seat of the target, the second argument, and not that of the dragged
  // pet.
  EXPECT_EQ(second->seatId, 3);
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].data, first);
}

TEST_F(FarmTest, ARecordThatHasLeftTheFarmCanBeNeitherSoldNorMerged) {
  const PetList pet = seat({2, 2});
  roster().recycle(pet[0]);
  // The interface may still hold a record that was sold. A second sale must pay nothing: one pays
  // 1000, so the gold is 13000 and not 14000.
  roster().recycle(pet[0]);
  EXPECT_EQ(wallet().getGold(), 13000);
  EXPECT_EQ(roster().merge(pet[0], pet[1]).code, MergeCode::kInvalid);
}

TEST_F(FarmTest, EachPurchaseRaisesThePrice) {
  EggShop& eggs = pets().eggs();
  // Each purchase adds 8 percent and the price is a whole number: 200, 216, then 233 for 233.28.
  // Together they cost 649.
  for (const double price : {200, 216, 233}) {
    EXPECT_EQ(eggs.getGoldPrice(1).price, price);
    eggs.buyPetByGold(1);
  }
  EXPECT_EQ(wallet().getGold(), 12000 - 649);
  EXPECT_EQ(wallet().getConsumedData().eggGold, 649);
  for (const int price : {10, 12, 14}) {
    EXPECT_EQ(eggs.getDiamondPrice(2), price);
    eggs.didPetByDiamond(2);
  }
  // Diamond purchases raise the diamond price alone; the gold price of the same level has not
  // moved.
  EXPECT_EQ(eggs.getGoldPrice(2).price, 1000);
}

TEST_F(FarmTest, TheBestBuyWeighsALevelAsTwoOfTheOneBelow) {
  // Level 3 costs 5000, worth 2500 at level 2; level 2 passes that with its ninth purchase (1000 * 1.12^9 = 2773).
  seat({12});
  // With eight purchases level 2 costs about 2476, still below 2500, so it is advised nine times,
  // for counts 0 to 8.
  for (int purchase = 0; purchase < 9; ++purchase) {
    EXPECT_EQ(pets().eggs().getBestBuyData().level, 2);
    pets().eggs().addEggBought(2, true, false);
  }
  EXPECT_EQ(pets().eggs().getBestBuyData().level, 3);
  EXPECT_EQ(pets().eggs().getBestBuyData().price, 5000);
}

TEST_F(FarmTest, CappedEggsAreRecommendedInTurn) {
  seat({100});
  for (int level = 90; level <= 95; ++level) {
    while (!pets().eggs().getGoldPrice(level).isMax) pets().eggs().addEggBought(level, true, false);
  }
  // Once every price is at its limit no level is the better bargain, so the advice walks down from
  // 95 to 90 and starts over. Loading the farm again after each purchase shows that the place in
  // the turn is saved.
  for (const int level : {95, 94, 93, 92, 91, 90, 95}) {
    const EggOffer offer = pets().eggs().getBestBuyData();
    EXPECT_EQ(offer.level, level);
    EXPECT_EQ(offer.price, gTables->eggs().at(level).gpriceLimit);
    pets().eggs().buyPetByGold(level, true);
    pets().initData(true);
  }
}

TEST_F(FarmTest, EggsFallAfterTheTutorialUntilTheSeatsAreFull) {
  Heard landed(EVENT_LAND_EGG);
  pets().skyDrop().startLandEggHandle();
  advance(11);
  EXPECT_THAT(landed, IsEmpty());

  gMgr->getGuideManager().setAllGuideComplete();
  // Six of the eight seats are taken. At one egg every 10 seconds, 35 seconds would bring three,
  // but the farm is full after two.
  seat({1, 1, 1, 1, 1, 1});
  pets().skyDrop().startLandEggHandle();
  advance(35);
  ASSERT_EQ(landed.size(), 2u);
  EXPECT_EQ(landed[0].data->state, PetState::kLanding);
  EXPECT_EQ(getTodayValue(petkey::kDropEggCount), 2);

  for (const auto [today, delay] : {std::array{199, 10}, {399, 20}, {400, 40}}) {
    setTodayValue(petkey::kDropEggCount, today);
    EXPECT_EQ(pets().skyDrop().getDropPetInfo()->delay, delay);
  }
}

TEST_F(FarmTest, BoxesFallAtHomeUpToTheLimitOfTheLevel) {
  const auto boxesIn300 = [&] {
    int boxes = 0;
    // The try itself uses up the allowance. 300 tries are far more than the limits, so the sum
    // shows the limit and not the odds.
    for (int drop = 0; drop < 300; ++drop) boxes += pets().skyDrop().isTriggerBox();
    return boxes;
  };
  seat({4});
  EXPECT_EQ(boxesIn300(), 0);
  seat({5});
  EXPECT_EQ(boxesIn300(), 10);
  seat({10});
  ui.sceneName = "TowerScene";
  // Tries outside the home scene yield nothing and must not use up the boxes still due at home.
  EXPECT_EQ(boxesIn300(), 0);
  ui.sceneName = "HomeScene";
  EXPECT_EQ(boxesIn300(), 15);
}

TEST_F(FarmTest, ALevelUpTakesExactlyItsPrice) {
  Staff& staff = pets().staff();
  loadSave(R"({"kGold": 999, "hatcherylevel": 100})");
  // The result is either the new level or one of the Staff codes. At 999 gold the price of 1000 is
  // missed by one.
  EXPECT_EQ(staff.setFeederLevelUp(), Staff::kGoldShort);
  EXPECT_EQ(staff.setHatcheryLevelUp(true), Staff::kAtTopLevel);
  wallet().addGold(1);
  // Passing true asks for the outcome without buying: the gold stays at 1000, and the real call
  // after it again reaches level 2.
  EXPECT_EQ(staff.setFeederLevelUp(true), 2);
  EXPECT_EQ(wallet().getGold(), 1000);
  EXPECT_EQ(staff.setFeederLevelUp(), 2);
  EXPECT_EQ(wallet().getGold(), 0);
  EXPECT_EQ(staff.getPrepFeedSpeed(), 2500);
  EXPECT_EQ(staff.getCurFeedSpeed(), 3500);

  loadSave(R"({"stockmanlevel": 15})");
  // The skill halves the price. Exactly half is added to the starting 12000, so a correct charge
  // brings the gold back to 12000.
  const double halfPrice = staff.getStockmanCfg(16)->price / 2;
  wallet().addGold(halfPrice);
  pets().skills().startSkill(SkillId::kStockmanCost);
  EXPECT_EQ(staff.setStockmanLevelUp(), 16);
  EXPECT_EQ(wallet().getGold(), 12000);
  EXPECT_EQ(save().getValueForKey(petkey::kStockmanLevel), 16);
}

TEST_F(FarmTest, TheAdviceOnALevelUpFollowsTheBottleneck) {
  Staff& staff = pets().staff();
  const PetPtr egg = seat({5})[0];  // Eats 11900 / 2500 = 4.76 s.
  EXPECT_TRUE(staff.feederLvupNeedGuide());
  EXPECT_FALSE(staff.feederLvupNeedConform());
  EXPECT_EQ(staff.stockmanLvupNeedConform(), AlertId::kCgyUpConform1);
  const PetPtr hunter = seat({6})[0];  // Eats 9.2 s, and brings over 5000 a second to a stockman who sells 1626.
  EXPECT_EQ(staff.stockmanLvupNeedConform(), AlertId::kCgyUpConform2);
  // Nothing but the hunter going to work changes here. It brings in more than the stockman can
  // sell, so raising him needs no warning any more and is even recommended.
  roster().setPetWork(hunter);
  EXPECT_EQ(staff.stockmanLvupNeedConform(), std::nullopt);
  EXPECT_TRUE(staff.stockmanLvupNeedGuide());

  egg->state = PetState::kHatching;
  // The limit lies between 15 and 16 seconds left: a shorter hatching is not worth a better
  // hatchery.
  egg->hatchEndTime = static_cast<double>(ZyTime::GetCurrentTime() + 15);
  EXPECT_FALSE(staff.hatcheryLvupNeedGuide());
  ++egg->hatchEndTime;
  EXPECT_TRUE(staff.hatcheryLvupNeedGuide());
}

TEST_F(FarmTest, ASkillRunsThenCoolsAlsoWhileTheGameIsClosed) {
  loadSave(R"({"feederlevel": 5, "stockmanlevel": 4})");
  EXPECT_THAT(pets().skills().getCanStartSkills(SkillKind::kBoth), ElementsAre(SkillId::kWalk));
  EXPECT_FALSE(pets().skills().startSkill(SkillId::kCollectTime));
  ASSERT_TRUE(pets().skills().startSkill(SkillId::kWalk));
  // The skill runs for 600 seconds by the clock, 590 of them with the game closed, and then cools
  // for another 600 before it can start again.
  quitAndReturn(590);
  EXPECT_EQ(pets().skills().getSkillBuff(SkillId::kWalk), 2);
  clock.advance(10);
  EXPECT_EQ(pets().skills().getSkillBuff(SkillId::kWalk), 0);
  EXPECT_FALSE(pets().skills().startSkill(SkillId::kWalk));
  clock.advance(600);
  ASSERT_TRUE(pets().skills().startSkill(SkillId::kWalk));
  // Setting the clock back an hour right after a start must not stretch the running time, so the
  // skill counts as cooling.
  clock.advance(-3600);
  EXPECT_EQ(pets().skills().getSkillState(SkillId::kWalk), SkillState::kCooling);
}

TEST_F(FarmTest, ACoolingSkillOfADamagedSaveStillEndsInTheFuture) {
  // The end of use lies absurdly far ahead and no end of cooling is stored. The skill must not run
  // on until then, and its cooling needs an end that is still to come.
  loadSave(R"({"feederlevel": 5, "skilldatas": [{"id": 101, "useEndTime": 9000000000}]})");
  ASSERT_EQ(pets().skills().getSkillState(SkillId{101}), SkillState::kCooling);
  EXPECT_GT(pets().skills().getSkillData(SkillId{101})->coolEndTime, clock.seconds());
}

TEST_F(FarmTest, TheEndOfEverySkillIsAnnouncedOnce) {
  loadSave(R"({"feederlevel": 5})");
  Heard ended(EVENT_SKILL_END);
  pets().skills().startSkills({SkillId::kWalk, SkillId::kBonusStore});
  // Empties the listener first, so that each result holds the announcements of its own step. The
  // status is read after the clock has jumped, as on a late frame.
  const auto endedAfter = [&](double seconds) {
    ended.clear();
    clock.advance(seconds);
    pets().skills().resetSkillStatus();
    return std::vector<SkillEnd>(ended);
  };
  EXPECT_THAT(endedAfter(299), IsEmpty());
  EXPECT_THAT(endedAfter(1), ElementsAre(Field(&SkillEnd::id, SkillId::kBonusStore)));
  // Its cooling is over too.
  EXPECT_THAT(endedAfter(900), ElementsAre(Field(&SkillEnd::id, SkillId::kWalk)));
  EXPECT_THAT(endedAfter(1), IsEmpty());
}

TEST_F(FarmTest, ProductionIsTheLoadOverTheTimeOfATrip) {
  // The path is 1281.87 long. Level 1 walks it in 17.0916 s and level 2 in 16.8667 s.
  const struct {
    std::vector<int> hunters;
    int feeder;
    std::vector<SkillId> skills;
    double perSecond;
  } cases[] = {
      {{}, 1, {}, 0},
      {{1}, 1, {}, 5000 / (17.0916 + 1 + 4 + 4)},
      {{1, 2}, 1, {}, 10200 / (16.8667 + 1.4 + 3.95 + 3.95) + 5000 / (17.0916 + 1 + 4 + 4 + 1.4)},
      // Meals take the least time, and nobody queues.
      {std::vector(11, 1), 8, {}, 11 * 5000 / (17.0916 + 0.1 + 8)},
      {std::vector(12, 1), 8, {}, 1.1 * 12 * 5000 / (17.0916 + 0.1 + 8)},
      {{1},
       1,
       {SkillId::kBonusDig, SkillId::kBonusFeed, SkillId::kBonusLoad, SkillId::kBonusStore},
       12500 / (17.0916 + 0.4 + 1.6 + 1.6)},
      {{1}, 7, {SkillId::kWalk, SkillId::kDig, SkillId::kBonusDig}, 5000 / (17.0916 / 3 + 0.1 + 1 + 4)},
  };
  for (const auto& farm : cases) {
    loadSave(Json(Json::Object{{"feederlevel", farm.feeder}}).dump());
    // An idle level 10 pet raises the limits to 14 seats and 12 hunters; with level 1 pets alone
    // the farm would allow three hunters.
    seat({10});
    for (const PetPtr& pet : seat(farm.hunters)) roster().setPetWork(pet);
    pets().skills().startSkills(farm.skills);
    EXPECT_NEAR(pets().production().getProductSpeed().productSpeed, farm.perSecond, 0.01);
  }
}

TEST_F(FarmTest, TimeAwayPaysTheSlowerOfHuntersAndStockman) {
  // An empty farm has the top level 1, which is paid 26 per cent.
  const struct {
    int stockman, product, collect, seconds;
    double gold, storage;
  } cases[] = {
      {1, 100, 300, 1000, 26'000, 0},
      {1, 300, 100, 1000, 26'000, 52'000},
      {1, 100, 300, 10'000'000, 260'000'000, 0},
      {1, 300, 0, 1000, 0, 0},
      {1, 300, 100, -5, 0, 0},
      {0, 300, 100, 1000, 0, 0},
  };
  for (const auto& away : cases) {
    const Json::Object speeds{{"productSpeed", away.product}, {"collectSpeed", away.collect}};
    loadSave(Json(Json::Object{{"kGold", 0}, {"stockmanlevel", away.stockman}, {"kProductSpeedData", speeds}}).dump());
    // Without the flag the pay is just worked out. If this call paid too, the wallet would hold
    // twice the amount after the next one.
    EXPECT_DOUBLE_EQ(pets().production().calOfflineData(away.seconds).score, away.gold);
    pets().production().calOfflineData(away.seconds, true);
    EXPECT_DOUBLE_EQ(wallet().getGold(), away.gold);
    EXPECT_DOUBLE_EQ(wallet().getStorage(), away.storage);
  }
}

TEST_F(FarmTest, TimeInAnotherSceneNeitherPaysNorCountsAsAway) {
  roster().setPetWork(seat({1})[0]);
  pets().production().startOnlineScoreSchedule();
  advance(25);
  // The time of leaving is refreshed while the game runs, to within 10 seconds. Otherwise these 25
  // seconds would be paid as time away at the next start.
  EXPECT_GE(save().getValueForKey(petkey::kExitHomeTime), ZyTime::GetCurrentTime() - 10);
  EXPECT_EQ(wallet().getGold(), 12000);
}

}  // namespace
}  // namespace lumora
