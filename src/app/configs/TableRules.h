// What a table must satisfy beyond the types of its fields, so that its readers need no fallbacks. Each rule throws a
// ResourceError. Balance is not judged here but by the tests.
#pragma once

#include "app/configs/TableReader.h"
#include "app/configs/rows/PetRows.h"

namespace lumora::table_rules {

// Finds the row's number from its address, so `row` must be a reference into `table` itself and
// not a copy: the third element lies 2 past front() and is reported as row 3. The address is taken
// only when the rule fails. `problem`, however, is built by the caller before each call, even if
// the rule holds.
template <class Row>
void require(bool holds, const Table<Row>& table, const Row& row, std::string_view field, std::string_view problem) {
  if (!holds)
    TablePlace{table.name(), static_cast<size_t>(&row - &table.front()) + 1, std::string(field)}.refuse(problem);
}

// Refuses gaps, duplicates and wrong order alike, since each key must equal its position plus
// `first`. Keys 1, 2, 4 fail at the third row with "must be 3". `field` is only text for the
// message; the value compared is row.key(). An empty table passes.
template <class Row>
void countsUp(const Table<Row>& table, std::string_view field, int first = 1) {
  for (int expected = first; const Row& row : table) {
    require(row.key() == expected, table, row, field, "must be " + std::to_string(expected));
    ++expected;
  }
}

// The unnamed second parameter gives this the signature that Tables::table() takes as its check.
template <class Row>
void ids(const Table<Row>& table, const Tables&) {
  countsUp(table, "id");
}

template <class Row>
void days(const Table<Row>& table, const Tables&) {
  countsUp(table, "day");
}

// Leaves the last level open; use everyLevel() where the table must reach the top pet level.
template <class Row>
void levels(const Table<Row>& table, const Tables&) {
  countsUp(table, "level");
}

/// One row for each level that a pet can have.
template <class Row>
void everyLevel(const Table<Row>& table, const Tables& tables) {
  // This has to come first: once the keys are known to run 1, 2, 3 and so on, the last key alone
  // shows that no level is missing. back() needs at least one row, which countsUp() does not ask
  // for.
  levels(table, tables);
  require(table.back().key() == kTopPetLevel, table, table.back(), "level", "must be the top level in the last row");
}

void pets(const Table<PetRow>& table, const Tables& tables);
void guidePets(const Table<GuidePetRow>& table, const Tables& tables);
void introductions(const Table<IntroductionRow>& table, const Tables& tables);
void eggs(const Table<EggRow>& table, const Tables& tables);
void hatchery(const Table<HatcheryRow>& table, const Tables& tables);
void feeder(const Table<FeederRow>& table, const Tables& tables);
void stockman(const Table<StockmanRow>& table, const Tables& tables);
void skills(const Table<SkillRow>& table, const Tables& tables);
void points(const Table<PointRow>& table, const Tables& tables);
void areas(const Table<AreaRow>& table, const Tables& tables);
void buffs(const Table<BuffRow>& table, const Tables& tables);
void trialFloors(const Table<TrialRow>& table, const Tables& tables);
void petRedDiamonds(const Table<PetRedDiamondRow>& table, const Tables& tables);
void cashout(const Table<CashoutRow>& table, const Tables& tables);
void refineBoxes(const Table<RefineBoxRow>& table, const Tables& tables);
void dropBoxRates(const Table<DropRateRow>& table, const Tables& tables);
void dropBoxLimits(const Table<DropBoxRow>& table, const Tables& tables);
void withdrawTasks(const Table<WithdrawTaskRow>& table, const Tables& tables);
void withdrawDayTasks(const Table<WithdrawDayTaskRow>& table, const Tables& tables);
// Serves both the sign draw tables chosen by cohort and SignDrawConfig_old, so a stricter rule
// here applies to all of them.
void signDraw(const Table<SignDrawRow>& table, const Tables& tables);
void ads(const Table<AdRow>& table, const Tables& tables);
void tasks(const Table<TaskRow>& table, const Tables& tables);
void onlineRewards(const Table<OnlineRewardRow>& table, const Tables& tables);
void quiz(const Table<QuizRow>& table, const Tables& tables);
void news(const Table<NewsRow>& table, const Tables& tables);
void guide(const Table<GuideRow>& table, const Tables& tables);
void helpPages(const Table<RuleRow>& table, const Tables& tables);
// Takes the single record instead of a table, to fit Tables::record().
void params(const EconomyParams& params, const Tables& tables);

}  // namespace lumora::table_rules
