// The first form of the no-threshold cash-out activity: its tasks open day by day after registration, each is claimed
// once for its share of the packet, and the packet is withdrawn whole. The server keeps the claimed days of each
// group as a bit set. Nothing is stored: what the model holds lasts for the run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/AccountIds.h"
#include "app/configs/rows/RedDiamondRows.h"
#include "app/models/ManagerBase.h"
#include "app/models/ServerCall.h"
#include "base/JsonFields.h"

namespace lumora {

struct ClaimKey;

/// Bit d - 1 of `day_byte` is set once the group's task of day d has been claimed.
struct WumkClaimedDays {
  LadderGroup group{};
  int64_t day_byte = 0;

  static void fields(auto& self, auto&& field) {
    field("group", self.group);
    field("day_byte", self.day_byte);
  }
};

/// The server's count of one group's progress.
struct WumkGroupTotal {
  LadderGroup group{};
  int64_t total = 0;

  static void fields(auto& self, auto&& field) {
    field("group", self.group);
    field("total", asCount(self.total));
  }
};

/// Amounts are hundredths of a yuan.
struct WumkActivityData {
  int64_t amount = 0;
  std::vector<WumkClaimedDays> trlist;
  std::vector<WumkGroupTotal> selftotal;
  /// Above 0 once the packet has been withdrawn.
  int64_t txstate = 0;
};

/// Absent amounts mean that the fetch failed.
struct WumkInfo {
  std::optional<int64_t> amount;
  std::vector<WumkClaimedDays> trlist;
  std::vector<WumkGroupTotal> selftotal;
};

struct WumkDayAward {
  std::optional<int64_t> amount;
  std::optional<int64_t> addActAmount;
};

inline constexpr Event<Answer<WumkInfo>> EVENT_RESPONSE_FETCH_WUMK_INFO{"responseFetchWumkInfo"};
inline constexpr Event<Answer<WumkDayAward>> EVENT_RESPONSE_FETCH_WUMK_AWARD{"responseFetchWumkAward"};

/// The packet of this activity is cashed out at 20 yuan.
class WumkManagerOne : public ManagerBase {
 public:
  static constexpr int64_t kTargetAmount = 2000;

  enum TaskState { kClosed = 0, kClaimable = 1, kClaimed = 2 };

  void init() override;

  /// Every task, in table order.
  const std::vector<const WithdrawDayTaskRow*>& loadWumkRdConfi();
  /// The day of the last task.
  int getLastDay();

  int64_t getLastSelfRmb() const { return data_ ? data_->amount : 0; }
  bool boolHaveWumkRdData() const { return data_.has_value(); }
  const std::optional<WumkActivityData>& getWumkRdData() const { return data_; }
  int getWumkRdUnreadNum();
  int getWumkRdUnreadNumWithDay(int day);
  TaskState getWumkOneItemStateWith(int taskId);
  /// `friendLevel` matters only to the invited friends of group 4.
  int64_t getSelfFinishNumWith(LadderGroup group, std::optional<int> friendLevel = std::nullopt) const;

  /// Fetches the activity when its end lies ahead.
  void setWumkActEndTime(int64_t time);
  int64_t getLeftTimeOfActivity() const;
  std::optional<int64_t> getEndTimeOfActivity() const { return endTime_; }
  int64_t getWumkSelfTxState() const { return data_ ? data_->txstate : 0; }
  int64_t getWdWumkData() const { return kTargetAmount; }

  SendResult requestFetchWumkListData();
  SendResult requestFetchWumkAwardAction(LadderGroup group, int day);
  SendResult requestActivityWxCashout();
  SendResult requestActivityAliCashout(const std::string& account, const std::string& name);
  SendResult requestActivityBrelCashout(BrelWallet wallet);

 private:
  TaskState stateOf(const WithdrawDayTaskRow& task) const;
  int64_t claimedDaysOf(LadderGroup group) const;
  void takeClaimedDays(const WumkClaimedDays& claimed);
  /// Takes a cash-out's answer; true when it found an earlier send paid.
  bool takeWithdrawal(const ClaimKey& claim, int code, std::optional<int64_t> state);

  std::optional<std::vector<const WithdrawDayTaskRow*>> rows_;
  int lastDay_ = 0;
  std::optional<WumkActivityData> data_;
  /// Of the latest day or withdrawal: a record asked before its answer had not counted it.
  AnswerMark claimAnswered_;
  std::optional<int64_t> endTime_;
};

}  // namespace lumora
