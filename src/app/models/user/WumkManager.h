// The no-threshold cash-out activity: a red packet that three ladders of tasks fill, to be withdrawn once when full.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/configs/AccountIds.h"
#include "app/configs/rows/RedDiamondRows.h"
#include "app/models/ManagerBase.h"
#include "app/models/ServerCall.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "common/Key.h"

namespace lumora {

/// The step that a ladder has reached.
struct LadderLevel {
  LadderGroup group{};
  int lv = 0;

  static void fields(auto& self, auto&& field) {
    field("group", self.group);
    field("lv", self.lv);
  }
};

struct WumkAward {
  int64_t addAmount = 0;
  LadderGroup group{};
};

/// Per day: the activity's dialog has been opened.
inline constexpr Key<bool> kWdAmountActShowed{"kWdAmountActShowed"};

/// Not sent once the activity is over.
inline constexpr Event<Answer<>> EVENT_RESPONSE_FETCH_WUMK_INFO_200{"responseFetchWumkInfo200"};
inline constexpr Event<Answer<WumkAward>> EVENT_RESPONSE_FETCH_WUMK_AWARD_200{"responseFetchWumkAward200"};
inline constexpr Event<Answer<>> EVENT_RESPONSE_BREL_CASHOUT_200{"responseBrelCashout200"};

/// Amounts are hundredths of a yuan.
class WumkManager : public ManagerBase {
 public:
  static constexpr int64_t kTargetAmount = 20000;

  /// The next task of each ladder that has one left, in table order.
  std::vector<const WithdrawTaskRow*> loadWumkRdConfi200();
  int getWumkSecondRdLevelWith(LadderGroup group) const;
  void updateWumkSecondRdLevel(const LadderLevel& reached) { levels_[reached.group] = reached.lv; }
  /// The player's figure that the ladder's conditions are compared with.
  int64_t getWumkFinishNumWith(LadderGroup group) const;
  /// Tasks that can be claimed. Before the first fetch of a run, what was last worked out today.
  int getWumkRdUnreadNum();

  /// Nothing before the first fetch.
  std::optional<int64_t> getWumkRmbAmount() const { return amount_; }
  int64_t getWumkRmbLimit() const { return kTargetAmount; }
  /// Above 0 once the player has withdrawn.
  int64_t getWumkRmbTxState() const { return withdrawalState_; }

  int64_t getWumkEndActTime() const { return endTime_; }
  void setWumkActEndTime(int64_t time) { endTime_ = time; }
  int64_t getLeftTimeOfActivity() const;

  SendResult requestFetchWumkListData200();
  SendResult requestFetchWumkAward200(LadderGroup group);
  SendResult requestActivityBrelCashout200(BrelWallet wallet);

 private:
  /// Chosen on first need and kept, even when the cohort changes later.
  const std::vector<const WithdrawTaskRow*>& cohortRows();
  /// Tells the dialog of each step whose reply was lost what the record shows: paid, with the amount it added, or not.
  void answerStepsInDoubt(bool recordCame);

  /// A step whose reply was lost and whose dialog waits for the record: its ladder's step and the amount as it first
  /// went, and when it came back, which a record must be asked after to tell of it.
  struct StepInDoubt {
    AsSent asSent;
    AnswerMark cameBack;
  };
  std::map<LadderGroup, StepInDoubt> stepsInDoubt_;

  std::optional<std::vector<const WithdrawTaskRow*>> rows_;
  std::map<LadderGroup, int> levels_;
  std::optional<int64_t> amount_;
  int64_t withdrawalState_ = 0;
  /// Of the latest step or withdrawal: a record asked before its answer had not counted it.
  AnswerMark claimAnswered_;
  int64_t endTime_ = 0;
};

}  // namespace lumora
