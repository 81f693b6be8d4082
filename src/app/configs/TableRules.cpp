/*
 * Holds loaded tables to the rules that the type of a field can't express: ranges, unbroken
 * numbering, drawable weights and references into other tables. The functions have the shape of
 * the check that Tables::table and Tables::record run after reading and before storing, so a table
 * that fails is not kept. They look at the rows in file order and name the offending field. Since
 * a table is stored only after its check, two checks that loaded each other's tables would never
 * come to an end.
 */
#include "app/configs/TableRules.h"

#include <algorithm>
#include <cmath>

#include "app/configs/rows/AdRows.h"
#include "app/configs/rows/BattleRows.h"
#include "app/configs/rows/EggRows.h"
#include "app/configs/rows/FacilityRows.h"
#include "app/configs/rows/FarmRows.h"
#include "app/configs/rows/GuideRows.h"
#include "app/configs/rows/QuizRows.h"
#include "app/configs/rows/RedDiamondRows.h"
#include "app/configs/rows/SignRows.h"
#include "base/Bounded.h"

namespace lumora::table_rules {
namespace {

// The path must have exactly this many rows, so adding a point to the file needs a change here
// too.
constexpr int kPathPoints = 43;
constexpr int kTowerFloors = 15;
constexpr int kWheelSlots = 10;
// Bounds the ids and not the number of rows: a cash-out row may also have the one-time id.
constexpr int kCashoutTiers = 6;
constexpr int kHelpPages = 6;
constexpr int kRefineQualities = 4;
constexpr int kMainGuideLine = 1;
constexpr int kFirstFightGuideLine = 4;
constexpr int kLastFightGuideLine = 6;

constexpr std::string_view kPositive = "must be above 0";
constexpr std::string_view kDrawable = "needs a weight above 0, and none below";

// Both ends count as inside.
bool within(int64_t value, int64_t low, int64_t high) { return value >= low && value <= high; }

// An enumeration is read from a table as a bare number and cast, so a Trait can hold a value that
// has no name. The test relies on the traits lying in one run from kScissors to kCloth.
bool isTrait(Trait trait) { return trait >= Trait::kScissors && trait <= Trait::kCloth; }

// The weight argument tells how to get the number out of an element: as it is for a list of ints,
// through a member pointer for a column of rows. {0, 3} is drawable; {0, 0}, {3, -1} and an empty
// range are not.
template <class Range, class Weight = std::identity>
bool isDrawable(const Range& range, Weight weight = {}) {
  return std::ranges::any_of(
             range, [](int w) { return w > 0; }, weight) &&
         std::ranges::none_of(
             range, [](int w) { return w < 0; }, weight);
}

bool isDrawable(const Weights& weights) { return isDrawable(weights, &Weights::value_type::second); }

template <class Row>
void drawableColumn(const Table<Row>& table, int Row::*column, std::string_view field) {
  // The fault lies in the column as a whole, so the error names the field but no row.
  if (!isDrawable(table, column)) TablePlace{table.name()}.inside(field).refuse(kDrawable);
}

template <class Row>
void numberedRows(const Table<Row>& table, int count) {
  countsUp(table, "id");
  // Once the ids are known to count up, the last one alone settles how many rows there are.
  require(table.back().id == count, table, table.back(), "id", "must be " + std::to_string(count) + " in the last row");
}

// The rules that ordinary pets and tutorial pets share. It is a template because the two row types
// merely have fields of the same names.
template <class Row>
void species(const Table<Row>& table, const Row& row) {
  require(isTrait(row.property), table, row, "property", "names no trait");
  require(row.action > 0, table, row, "action", kPositive);
  require(row.attack > 0, table, row, "attack", kPositive);
  require(row.blood > 0, table, row, "blood", kPositive);
}

}  // namespace

void pets(const Table<PetRow>& table, const Tables& tables) {
  everyLevel(table, tables);
  double swordBelow = 0;
  for (const PetRow& row : table) {
    species(table, row);
    // Equal power on neighbouring levels is allowed: 5, 5, 7 passes and 5, 4 does not. The field
    // is empty because sword() is a method and not a column.
    require(row.sword() >= swordBelow, table, row, "", "has less combat power than the level below");
    swordBelow = row.sword();
    require(row.wspeed > 0, table, row, "wspeed", kPositive);
    require(row.dTime > 0, table, row, "dTime", kPositive);
    require(row.uTime > 0, table, row, "uTime", kPositive);
  }
}

void guidePets(const Table<GuidePetRow>& table, const Tables&) {
  // With the check of the last row, this makes the picIds run without a gap from the first beast
  // to the last.
  countsUp(table, "picId", kFirstBeastPicId);
  require(table.back().picId == kLastBeastPicId, table, table.back(), "picId", "must be the last beast's");
  for (const GuidePetRow& row : table) species(table, row);
}

void introductions(const Table<IntroductionRow>& table, const Tables& tables) {
  for (const IntroductionRow& row : table) {
    // The level may belong to either table, so it is refused only when both lookups fail.
    require(tables.pets().find(row.level) || tables.guidePets().find(row.level), table, row, "level", "names no pet");
  }
}

void eggs(const Table<EggRow>& table, const Tables& tables) {
  everyLevel(table, tables);
  for (const EggRow& row : table) {
    require(row.gprice > 0, table, row, "gprice", kPositive);
    require(row.droptime > 0, table, row, "droptime", kPositive);
    // No weights at all is allowed here, but a list that is present must have something to draw.
    require(row.dropweights.empty() || isDrawable(row.dropweights), table, row, "dropweights", kDrawable);
    for (const auto& [level, weight] : row.dropweights) {
      // A row of level 5 may name levels 1 to 5, but not 6.
      require(within(level, 1, row.level), table, row, "dropweights", "must name levels up to the row's own");
    }
  }
}

void hatchery(const Table<HatcheryRow>& table, const Tables& tables) { levels(table, tables); }

void feeder(const Table<FeederRow>& table, const Tables&) {
  // Levels start at 0 here, so the file needs a row for level 0 as well.
  countsUp(table, "level", 0);
  for (const FeederRow& row : table) require(row.speed > 0, table, row, "speed", kPositive);
}

void stockman(const Table<StockmanRow>& table, const Tables&) {
  countsUp(table, "level", 0);
  for (const StockmanRow& row : table) require(row.frequency > 0, table, row, "frequency", kPositive);
}

void skills(const Table<SkillRow>& table, const Tables&) {
  for (const SkillRow& row : table) {
    // kActivateAll is 999 and lies outside the ranges of groupOf, so it has to be let through by
    // name. The ranges are wider than the enumeration: 115 passes as a bonus skill although no
    // enumerator has that number.
    require(row.id == SkillId::kActivateAll || groupOf(row.id) != SkillGroup::kNone, table, row, "id",
            "is in no group");
    require(row.value > -100, table, row, "value", "must be above -100");
  }
}

void points(const Table<PointRow>& table, const Tables&) { numberedRows(table, kPathPoints); }

void areas(const Table<AreaRow>& table, const Tables&) { drawableColumn(table, &AreaRow::weight, "weight"); }

void params(const EconomyParams& params, const Tables&) {
  // A record has no rows and no Table that knows its name, so the place is spelled out by hand.
  const TablePlace place{.table = "ParamsConfig", .field = "lotusHours"};
  int next = 1;
  for (const LotusRange& range : params.lotusHours) {
    // The ranges must join without gap or overlap. With 1 to 10 and then 11 to 30, next goes 1,
    // 11, 31; if the second began at 12, the error would say that there is no range from level 11.
    if (range.level[0] != next) place.refuse("has no range from level " + std::to_string(next));
    if (!isDrawable(range.weights)) place.refuse(kDrawable);
    next = range.level[1] + 1;
  }
  // After the loop, next is one past the last level covered, so it must lie above the top level.
  if (next <= kTopPetLevel) place.refuse("must reach the top level");
}

void buffs(const Table<BuffRow>& table, const Tables&) {
  for (const BuffRow& row : table) {
    const BuffEffect& effect = row.effect;
    // What an effect must hold depends on its type: a conversion needs both traits, a forced trait
    // only the target, a raised stat a percentage or a value. A type that is none of these makes
    // fits false and is refused.
    const bool fits = (row.type == BuffType::kConvertGuardians && isTrait(effect.from) && isTrait(effect.to)) ||
                      (row.type == BuffType::kForceTrait && isTrait(effect.to)) ||
                      (row.type == BuffType::kRaiseStat && (effect.percent || effect.value));
    require(fits, table, row, "effect", "does not fit the row's type");
  }
}

void trialFloors(const Table<TrialRow>& table, const Tables&) {
  numberedRows(table, kTowerFloors);
  // A guardian without strength could neither win nor hurt.
  for (const TrialRow& row : table) {
    require(row.dWeight > 0, table, row, "dWeight", kPositive);
    for (const auto& [field, range] : {std::pair{"NPC1", row.NPC1}, {"NPC2", row.NPC2}, {"NPC3", row.NPC3}}) {
      // Equal ends are allowed: 5 to 5 passes, while 0 to 5 and 6 to 5 are refused.
      require(range[0] > 0 && range[0] <= range[1], table, row, field, "must rise from above 0");
    }
  }
}

void petRedDiamonds(const Table<PetRedDiamondRow>& table, const Tables& tables) {
  everyLevel(table, tables);
  for (const PetRedDiamondRow& row : table) require(isDrawable(row.weights), table, row, "weights", kDrawable);
}

void cashout(const Table<CashoutRow>& table, const Tables&) {
  for (const CashoutRow& row : table) {
    require(within(row.id, 1, kCashoutTiers) || row.id == kOneTimeCashoutId, table, row, "id", "names no tier");
    // Rounded before the comparison, because a decimal amount of yuan may have no exact binary
    // form and its product can land just beside the whole number.
    require(row.rd == wholeOf<int64_t>(std::round(row.rmb * kRedDiamondsPerYuan)), table, row, "rd",
            "must be worth \"rmb\"");
  }
}

void refineBoxes(const Table<RefineBoxRow>& table, const Tables&) {
  numberedRows(table, kRefineQualities);
  drawableColumn(table, &RefineBoxRow::weight, "weight");
}

void dropBoxRates(const Table<DropRateRow>& table, const Tables&) { countsUp(table, "count", 0); }

void dropBoxLimits(const Table<DropBoxRow>& table, const Tables&) {
  // Starting from 0 makes the first rgLv at least 1 for whole levels. The rise is strict: 5, 10,
  // 10 is refused at the third row.
  for (int levelBefore = 0; const DropBoxRow& row : table) {
    require(row.rgLv > levelBefore, table, row, "rgLv", "must rise from row to row");
    levelBefore = row.rgLv;
  }
}

void withdrawTasks(const Table<WithdrawTaskRow>& table, const Tables& tables) {
  // The last step seen in each ladder, which is a tag together with a group. The views point into
  // the table's rows, which outlive this map.
  std::map<std::pair<std::string_view, LadderGroup>, int> steps;
  for (const WithdrawTaskRow& row : table) {
    require(row.group_tag == kDefaultLadderTag || tables.cohorts().find(row.group_tag), table, row, "group_tag",
            "names no cohort");
    // A ladder not seen before starts at 0, so its first row must be 1. Ladders may be mixed in
    // the file: A1, B1, A2 passes, but A1, A3 fails because 2 was due.
    require(row.lv == ++steps[{row.group_tag, row.group}], table, row, "lv", "must count up from 1 in its ladder");
  }
}

void withdrawDayTasks(const Table<WithdrawDayTaskRow>& table, const Tables&) {
  countsUp(table, "id");
  for (const WithdrawDayTaskRow& row : table) {
    require(row.day >= 1, table, row, "day", "must be 1 or more");
    const DayTaskCondition& condition = row.condition;
    const bool friends = row.group == LadderGroup::kFriends;
    // For groups other than friends it is the presence of total that counts, so a total of 0
    // passes.
    require(friends ? condition.child_total && condition.lv_total : condition.total.has_value(), table, row,
            "condition", friends ? "must name child_total and lv_total" : "must name total");
  }
}

void signDraw(const Table<SignDrawRow>& table, const Tables&) {
  numberedRows(table, kWheelSlots);
  // The two weight columns are judged apart: a slot may have 0 in one of them, as long as each
  // column has some slot to draw.
  drawableColumn(table, &SignDrawRow::fWeight, "fWeight");
  drawableColumn(table, &SignDrawRow::cWeight, "cWeight");
}

void ads(const Table<AdRow>& table, const Tables&) {
  for (const AdRow& row : table) {
    // Rows without diamond are free to leave both numbers at 0.
    require(!row.diamond || row.dRate > 0, table, row, "dRate", kPositive);
    require(!row.diamond || row.dValue > 0, table, row, "dValue", kPositive);
  }
}

void tasks(const Table<TaskRow>& table, const Tables&) {
  for (const TaskRow& row : table) require(row.maxProgress > 0, table, row, "maxProgress", kPositive);
}

void onlineRewards(const Table<OnlineRewardRow>& table, const Tables&) {
  for (const OnlineRewardRow& row : table) require(isDrawable(row.rwWeight), table, row, "rwWeight", kDrawable);
}

void quiz(const Table<QuizRow>& table, const Tables&) {
  for (const QuizRow& row : table) {
    // A fourth option needs a third, so that the option numbers have no gap.
    require(row.option3 || !row.option4, table, row, "option3", "is missing");
    const auto isOption = [&](int number) { return within(number, 1, std::ssize(row.options())); };
    // Answers are numbered from 1: with three options, 1 to 3 pass and 0 or 4 do not. Emptiness is
    // tested apart because all_of is true for an empty list.
    require(!row.correct.empty() && std::ranges::all_of(row.correct, isOption), table, row, "correct",
            "names no option");
  }
}

void news(const Table<NewsRow>& table, const Tables& tables) {
  for (const NewsRow& row : table) {
    const PetRow* pet = tables.pets().find(row.petData.level);
    // The level alone is not enough: the type given in the news must be that of the pet on this
    // level.
    require(pet && pet->type == row.petData.type, table, row, "petData", "names no pet");
  }
}

void guide(const Table<GuideRow>& table, const Tables& tables) {
  // Empty until the first row of the main tutorial, which also lets the end of the function tell
  // whether there was one.
  std::optional<int> nextMainStep;
  for (const GuideRow& row : table) {
    if (row.guideLine == kMainGuideLine) {
      // The first main row is compared with itself, so the line may start at any id. After that 5,
      // 6, 7 passes and 5, 7 does not; rows of other lines in between are skipped.
      require(row.id == nextMainStep.value_or(row.id), table, row, "id", "must count up in the main tutorial");
      nextMainStep = row.id + 1;
    }
    // The tutorial fight waits for each dialogue to be dismissed.
    if (within(row.guideLine, kFirstFightGuideLine, kLastFightGuideLine)) {
      require(row.content && !row.content->empty(), table, row, "content", "is missing");
      require(!row.indexs.empty(), table, row, "indexs", "is missing");
    }
    for (int index : row.indexs) {
      // An index is a place counted from 1 among the tutorial pets, not a picId.
      require(within(index, 1, std::ssize(tables.guidePets())), table, row, "indexs", "names no tutorial pet");
    }
  }
  // Rows that are all in order still don't make a tutorial if none is in the main line.
  if (!nextMainStep) TablePlace{table.name()}.inside("guideLine").refuse("must be 1 in some row");
}

void helpPages(const Table<RuleRow>& table, const Tables&) { numberedRows(table, kHelpPages); }

}  // namespace lumora::table_rules
