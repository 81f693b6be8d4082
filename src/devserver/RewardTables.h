// What the server has to know of the client's tables.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/configs/Tables.h"
#include "base/SearchPaths.h"

namespace lumora::devserver {

/// Reads the packaged tables. `tag` is the player's cohort; a row that does not exist gives nothing.
class RewardTables {
 public:
  RewardTables();

  std::optional<int64_t> newLevelPacket(std::string_view tag, int64_t level) const;
  std::optional<int64_t> signRedDiamonds(std::string_view tag, int64_t slot) const;
  std::optional<int64_t> signDiamonds(int64_t slot) const;
  /// 0 where the amount is left to the balance.
  std::optional<int64_t> tierRedDiamonds(std::string_view tag, int64_t tier) const;
  std::optional<int64_t> taskReward(int64_t id) const;
  std::optional<int64_t> freeTaskCondition(std::string_view tag, int64_t group, int64_t level) const;
  /// The tasks of the earlier no-threshold activity.
  const Table<WithdrawDayTaskRow>& dayTasks() const { return tables_.withdrawDayTasks(); }
  /// The fund's days, in order.
  const Table<FundRow>& fund() const { return tables_.fund(); }
  /// How many sky-drop boxes a player of that level may have had in all.
  int64_t skyDropLimit(int64_t level) const;

 private:
  SearchPaths files_;
  Tables tables_{files_};
};

}  // namespace lumora::devserver
