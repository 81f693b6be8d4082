/*
 * Holds the server's record of the day-by-day activity and works out from it which tasks can be
 * claimed, then sends the claims and the withdrawal. A fetch replaces the record, passes the
 * sign-in and video counts on to their managers and sends an event; task states are then computed
 * on demand from those managers' figures, the registration day and the claimed bits. Claims and
 * cash-outs go through the pet manager's ClaimDoubts, which settles sends whose reply was lost,
 * and an answer that leaves a doubt asks for the record again. Every such answer also sets
 * claimAnswered_, by which a record asked too early is kept from undoing it.
 */
#include "app/models/user/WumkManagerOne.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "app/configs/Tables.h"
#include "app/models/Managers.h"
#include "app/models/ServerCall.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/pet/social/Invitations.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/sign/SignManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/MsgManager.h"
#include "app/utils/ZyTime.h"
#include "base/Bounded.h"

namespace lumora {
namespace {

// Both the server method and the name in each day's claim key, so that one forgetAll with it
// covers the claims of all groups and days.
constexpr std::string_view kDayClaim = "rcWdActivityTaskReward";
/// The activity's cash-outs: one amount, whichever wallet takes it.
constexpr std::string_view kWithdrawals[] = {"wxActivityWithdraw", "aliPayActivityWithdraw", "brlActivityWithdraw"};
/// What each of them answers, so that its form shows a withdrawal that the record shows made.
constexpr const Event<Answer<CashoutResult>>* kWithdrawalEvents[] = {
    &EVENT_RESPONSE_WX_CASHOUT, &EVENT_RESPONSE_ALI_CASHOUT, &EVENT_RESPONSE_BREL_CASHOUT};
// Only the lengths are checked here. The order must be kept by hand, since the record's handler
// pairs the two lists by index.
static_assert(std::size(kWithdrawalEvents) == std::size(kWithdrawals));
/// The server's "that day is claimed already" and "the activity was cashed out already".
constexpr int kDayTaken = 303;
constexpr int kWithdrawnAlready = 705;

/// One claim per group and day.
ClaimKey dayClaim(LadderGroup group, int day) {
  // Group 4 and day 12 give 412. Keys stay distinct while days are below 100, and the bit set ends
  // at day 63.
  return {std::string(kDayClaim), static_cast<int64_t>(group) * 100 + day};
}

/// A day byte has room for this many days.
constexpr int kDaysInAByte = 63;

struct ListReply {
  std::optional<int64_t> wd_act_amount;
  std::vector<WumkClaimedDays> rc_task_rws;
  std::vector<WumkGroupTotal> task_total_list;
  std::optional<int64_t> wd_total;

  static void fields(auto& self, auto&& field) {
    field("wd_act_amount", self.wd_act_amount);
    field("rc_task_rws", self.rc_task_rws);
    field("task_total_list", self.task_total_list);
    field("wd_total", self.wd_total);
  }
};

// Each field may be absent, and an absent one leaves that part of the held record as it was.
struct AwardReply {
  std::optional<int64_t> wd_act_amount;
  std::optional<int64_t> add_wd_act_amount;
  std::optional<WumkClaimedDays> rc_task_rw;

  static void fields(auto& self, auto&& field) {
    field("wd_act_amount", self.wd_act_amount);
    field("add_wd_act_amount", self.add_wd_act_amount);
    field("rc_task_rw", self.rc_task_rw);
  }
};

/// What the pet economy's own cash-outs answer, which share these events, and the state of this activity.
struct CashoutReply : CashoutResult {
  std::optional<int64_t> wd_total;

  // The shared fields come first, then this activity's own. The cash-out events carry only the
  // CashoutResult part, so wd_total has to be taken from the reply before they are sent.
  static void fields(auto& self, auto&& field) {
    CashoutResult::fields(self, field);
    field("wd_total", self.wd_total);
  }
};

/// Sends a cash-out, as the one in doubt through another wallet where there is one; the handler is told the claim
/// that the answer settles.
template <class Handler>
SendResult sendWithdrawal(const Owner& owner, std::string_view method, Json params, Handler handler) {
  ClaimDoubts& doubts = gMgr->getPetManager().doubts();
  // The key may name another wallet's method than the one called below, which is why the handler
  // is given the key and must settle that one rather than build its own.
  const ClaimKey claim = doubts.sameClaim(kWithdrawals, {std::string(method)});
  // This callback moves the parameters and the handler out, so it is good for one run only.
  return doubts.send(claim, [&] {
    return callServer<CashoutReply>(
        owner, method, std::move(params),
        [claim, handler = std::move(handler)](const Answer<CashoutReply>& answer) { handler(claim, answer); });
  });
}

bool isClaimed(int64_t dayByte, int day) {
  // The range is tested before the shift, as day 0 would shift by -1, which is undefined. With a
  // day byte of 5 (binary 101), day 3 shifts by 2 and finds 1, claimed; day 2 shifts by 1 and
  // finds 0, not claimed. Days above 63 read as not claimed.
  return day >= 1 && day <= kDaysInAByte && ((dayByte >> (day - 1)) & 1) != 0;
}

}  // namespace

void WumkManagerOne::init() {
  ManagerBase::init();
  // Only the record goes. The rows and the last day come from the table and stay loaded.
  data_.reset();
}

const std::vector<const WithdrawDayTaskRow*>& WumkManagerOne::loadWumkRdConfi() {
  if (!rows_) {
    rows_.emplace();
    for (const WithdrawDayTaskRow& row : gTables->withdrawDayTasks()) {
      // Pointers into the table, not copies: the table's rows must stay in place as long as they
      // are used here.
      rows_->push_back(&row);
      lastDay_ = std::max(lastDay_, row.day);
    }
  }
  return *rows_;
}

int WumkManagerOne::getLastDay() {
  // The last day is worked out while the rows load, so they must be loaded before it is read. An
  // empty table leaves it at 0.
  loadWumkRdConfi();
  return lastDay_;
}

int WumkManagerOne::getWumkRdUnreadNum() {
  // Without a record no claimed bit is known, and every task whose condition is met would count as
  // claimable.
  if (!data_) return 0;
  return static_cast<int>(std::ranges::count_if(
      loadWumkRdConfi(), [&](const WithdrawDayTaskRow* task) { return stateOf(*task) == kClaimable; }));
}

int WumkManagerOne::getWumkRdUnreadNumWithDay(int day) {
  if (!data_) return 0;
  return static_cast<int>(std::ranges::count_if(loadWumkRdConfi(), [&](const WithdrawDayTaskRow* task) {
    return task->day == day && stateOf(*task) == kClaimable;
  }));
}

WumkManagerOne::TaskState WumkManagerOne::getWumkOneItemStateWith(int taskId) {
  const auto& rows = loadWumkRdConfi();
  const auto task = std::ranges::find(rows, taskId, &WithdrawDayTaskRow::id);
  return task == rows.end() ? kClosed : stateOf(**task);
}

// The tests run in order: the day must have come, the condition must be met, and only then does
// the claimed bit decide. A task of day 3 that needs 5 is closed on registration day 2, closed on
// day 3 with a figure of 4, and claimable with 5 until bit 2 of its group's day byte is set.
WumkManagerOne::TaskState WumkManagerOne::stateOf(const WithdrawDayTaskRow& task) const {
  if (gMgr->getLoginManager().getRegisterDay() < task.day) return kClosed;
  if (task.condition.needed() > getSelfFinishNumWith(task.group, task.condition.lv_total)) return kClosed;
  return isClaimed(claimedDaysOf(task.group), task.day) ? kClaimed : kClaimable;
}

int64_t WumkManagerOne::getSelfFinishNumWith(LadderGroup group, std::optional<int> friendLevel) const {
  switch (group) {
    case LadderGroup::kSignIns:
      return gMgr->getSignManager().activity().getSignCount();
    case LadderGroup::kPetLevel:
      return gMgr->getPetManager().roster().getTopPetLevel();
    case LadderGroup::kVideos:
      return gMgr->getAdManager().getAdTotal().value_or(0);
    case LadderGroup::kFriends: {
      const auto& friends = gMgr->getPetManager().invitations().getInviteFriendInfo();
      // The level must match exactly. With one entry of level 10 and 3 friends, asking for 10
      // gives 3, while asking for 9 or for no level gives 0.
      const auto entry = std::ranges::find(friends, friendLevel.value_or(0), &FriendCount::lv_total);
      return entry == friends.end() ? 0 : entry->child_total;
    }
  }
  return 0;
}

int64_t WumkManagerOne::claimedDaysOf(LadderGroup group) const {
  if (!data_) return 0;
  const auto entry = std::ranges::find(data_->trlist, group, &WumkClaimedDays::group);
  return entry == data_->trlist.end() ? 0 : entry->day_byte;
}

// Needs a held record, which the caller checks. The day byte is the group's whole set, so it
// replaces the old one instead of being added to it; a group not yet listed is appended.
void WumkManagerOne::takeClaimedDays(const WumkClaimedDays& claimed) {
  auto& trlist = data_->trlist;
  const auto entry = std::ranges::find(trlist, claimed.group, &WumkClaimedDays::group);
  if (entry == trlist.end()) return trlist.push_back(claimed);
  entry->day_byte = claimed.day_byte;
}

void WumkManagerOne::setWumkActEndTime(int64_t time) {
  endTime_ = time;
  // The end is stored first, whatever it is. One that is past or exactly now asks for nothing and
  // leaves the held record alone.
  if (ZyTime::GetCurrentTime() < time) requestFetchWumkListData();
}

int64_t WumkManagerOne::getLeftTimeOfActivity() const {
  if (!data_) return 0;
  // An end at 1000 leaves 60 at 940 and 0 at 1100, never a negative time.
  return std::max<int64_t>(endTime_.value_or(0) - ZyTime::GetCurrentTime(), 0);
}

SendResult WumkManagerOne::requestFetchWumkListData() {
  return callServer<ListReply>(*this, "fetchWdActivityData", {}, [this](const Answer<ListReply>& answer) {
    // A record asked for an earlier player tells their counts and their claims, not the next player's.
    if (answersAnEarlierPlayer()) return;
    if (!answer.ok()) {
      toastFailure(answer.code, {}, fmt::format("拉取无门槛红包数据获取失败(code={})", answer.code));
      return sendMsg(EVENT_RESPONSE_FETCH_WUMK_INFO, {answer.code});
    }
    const ListReply& reply = answer.data;
    const std::optional<WumkActivityData> held =
        std::exchange(data_, WumkActivityData{.amount = reply.wd_act_amount.value_or(0),
                                              .trlist = reply.rc_task_rws,
                                              .selftotal = reply.task_total_list,
                                              .txstate = reply.wd_total.value_or(0)});
    // A record asked before the latest claim was answered had not counted it: the days and the amount stay as held.
    if (held && claimAnswered_.olderThanAnswer()) {
      data_->amount = held->amount;
      data_->trlist = held->trlist;
      // The withdrawal state takes the larger value, since either side may know more: held 1 and
      // record 0 stay 1, and held 0 and record 1 become 1.
      data_->txstate = std::max(data_->txstate, held->txstate);
    }
    // Task states read these counts from the managers, not from selftotal, so they are handed over
    // before the event tells anyone to look.
    for (const WumkGroupTotal& total : reply.task_total_list) {
      if (total.group == LadderGroup::kSignIns) {
        gMgr->getSignManager().takeRecordedSignCount(narrowWhole<int>(total.total, Bound::kCount));
      } else if (total.group == LadderGroup::kVideos) {
        gMgr->getAdManager().setAdTotal(total.total);
      }
    }
    // Sends the amount and days as merged above, which may differ from those in the reply.
    sendMsg(EVENT_RESPONSE_FETCH_WUMK_INFO, {answer.code, {data_->amount, data_->trlist, data_->selftotal}});
    // The record holds whatever a claim without a reply did; a withdrawal that it shows made is done on screen too.
    ClaimDoubts& doubts = gMgr->getPetManager().doubts();
    doubts.forgetAll(kDayClaim);
    for (size_t index = 0; index < std::size(kWithdrawals); ++index) {
      const ClaimKey claim{std::string(kWithdrawals[index])};
      if (doubts.recordShows(claim, data_->txstate > 0)) sendMsg(*kWithdrawalEvents[index], {NetCode::OK});
    }
  });
}

SendResult WumkManagerOne::requestFetchWumkAwardAction(LadderGroup group, int day) {
  const Json::Object params{{"group", group}, {"day", day}};
  ClaimDoubts& doubts = gMgr->getPetManager().doubts();
  const ClaimKey claim = dayClaim(group, day);
  return doubts.send(claim, [&] {
    return callServer<AwardReply>(*this, kDayClaim, params, [this, claim](const Answer<AwardReply>& answer) {
      // Marked before the fetch below is asked, so that its record counts as newer than this
      // answer and is taken whole.
      claimAnswered_.answered();
      const auto outcome = gMgr->getPetManager().doubts().settle(claim, answer.code, {kDayTaken});
      if (outcome != ClaimDoubts::Outcome::kAnswered) requestFetchWumkListData();
      // The record shows the day and the amount; the dialog follows it.
      if (outcome == ClaimDoubts::Outcome::kPaidEarlier) return;
      if (!answer.ok()) return sendMsg(EVENT_RESPONSE_FETCH_WUMK_AWARD, {answer.code});
      const AwardReply& reply = answer.data;
      // Without a record there is nothing to update: the next fetch brings the claim along.
      if (data_) {
        if (reply.wd_act_amount) data_->amount = *reply.wd_act_amount;
        if (reply.rc_task_rw) takeClaimedDays(*reply.rc_task_rw);
      }
      sendMsg(EVENT_RESPONSE_FETCH_WUMK_AWARD, {answer.code, {reply.wd_act_amount, reply.add_wd_act_amount}});
    });
  });
}

// The common end of the three cash-outs. It settles the claim and updates the state, and on true
// the caller reports success without looking at the answer's own code.
bool WumkManagerOne::takeWithdrawal(const ClaimKey& claim, int code, std::optional<int64_t> state) {
  claimAnswered_.answered();
  const auto outcome = gMgr->getPetManager().doubts().settle(claim, code, {kWithdrawnAlready});
  if (outcome != ClaimDoubts::Outcome::kAnswered) requestFetchWumkListData();
  if (outcome == ClaimDoubts::Outcome::kPaidEarlier) {
    // Any value above 0 reads as withdrawn, so the held record shows it without waiting for the
    // fetch.
    if (data_) data_->txstate = 1;
    return true;
  }
  if (code == NetCode::OK && data_) data_->txstate = state.value_or(0);
  return false;
}

SendResult WumkManagerOne::requestActivityWxCashout() {
  return sendWithdrawal(*this, "wxActivityWithdraw", {}, [this](const ClaimKey& claim, const auto& answer) {
    if (takeWithdrawal(claim, answer.code, answer.data.wd_total)) {
      return sendMsg(EVENT_RESPONSE_WX_CASHOUT, {NetCode::OK});
    }
    toastFailure(answer.code, {}, fmt::format("微信提现失败(code={})", answer.code));
    sendMsg(EVENT_RESPONSE_WX_CASHOUT, {answer.code, answer.data});
  });
}

SendResult WumkManagerOne::requestActivityAliCashout(const std::string& account, const std::string& name) {
  const Json::Object params{{"ap_account", account}, {"ap_name", name}};
  // The account and name are copied into the handler, because the caller's strings may be gone
  // when the answer comes.
  const auto handler = [this, account, name](const ClaimKey& claim, const Answer<CashoutReply>& answer) {
    if (takeWithdrawal(claim, answer.code, answer.data.wd_total)) {
      return sendMsg(EVENT_RESPONSE_ALI_CASHOUT, {NetCode::OK});
    }
    // Remembered only once the server has accepted them. An earlier send found paid returns above,
    // as it may have gone with other details.
    if (answer.ok()) gMgr->getPetManager().cashout().setAlipayData(account, name);
    toastFailure(answer.code, {}, fmt::format("支付宝提现失败(code={})", answer.code));
    sendMsg(EVENT_RESPONSE_ALI_CASHOUT, {answer.code, answer.data});
  };
  return sendWithdrawal(*this, "aliPayActivityWithdraw", params, handler);
}

SendResult WumkManagerOne::requestActivityBrelCashout(BrelWallet wallet) {
  Json params = toJson(gMgr->getUserManager().getBrelDeviceInfo());
  // Added to the device details, with the wallet's number sent as text.
  params.set("wd_type", std::to_string(static_cast<int>(wallet)));
  return sendWithdrawal(*this, "brlActivityWithdraw", params, [this](const ClaimKey& claim, const auto& answer) {
    if (takeWithdrawal(claim, answer.code, answer.data.wd_total)) {
      return sendMsg(EVENT_RESPONSE_BREL_CASHOUT, {NetCode::OK});
    }
    toastFailure(answer.code, {}, fmt::format("提现失败(code={})", answer.code));
    sendMsg(EVENT_RESPONSE_BREL_CASHOUT, {answer.code, answer.data});
  });
}

}  // namespace lumora
