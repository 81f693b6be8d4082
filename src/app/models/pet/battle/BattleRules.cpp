/*
 * Works out combat power, chooses the fighters and rolls single hits. The line-up is kept on the
 * farm's own records: getCanWarPetDatas() rewrites their `soldier` and `config`, and
 * getWarPetDatas() later reads the marks back. The choice therefore has to be made anew when the
 * mode changes, or marks and buffs of the former mode would remain. A hit goes from elements and
 * stats to a base damage, then through chance, and ends as a line in the fight log.
 */
#include "app/models/pet/battle/BattleRules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/BattleRows.h"
#include "app/configs/rows/PetRows.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/battle/Tower.h"
#include "app/models/pet/farm/Roster.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

/// The share of its attack that a pet deals whatever the defence.
constexpr double kLeastDamage = 0.2;
constexpr double kWinningElement = 2;
constexpr double kLosingElement = 0.5;
constexpr double kCritMultiple = 2;
/// Damage varies between these, in per cent.
constexpr int kLowestSpread = 95;
constexpr int kHighestSpread = 105;

// Chances are in ten-thousandths: the caps below hold critical hits to about half and dodges to
// about three in ten, however high the stats are.
constexpr int kChanceUnit = 10000;
constexpr double kMaxCrit = 5000;
constexpr double kMaxDodge = 3000;

// The comparison is strict and the draw starts at 1, so a chance of 1 or less never succeeds and
// 5000 succeeds on 4999 of the 10000 draws.
bool rollBelow(double chance) { return runtime().random.between(1, kChanceUnit) < chance; }

}  // namespace

double BattleRules::getPetsSword(const PetList& pets) {
  double sword = 0;
  for (const PetPtr& pet : pets) sword += pet->stats().sword();
  return sword;
}

int BattleRules::getPetLevelBySword(double sword) {
  int level = 1;
  for (const PetRow& row : gTables->pets()) {
    // Equal power still reaches the row. If levels 1 to 3 have powers 10, 20 and 40, a sword of 25
    // gives level 2, and one of 5 stays at level 1. Power must rise with level for this to hold.
    if (row.sword() > sword) break;
    level = row.level;
  }
  return level;
}

void BattleRules::markSoldiers(const PetList& pets) {
  // Places count from 1, because 0 means outside the line-up.
  for (int place = 0; place < std::ssize(pets); ++place) pets[place]->soldier = place < kTeamSize ? place + 1 : 0;
}

PetList BattleRules::getCanWarPetDatas(FightMode mode) {
  PetList candidates;
  for (const PetPtr& pet : pets_.roster().records()) {
    // Cleared on every record before the filter, so that no place or tower bonus of an earlier
    // choice survives on one that is not a candidate now.
    pet->soldier = 0;
    pet->config.reset();
    if (pet->isPet()) candidates.push_back(pet);
  }
  sortByLevel(candidates);
  if (mode == FightMode::kTower) {
    // Pets with a trial element move ahead of all others, and both groups keep their order by
    // level. A weaker pet with such an element can thus take a place from a stronger one without.
    std::stable_partition(candidates.begin(), candidates.end(),
                          [](const PetPtr& pet) { return pet->property2 != PetElement::kNone; });
    // The buffs go to all candidates and not just to the first three, so the line-up can change
    // afterwards without applying them again.
    for (const BuffRow& buff : gTables->buffs()) {
      if (buff.type == BuffType::kRaiseStat) addPetFightConfig(candidates, buff.id);
    }
  }
  markSoldiers(candidates);
  return candidates;
}

PetList BattleRules::getWarPetDatas() const {
  PetList team;
  for (const PetPtr& pet : pets_.roster().records()) {
    // Should more than three records carry a mark, those that come first in the roster are taken;
    // the sort by place follows only then.
    if (pet->soldier > 0 && pet->isPet() && team.size() < kTeamSize) team.push_back(pet);
  }
  std::ranges::stable_sort(team, {}, &PetData::soldier);
  return team;
}

GuideTeams BattleRules::getGuidePetDatas() {
  GuideTeams teams;
  for (const GuidePetRow& row : gTables->guidePets()) {
    FightConfig config(row);
    config.level2 = row.level2;
    // The order of the table decides the sides: the first three rows become the rival's team and
    // the rest the player's.
    PetList& team = teams.himWarDatas.size() < kTeamSize ? teams.himWarDatas : teams.meWarDatas;
    team.push_back(std::make_shared<PetData>(PetData{.type = row.type,
                                                     .level = row.level,
                                                     .picId = row.picId,
                                                     .blood = row.blood,
                                                     .property = row.property,
                                                     .config = config,
                                                     .index = row.index}));
  }
  return teams;
}

void BattleRules::addPetFightConfig(const PetList& pets, int buffId) const {
  const auto bonus = pets_.tower().getBuffAddInfo(buffId);
  if (!bonus) return;
  for (const PetPtr& pet : pets) {
    pet->config = pet->stats();
    if (!bonus->buffKey) continue;
    const Stat stat = *bonus->buffKey;
    const double base = gTables->pets().at(pet->level)[stat];
    // A fixed bonus takes precedence over a percentage. The percentage is of the level's row and
    // not of the buffed stat, so buffs do not compound: on a base of 200, 10% and then 20% add 20
    // and 40.
    const double added = bonus->addValue > 0 ? bonus->addValue : base * bonus->addPercent / 100;
    (*pet->config)[stat] += added;
    pet->config->addValue[stat] = added;
  }
}

PetElement BattleRules::fightingElement(FightMode mode, const PetData& pet) {
  return mode == FightMode::kTower && pet.property2 != PetElement::kNone ? pet.property2 : pet.property;
}

Hurt BattleRules::getHurtValue(FightMode mode, const PetData& attacker, const PetData& defender) {
  const PetElement attacking = fightingElement(mode, attacker);
  const PetElement defending = fightingElement(mode, defender);
  // Unlike elements have no neutral case: an attacker that does not beat the defender deals half.
  const double multiple = attacking == defending ? 1 : beats(attacking, defending) ? kWinningElement : kLosingElement;
  const double attack = attacker.stats().attack;
  // The floor applies before the element factor. Attack 100 against defence 90 leaves 10, which is
  // raised to 20; a winning element makes it 40 and a losing one 10.
  return {std::max(kLeastDamage * attack, attack - defender.stats().defense) * multiple, multiple};
}

AttackResult BattleRules::getAttackResult(FightMode mode, const PetData& attacker, const PetData& defender,
                                          FightSide defenderSide) {
  const Hurt hurt = getHurtValue(mode, attacker, defender);
  const bool crit = rollBelow(std::min(kMaxCrit, attacker.stats().crit));
  // Both chances are rolled in any case, but a dodge outranks a critical hit: the result then has
  // no damage and no crit, though it keeps the element factor.
  const bool dodge = rollBelow(std::min(kMaxDodge, defender.stats().dodge));

  const std::string_view striker = defenderSide == FightSide::kPlayer ? "对手" : "我";
  const std::string_view struck = defenderSide == FightSide::kPlayer ? "我" : "对手";
  if (dodge) {
    addFightLogs(fmt::format("{0}攻击{1}，{1}闪避", striker, struck));
    return {{.value = 0, .multiple = hurt.multiple}, true, false};
  }
  const double spread = runtime().random.between(kLowestSpread, kHighestSpread) / 100.0;
  // Rounding down comes before the doubling: a hurt of 33 at 105% is 34.65, so 34, and a critical
  // hit deals 68.
  const double damage = std::floor(spread * hurt.value) * (crit ? kCritMultiple : 1);
  addFightLogs(fmt::format("{0}攻击{1}，{1}受伤-{2:.0f}( 暴击={3} )", striker, struck, damage, crit));
  return {{.value = damage, .multiple = hurt.multiple}, false, crit};
}

}  // namespace lumora
