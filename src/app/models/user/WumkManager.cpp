/*
 * Runs a ladder of rewarded steps in several task groups: it finds the next step of each group,
 * claims it, and cashes out the collected amount. The server's record, fetched by
 * requestFetchWumkListData200, has the last word. When a claim or a withdrawal comes back without
 * a clear result, the record is fetched again and compared with what was noted at the time of
 * sending. Those notes are kept partly here, in stepsInDoubt_, and partly by the pet manager's
 * ClaimDoubts. claimAnswered_ keeps a record that was asked too early from undoing a newer answer.
 */
#include "app/models/user/WumkManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/configs/Tables.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/sign/SignManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/MsgManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/ZyTime.h"
#include "base/JsonFields.h"

namespace lumora {
namespace {

constexpr Key<int> kWumkRedPoint{"kWumkRedPoint"};
constexpr std::string_view kStepClaim = "rcFreeTaskReward";
constexpr std::string_view kWithdrawal = "brlFreeTaskWithdraw";
/// The server's "that step is claimed already" and "the activity was cashed out already".
constexpr int kStepTaken = 303;
constexpr int kWithdrawnAlready = 705;

struct ListReply {
  std::optional<int64_t> amount;
  Stated<int64_t> withdrawals;
  std::vector<LadderLevel> tasks;

  static void fields(auto& self, auto&& field) {
    field("amount", asCount(self.amount));
    field("wd_tl", self.withdrawals);
    field("tasks", self.tasks);
  }
};

struct AwardReply {
  std::optional<int64_t> amount;
  std::optional<LadderLevel> task;
  WumkAward award;

  // The reply is flat: add_amount and group lie beside amount, but fill the nested award that the
  // event carries.
  static void fields(auto& self, auto&& field) {
    field("amount", asCount(self.amount));
    field("task", self.task);
    field("add_amount", self.award.addAmount);
    field("group", self.award.group);
  }
};

struct CashoutReply {
  Stated<int64_t> withdrawals;

  static void fields(auto& self, auto&& field) { field("wd_total", self.withdrawals); }
};

std::vector<const WithdrawTaskRow*> rowsTagged(std::string_view tag) {
  std::vector<const WithdrawTaskRow*> rows;
  for (const WithdrawTaskRow& row : gTables->withdrawTasks()) {
    // Points into the table instead of copying, so the result holds only as long as the table's
    // rows stay where they are.
    if (row.group_tag == tag) rows.push_back(&row);
  }
  return rows;
}

void takeWithdrawals(int64_t& state, const Stated<int64_t>& stated) {
  // A value that cannot be read leaves the state alone, while a readable statement without a value
  // counts as 0.
  if (stated.readable) state = stated.value.value_or(0);
}

}  // namespace

WumkManager& Managers::getWumkRdManager() { return getManager<WumkManager>(); }

const std::vector<const WithdrawTaskRow*>& WumkManager::cohortRows() {
  // Chosen once and then kept, so a tag that changes later has no effect on this object. A tag
  // without rows falls back to the default ladder.
  if (!rows_) {
    rows_ = rowsTagged(gMgr->getPetManager().tables().getRdCfgTag().value_or(""));
    if (rows_->empty()) rows_ = rowsTagged(kDefaultLadderTag);
  }
  return *rows_;
}

std::vector<const WithdrawTaskRow*> WumkManager::loadWumkRdConfi200() {
  // A copy, since the rows are erased below and the cached list must stay whole.
  auto next = cohortRows();
  // Keeps the row just above the reached level: at level 2 the row with lv 3 stays, and a group
  // without progress shows lv 1. A group at its top level has no row left.
  std::erase_if(next, [&](const WithdrawTaskRow* row) { return row->lv - 1 != getWumkSecondRdLevelWith(row->group); });
  return next;
}

int WumkManager::getWumkSecondRdLevelWith(LadderGroup group) const {
  const auto level = levels_.find(group);
  return level == levels_.end() ? 0 : level->second;
}

int64_t WumkManager::getWumkFinishNumWith(LadderGroup group) const {
  switch (group) {
    case LadderGroup::kSignIns:
      return gMgr->getSignManager().activity().getSignCount();
    case LadderGroup::kPetLevel:
      return gMgr->getPetManager().roster().getTopPetLevel();
    case LadderGroup::kVideos:
      return gMgr->getAdManager().getAdTotal().value_or(0);
    default:
      // A group without a counter here has 0 done, so its steps count as reached only when their
      // condition is 0 or less.
      return 0;
  }
}

int WumkManager::getWumkRdUnreadNum() {
  // Until an answer has brought the amount, the count stored for today stands in.
  if (!amount_) return getTodayValue(kWumkRedPoint);
  const auto isReached = [&](const WithdrawTaskRow* row) { return getWumkFinishNumWith(row->group) >= row->condition; };
  // After a withdrawal nothing is left to claim, so the count drops to 0 whatever was reached.
  const int count = withdrawalState_ > 0 ? 0 : static_cast<int>(std::ranges::count_if(loadWumkRdConfi200(), isReached));
  setTodayValue(kWumkRedPoint, count);
  return count;
}

int64_t WumkManager::getLeftTimeOfActivity() const {
  const int64_t now = ZyTime::GetCurrentTime();
  // Never negative: an end at 100 gives 30 at time 70, and 0 at time 130.
  return std::max(endTime_, now) - now;
}

SendResult WumkManager::requestFetchWumkListData200() {
  return callServer<ListReply>(*this, "fetchFreeTaskData", {}, [this](const Answer<ListReply>& answer) {
    // A record asked before the latest step or withdrawal was answered had not counted it: the amount and the
    // withdrawal stay as that answer left them.
    if (answer.ok() && !claimAnswered_.olderThanAnswer()) {
      if (answer.data.amount) amount_ = answer.data.amount;
      takeWithdrawals(withdrawalState_, answer.data.withdrawals);
    }
    if (answer.ok()) {
      // Unlike the amount, the levels are passed on from every good record, even one asked before
      // the latest answer.
      for (const LadderLevel& reached : answer.data.tasks) updateWumkSecondRdLevel(reached);
    }
    toastFailure(answer.code, {}, fmt::format("拉取无门槛红包数据获取失败(code={})", answer.code));
    if (getLeftTimeOfActivity() > 0) sendMsg(EVENT_RESPONSE_FETCH_WUMK_INFO_200, {answer.code});
    // Runs after the amount and levels are updated, since it compares them with what was noted at
    // sending. It runs on failure too, so that a waiting dialog gets its answer.
    answerStepsInDoubt(answer.ok());
    if (!answer.ok()) return;
    // The record holds whatever a claim without a reply did; a withdrawal that it shows made is done on screen too.
    ClaimDoubts& doubts = gMgr->getPetManager().doubts();
    // Must follow answerStepsInDoubt, which still looks up the saved claims.
    doubts.forgetAll(kStepClaim);
    if (doubts.recordShows(ClaimKey{std::string(kWithdrawal)}, withdrawalState_ > 0)) {
      sendMsg(EVENT_RESPONSE_BREL_CASHOUT_200, {NetCode::OK});
    }
  });
}

SendResult WumkManager::requestFetchWumkAward200(LadderGroup group) {
  const Json::Object params{{"group", group}};
  ClaimDoubts& doubts = gMgr->getPetManager().doubts();
  // The group is part of the key, so a doubt about one group's step does not touch another's.
  const ClaimKey claim{std::string(kStepClaim), static_cast<int64_t>(group)};
  // Level and amount are noted as they stand before the claim; answerStepsInDoubt later measures
  // the record against them.
  return doubts.send(claim, {.step = getWumkSecondRdLevelWith(group), .amount = amount_}, [&] {
    return callServer<AwardReply>(*this, kStepClaim, params, [this, group, claim](const Answer<AwardReply>& answer) {
      // Marked before any refetch below, so that the refetched record counts as newer than this
      // answer.
      claimAnswered_.answered();
      ClaimDoubts& doubts = gMgr->getPetManager().doubts();
      // Read before settle, so that it does not depend on what settle leaves of the doubt.
      const std::optional<AsSent> asSent = doubts.asSent(claim);
      // In doubt, or found paid by an earlier send: the record shows the step and the amount, and tells the dialog.
      if (doubts.settle(claim, answer.code, {kStepTaken}) != ClaimDoubts::Outcome::kAnswered) {
        // Entered before the refetch, whose answer looks for it. Without saved values an empty
        // note is kept, which can never be shown as paid.
        stepsInDoubt_.insert_or_assign(group, StepInDoubt{asSent.value_or(AsSent{}), AnswerMark::now()});
        requestFetchWumkListData200();
        return;
      }
      // A plain refusal needs no refetch: the dialog gets the code, and amount and level stay.
      if (!answer.ok()) return sendMsg(EVENT_RESPONSE_FETCH_WUMK_AWARD_200, {answer.code});
      if (answer.data.amount) amount_ = answer.data.amount;
      if (answer.data.task) updateWumkSecondRdLevel(*answer.data.task);
      sendMsg(EVENT_RESPONSE_FETCH_WUMK_AWARD_200, {answer.code, answer.data.award});
    });
  });
}

void WumkManager::answerStepsInDoubt(bool recordCame) {
  // A record asked before a step came back waits with it for the one asked since.
  std::map<LadderGroup, AsSent> waiting;
  for (auto step = stepsInDoubt_.begin(); step != stepsInDoubt_.end();) {
    if (step->second.cameBack.olderThanAnswer()) {
      ++step;
    } else {
      waiting.emplace(step->first, step->second.asSent);
      step = stepsInDoubt_.erase(step);
    }
  }
  const auto paid = [&](LadderGroup group, const AsSent& sent) {
    // The level must have risen past the one noted at sending: sent at 2, a record with 3 shows
    // the step as paid and one with 2 does not. A failed fetch proves nothing.
    return recordCame && sent.step && getWumkSecondRdLevelWith(group) > *sent.step;
  };
  // A step whose claim went before a restart is settled by what its doubt saved; the dialog hears of it if it was paid.
  ClaimDoubts& doubts = gMgr->getPetManager().doubts();
  std::map<LadderGroup, AsSent> saved;
  for (const auto& level : levels_) {
    const LadderGroup group = level.first;
    const ClaimKey claim{std::string(kStepClaim), static_cast<int64_t>(group)};
    const std::optional<AsSent> asSent = doubts.asSent(claim);
    // Groups in waiting are answered below, so leaving them out here keeps the dialog from hearing
    // twice.
    if (!recordCame || waiting.contains(group) || !asSent || !asSent->step) continue;
    if (doubts.recordShows(claim, paid(group, *asSent))) saved.emplace(group, *asSent);
  }
  const auto announce = [&](LadderGroup group, const AsSent& sent) {
    // The reply that named the reward is lost, so the growth of the amount stands in for it: 500
    // at sending and 650 now give 150. A drop or an unknown amount gives 0.
    const int64_t added = amount_ && sent.amount ? std::max<int64_t>(*amount_ - *sent.amount, 0) : 0;
    sendMsg(EVENT_RESPONSE_FETCH_WUMK_AWARD_200, {NetCode::OK, {added, group}});
  };
  for (const auto& [group, sent] : waiting) {
    if (paid(group, sent)) {
      announce(group, sent);
    } else {
      // Not shown as paid, or no record came: the dialog is told of a failure and can stop
      // waiting.
      sendMsg(EVENT_RESPONSE_FETCH_WUMK_AWARD_200, {Reply::kTransportFailure});
    }
  }
  for (const auto& [group, sent] : saved) announce(group, sent);
}

SendResult WumkManager::requestActivityBrelCashout200(BrelWallet wallet) {
  Json params = toJson(gMgr->getUserManager().getBrelDeviceInfo());
  // Added to the device's own fields, with the wallet's number sent as text.
  params.set("wd_type", std::to_string(static_cast<int>(wallet)));
  ClaimDoubts& doubts = gMgr->getPetManager().doubts();
  const ClaimKey claim{std::string(kWithdrawal)};
  return doubts.send(claim, [&] {
    return callServer<CashoutReply>(*this, kWithdrawal, params, [this, claim](const Answer<CashoutReply>& answer) {
      claimAnswered_.answered();
      const auto outcome = gMgr->getPetManager().doubts().settle(claim, answer.code, {kWithdrawnAlready});
      if (outcome != ClaimDoubts::Outcome::kAnswered) requestFetchWumkListData200();
      if (outcome == ClaimDoubts::Outcome::kPaidEarlier) {
        // Set at once instead of waiting for the refetch, as any value above 0 counts as
        // withdrawn.
        withdrawalState_ = 1;
        return sendMsg(EVENT_RESPONSE_BREL_CASHOUT_200, {NetCode::OK});
      }
      if (answer.ok()) takeWithdrawals(withdrawalState_, answer.data.withdrawals);
      toastFailure(answer.code, {}, fmt::format("提现失败(code={})", answer.code));
      // A withdrawal in doubt also ends here with its failure code. If the refetched record then
      // shows it made, a second event with OK follows.
      sendMsg(EVENT_RESPONSE_BREL_CASHOUT_200, {answer.code});
    });
  });
}

}  // namespace lumora
