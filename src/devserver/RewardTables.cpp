/*
 * Answers reward questions from the game's configuration tables. Most queries pick a table, by tag
 * where it has several, and leave the search to lookUp(), which gives nothing for an unknown key.
 * The free-task and sky-drop queries match on more than a key and walk their rows themselves.
 */
#include "devserver/RewardTables.h"

#include <algorithm>
#include <concepts>
#include <functional>

#include "app/configs/rows/AdRows.h"
#include "app/configs/rows/RedDiamondRows.h"
#include "app/configs/rows/SignRows.h"
#include "base/Bounded.h"
#include "base/Install.h"

namespace lumora::devserver {
namespace {

/// Compares keys at full width: they come from outside.
template <class Row>
std::optional<int64_t> lookUp(const Table<Row>& table, int64_t key, auto column) {
  for (const Row& row : table) {
    // The row's key is widened, not the caller's narrowed: cut to 32 bits, 4294967297 would pass
    // for 1.
    if (static_cast<int64_t>(row.key()) != key) continue;
    const auto value = std::invoke(column, row);
    if constexpr (std::floating_point<decltype(value)>) {
      return wholeOf<int64_t>(value);
    } else {
      return static_cast<int64_t>(value);
    }
  }
  return std::nullopt;
}

// The count lies inside `item`, out of reach of a single member pointer.
double slotAmount(const SignDrawRow& row) { return row.item.count; }

}  // namespace

RewardTables::RewardTables() : files_(packagedResourceDirectories()) {}

std::optional<int64_t> RewardTables::newLevelPacket(std::string_view tag, int64_t level) const {
  return lookUp(tables_.petRedDiamonds(tag), level, &PetRedDiamondRow::newPetRw);
}

std::optional<int64_t> RewardTables::signRedDiamonds(std::string_view tag, int64_t slot) const {
  return lookUp(tables_.signDraw(tag), slot, slotAmount);
}

std::optional<int64_t> RewardTables::signDiamonds(int64_t slot) const {
  return lookUp(tables_.signDrawDiamonds(), slot, slotAmount);
}

std::optional<int64_t> RewardTables::tierRedDiamonds(std::string_view tag, int64_t tier) const {
  return lookUp(tables_.cashout(tag), tier, &CashoutRow::rd);
}

std::optional<int64_t> RewardTables::taskReward(int64_t id) const {
  return lookUp(tables_.tasks(), id, &TaskRow::rdReward);
}

std::optional<int64_t> RewardTables::freeTaskCondition(std::string_view tag, int64_t group, int64_t level) const {
  const auto& steps = tables_.withdrawTasks();
  // Only a tag without any rows falls back to the default ladder; one that merely lacks this group
  // or level gives nothing.
  if (std::ranges::count(steps, tag, &WithdrawTaskRow::group_tag) == 0) tag = kDefaultLadderTag;
  for (const WithdrawTaskRow& step : steps) {
    if (step.group_tag == tag && static_cast<int64_t>(step.group) == group && step.lv == level) return step.condition;
  }
  return std::nullopt;
}

int64_t RewardTables::skyDropLimit(int64_t level) const {
  int64_t limit = 0;
  for (const DropBoxRow& band : tables_.dropBoxLimits()) {
    // The last matching band wins, so this counts on rows in rising order of rgLv. With limits 3
    // from level 1 and 5 from level 10, level 9 gives 3, level 12 gives 5 and level 0 gives 0.
    if (band.rgLv <= level) limit = band.limit;
  }
  return limit;
}

}  // namespace lumora::devserver
