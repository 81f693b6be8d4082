// The shipped tables: they load, they fit each other, and the economy keeps its balance.
#include <set>

#include "app/configs/Tables.h"
#include "app/configs/rows/BattleRows.h"
#include "app/configs/rows/EggRows.h"
#include "app/configs/rows/FacilityRows.h"
#include "app/configs/rows/GoldRows.h"
#include "app/configs/rows/GuideRows.h"
#include "app/configs/rows/MessageRows.h"
#include "app/configs/rows/PetRows.h"
#include "app/configs/rows/QuizRows.h"
#include "app/configs/rows/SignRows.h"
#include "base/Install.h"
#include "base/Text.h"
#include "support/RuntimeTest.h"

namespace lumora {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::HasSubstr;
using testing::Lt;

/// Amounts can be printed up to 1e76; rewards and price rises multiply those of the tables.
constexpr double kMostGold = 1e60;
constexpr double kPathLength = 1281.87;

// GoogleTest builds the fixture anew for each test, so each has its own tables and no test depends
// on another.
class ShippedTablesTest : public RuntimeTest {
 protected:
  // Compares each row with the next, from the given key up to the last, so the keys in between
  // must have no gaps. As the values rise strictly, checking the last one against kMostGold bounds
  // all the compared rows.
  template <class Row>
  static void expectRising(const Table<Row>& table, double Row::*column, int from) {
    for (int key = from; key < table.back().key(); ++key) {
      EXPECT_GT(table.at(key + 1).*column, table.at(key).*column) << table.name() << " after " << key;
    }
    EXPECT_LT(table.back().*column, kMostGold) << table.name();
  }

  /// Gold a second of one hunter of each of the twelve highest levels, none of whom queues.
  double teamProduction(int top) const {
    double sum = 0;
    // A top of 15 takes levels 15 down to 4; a top of 6 stops at level 1 and adds up only six
    // pets.
    for (int level = top; level > std::max(0, top - 12); --level) {
      const PetRow& pet = tables.pets().at(level);
      // Every pet eats at the feeder of the top level, whatever its own level.
      const double eating = pet.food / tables.feeder().at(top).speed;
      // One trip is the walk, the two pauses turned from milliseconds into seconds, and the meal.
      // With a walk of 10 s, pauses of 500 each and a meal of 1 s it lasts 12 s, so a bring of 24
      // adds 2 gold a second.
      sum += pet.bring / (kPathLength / pet.wspeed + (pet.dTime + pet.uTime) / 1000 + eating);
    }
    return sum;
  }

  GameTables tables;
};

TEST_F(ShippedTablesTest, AllLoad) {
  EXPECT_NO_THROW(tables.loadAll());
  // Also those that no code loads must stay well-formed.
  for (const auto& file : std::filesystem::directory_iterator(sourceDirectory() / "res/tables")) {
    EXPECT_NO_THROW(run.files.readJson(file.path().string()));
  }
}

// The last argument is the first key compared, so plunder rewards below 7 and trial rewards below
// 9 are not required to rise.
TEST_F(ShippedTablesTest, GoldRisesWithEveryLevelAndStaysPrintable) {
  expectRising(tables.pets(), &PetRow::bring, 1);
  expectRising(tables.eggs(), &EggRow::gprice, 1);
  expectRising(tables.hatchery(), &HatcheryRow::price, 1);
  expectRising(tables.feeder(), &FeederRow::price, 1);
  expectRising(tables.stockman(), &StockmanRow::price, 1);
  expectRising(tables.stockman(), &StockmanRow::amount, 0);
  expectRising(tables.plunderRewards(), &PlunderRewardRow::winReward, 7);
  expectRising(tables.trialRewards(), &TrialRewardRow::bReward, 9);
  expectRising(tables.goldExchange(), &GoldRow::coin, 1);
  expectRising(tables.goldRelieve(), &GoldRow::coin, 1);
  expectRising(tables.quizRewards(), &QuizRewardRow::coin, 1);
  expectRising(tables.quizRewards(), &QuizRewardRow::coin1, 1);
  expectRising(tables.signDayGold(), &SignGoldRow::coin, 1);

  for (const PlunderRewardRow& row : tables.plunderRewards()) {
    // The tolerance grows with the amount, because a fixed one would be finer than a double can
    // hold at large values. For a winReward of 1e12 the loss must be 3.5e11, give or take 1000.
    EXPECT_NEAR(row.lostReward, 0.35 * row.winReward, row.winReward * 1e-9) << row.level;
    EXPECT_GE(tables.goldRelieve().at(row.level).coin, tables.goldExchange().at(row.level).coin) << row.level;
  }
}

// Otherwise the farm would ask for level-ups that do not help, or never ask.
TEST_F(ShippedTablesTest, FacilitiesOfThePetsLevelKeepUpWithThePets) {
  for (int top = 6; top <= kTopPetLevel; ++top) {
    SCOPED_TRACE(top);
    const StockmanRow& stockman = tables.stockman().at(top);
    // Divides what the team brings by what the stockman handles in a second, and the result must
    // lie between about 0.77 and 1.2. An amount of 500 with a frequency of 5000 handles 100 a
    // second, so a team bringing 90 gives 0.9 and passes.
    EXPECT_THAT(teamProduction(top) / (stockman.amount * 1000 / stockman.frequency), AllOf(Gt(1 / 1.3), Lt(1.2)));
    EXPECT_NEAR(tables.pets().at(top).food / tables.feeder().at(top).speed, 1, 0.05);
    // The loop starts at 6, so the egg's level here is at least 1.
    EXPECT_LE(tables.eggs().at(top - 5).hTime, tables.hatchery().at(top).hTime);
  }
}

TEST_F(ShippedTablesTest, EggsDropBelowTheTopAndTheLastOnSaleHaveACeiling) {
  for (const EggRow& egg : tables.eggs()) {
    SCOPED_TRACE(egg.level);
    // An assertion rather than an expectation, because the next line reads the last entry and must
    // not run on an empty container.
    ASSERT_FALSE(egg.dropweights.empty());
    // An egg of level 10 may drop at most level 9. The lower limit of 2 lets an egg of level 1
    // drop its own level.
    EXPECT_LT(egg.dropweights.rbegin()->first, std::max(2, egg.level));
    EXPECT_LE(egg.rwPercent, 100);
    EXPECT_LE(egg.cprice, egg.gprice) << "buying and recycling must not make gold";
    if (egg.level >= 90 && egg.level <= 95) {
      EXPECT_THAT(egg.gpriceLimit, AllOf(Gt(egg.gprice), Lt(kMostGold)));
    }
  }
}

// A blow of 0 would make a fight endless.
TEST_F(ShippedTablesTest, TheWeakestBlowHurts) {
  constexpr double kLeastShareOfAttack = 0.2, kLosingTrait = 0.5, kWorstLuck = 0.95;
  for (const TrialRow& floor : tables.trialFloors()) {
    const double attack = std::floor(tables.pets().front().attack * floor.dWeight * floor.NPC1[0]);
    // The product is rounded down before the luck is applied. An attack of 19 becomes 1 and then
    // 0.95, which fails; an attack of 20 becomes 2 and then 1.9, which passes.
    EXPECT_GE(std::floor(attack * kLeastShareOfAttack * kLosingTrait) * kWorstLuck, 1) << floor.id;
  }
}

TEST_F(ShippedTablesTest, EveryPetHasItsOwnNameAndAnEntry) {
  std::set<std::string> names;
  // Both loops below share the set of names, so a guide pet may not reuse the name of an ordinary
  // one. Their keys, level and picId, also look into the same table of introductions.
  const auto expectDescribed = [&](const PetSpecies& pet, int key) {
    EXPECT_TRUE(names.insert(pet.name).second) << pet.name;
    EXPECT_NE(tables.introductions().find(key), nullptr) << pet.name;
    EXPECT_LE(pet.action, 3) << pet.name;
  };
  for (const PetRow& pet : tables.pets()) expectDescribed(pet, pet.level);
  for (const GuidePetRow& beast : tables.guidePets()) expectDescribed(beast, beast.picId);
  for (const NewsRow& story : tables.news())
    EXPECT_THAT(story.topic, HasSubstr(tables.pets().at(story.petData.level).name));
}

TEST_F(ShippedTablesTest, TheTextsThatScreensAskForAreThere) {
  for (int id : {11, 12, 14, 15, 16,  21,  22,  23,  24,  31,  32,  33,  45, 90,
                 91, 92, 93, 94, 101, 201, 301, 701, 702, 703, 801, 802, 803}) {
    EXPECT_TRUE(tables.guide().at(id).content) << id;
  }
  for (int beast = 4; beast <= 6; ++beast) {
    // Beast 5 has the hints 501 to 504, and the first index of each must lead back to 5.
    for (int hint = 1; hint <= 4; ++hint) EXPECT_EQ(tables.guide().at(beast * 100 + hint).indexs.front(), beast);
  }
  // Each pair is a hint and its number of variants. For 41 with 3, the numbers 2 and 3 must give
  // texts other than the plain content, and number 4 must fall back to it.
  for (auto [id, variants] : {std::pair{41, 3}, {42, 2}, {43, 2}, {44, 5}, {46, 2}}) {
    const GuideRow& hint = tables.guide().at(id);
    for (int number = 2; number <= variants; ++number) EXPECT_NE(hint.variant(number), hint.content) << id;
    EXPECT_EQ(hint.variant(variants + 1), hint.content) << id;
  }
  for (const char* key : {"#petName1#", "#petName2#", "#boxName#", "#luckWord#"}) {
    EXPECT_THAT(*tables.guide().at(46).content, HasSubstr(key));
  }
  EXPECT_THAT(tables.toasts().at(ToastId::kGotPet).content, HasSubstr("#level#"));
  EXPECT_THAT(tables.toasts().at(ToastId::kReceiveFreeEggs).content, HasSubstr("#count#"));
  // Counts characters and not bytes, since one Chinese character takes three bytes in UTF-8.
  for (const TipsRow& tip : tables.tips()) EXPECT_LE(utf8Characters(tip.tips).size(), 25u) << tip.tips;
}

}  // namespace
}  // namespace lumora
