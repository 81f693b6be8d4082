// The seven-day sign activity: red diamonds, each for a video, once enough days have been signed.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/models/ServerCall.h"
#include "base/JsonFields.h"

namespace lumora {

struct SignActReward {
  enum class Status { kNotReached = 0, kClaimable = 1, kReceived = 2 };

  int total = 0;       ///< Sign-ins needed.
  int64_t amount = 0;  ///< Red diamonds.
  Status status = Status::kNotReached;
};

struct SignActReceipt {
  std::optional<int64_t> rd;  ///< The new balance, not the reward.
  std::optional<int> total;

  static void fields(auto& self, auto&& field) {
    field("rd", asCount(self.rd));
    field("rc_lv", self.total);
  }
};
inline constexpr Event<Answer<SignActReceipt>> EVENT_RESPONSE_REC_SIGN_AWARD{"responseRecSignAward"};
/// The activity's record has been answered, with that code.
inline constexpr Event<Answer<>> EVENT_RESPONSE_SIGN_ACTIVITY_DATA{"responseSignActivityData"};

class SignActivity : public Owner {
 public:
  int getSignCount() const { return signCount_; }
  void setSignCount(int count) { signCount_ = count; }

  /// Fetches the rewards when that time is still ahead.
  void setSignActEndTime(int64_t time);
  /// Until the server has told, seven days after registering; that then counts as the end.
  int64_t getSignActEndTime();
  bool boolInSignActTime() const;

  /// Fewest sign-ins first; empty until fetched.
  std::vector<SignActReward> getSignActRwDatas() const;
  bool boolGetRwWithDay(int total) const;
  /// Rewards that can be claimed while the activity runs.
  int getUnreadNum() const;

  SendResult requestContinuousSignData();
  /// Another player logs in: the count, the end and the rewards were the earlier player's, and are asked anew.
  void forgetThePlayer();
  /// Asks the rewards again where the activity runs and an earlier record of them failed, unless one is on its way.
  void askRewardsWhileUnknown();
  SendResult requestRecSignActReward(int total);

 private:
  struct Row {
    int total = 0;
    int64_t rd = 0;

    static void fields(auto& self, auto&& field) {
      field("total", asCount(self.total));
      field("rd", asCount(self.rd));
    }
  };
  struct ActivityReply;
  /// Reads the activity's record: a reward that it shows received ends its doubt.
  void takeRecord(const Answer<ActivityReply>& answer);

  /// The red diamonds of the reward for that many sign-ins, once the rewards are fetched.
  std::optional<int64_t> amountOf(int total) const;

  int signCount_ = 0;
  int recordsOnTheirWay_ = 0;
  std::optional<int64_t> endTime_;
  std::vector<Row> rows_;
  std::vector<int> received_;
  /// Of the latest reward: a record asked before its answer had not counted it.
  AnswerMark rewardAnswered_;
};

}  // namespace lumora
