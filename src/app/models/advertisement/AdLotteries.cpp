/*
 * Offers bonuses by chances that grow with each miss, and by a count of eggs bought. The checks
 * for eggs and super evolution ask positions_ first and touch a chance only when the position may
 * show, so a blocked position costs no try. The chances and the buy count lie in the user
 * defaults. Asking therefore changes stored state, and repeating a question is a further try.
 */
#include "app/models/advertisement/AdLotteries.h"

#include <algorithm>

#include "app/configs/rows/PetRows.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/battle/FightMode.h"
#include "app/models/pet/farm/Roster.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/WeightedChoice.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

/// A chance that grows with every try, and starts from nothing after a hit.
struct GrowingChance {
  Key<int> key;
  int step;
  int outOf;

  bool tryOnce() const {
    // The stored value is capped before the step is added, so the chance can pass outOf. After ten
    // misses in a row the five-fold reward stands at 110 of 100 and must hit; at 100, a draw of
    // 100 still misses.
    const int chance = std::min(getValue(key), outOf) + step;
    // "Below", on a draw from 1: a chance of 10 in 100 hits 9 times in 100.
    const bool hit = runtime().random.between(1, outOf) < chance;
    setValue(key, hit ? 0 : chance);
    return hit;
  }
};

constexpr GrowingChance kFreeEggsChance{{"kFreeEggsRate"}, 5, 10000};
constexpr GrowingChance kSuperLvupChance{{"kSuperLvupRate"}, 10, 10000};
constexpr GrowingChance kFiveRateChance{{"kVedioFiveRate"}, 10, 100};

constexpr Key<int> kEggsBuyCount{"kEggsBuyCount"};
constexpr int kBuysForOneEgg = 50;
constexpr int kEggsOfAHit = 4;
constexpr int kFirstLotteryEggLevel = 7;
constexpr int kLastFreeEggLevel = 90;

constexpr int kFirstSuperLevel = 5;
constexpr int kLastYoungLevel = 20;

int drawLevelsGained(int level) {
  const Weights weights = level <= kLastYoungLevel ? Weights{{1, 85}, {2, 15}} : Weights{{1, 70}, {2, 30}};
  return getRandomWithWeightMap(weights).value();
}

}  // namespace

void AdLotteries::addEggsBuyCount() { setValue(kEggsBuyCount, getValue(kEggsBuyCount) + 1); }

int AdLotteries::checkForFreePetEggs(int eggLevel) {
  if (!positions_.checkAdAllowShowByPositionId(kAdPosFreeEggs, AdKind::kVideo)) return 0;
  if (eggLevel > kLastFreeEggLevel) return 0;
  const bool hit = eggLevel >= kFirstLotteryEggLevel && kFreeEggsChance.tryOnce();
  // The buy that brings the count to 50 earns 1 egg even without a hit, also below level 7, where
  // no chance is tried.
  if (!hit && getValue(kEggsBuyCount) < kBuysForOneEgg) return 0;
  setValue(kEggsBuyCount, 0);
  return hit ? kEggsOfAHit : 1;
}

bool AdLotteries::checkForSuperLvup(PetData& pet) {
  if (!positions_.checkAdAllowShowByPositionId(kAdPosSuperLvup, AdKind::kVideo)) return false;
  const PetManager& pets = gMgr->getPetManager();
  // An evolution never reaches the top level.
  const int highest = pets.roster().getTopPetLevel() - 1;
  // tryOnce() comes last because it changes the stored chance; a pet outside the level range must
  // not use up a try.
  if (pet.level < kFirstSuperLevel || pet.level >= highest || !kSuperLvupChance.tryOnce()) return false;

  // With a top pet of level 33, highest is 32, so a pet of level 31 that draws 2 levels stops at
  // 32.
  const int level = std::min(pet.level + drawLevelsGained(pet.level), highest);
  pet.superLevel = level;
  pet.superType = pets.tables().getPetConfig(level)->type;
  pet.superPicId = pets.tables().getPetPicId(level);
  return true;
}

bool AdLotteries::isCanFiveRate(FightMode mode) {
  return (mode == FightMode::kPlunder || mode == FightMode::kRevenge) && kFiveRateChance.tryOnce();
}

}  // namespace lumora
