#include "app/models/sign/SignActivity.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/Reward.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/reddiamond/SeatBoxes.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/utils/MsgManager.h"
#include "app/utils/ZyTime.h"

namespace lumora {
namespace {

/// The server's word that the reward of that many sign-ins was taken already.
constexpr int kRewardTaken = 303;

constexpr std::string_view kRewardClaim = "rcSignActivityReward";

}  // namespace
namespace {

constexpr int64_t kActivitySeconds = 7 * kSecondsPerDay;

}  // namespace

struct SignActivity::ActivityReply {
  std::optional<std::vector<Row>> rows;
  Stated<std::vector<int>> received;

  static void fields(auto& self, auto&& field) {
    field("activity_cfg", self.rows);
    field("act_rec_list", self.received);
  }
};

void SignActivity::setSignActEndTime(int64_t time) {
  endTime_ = time;
  if (boolInSignActTime()) {
    requestContinuousSignData();
  } else {
    // Over, it offers no reward again and its record is not asked: a reward in doubt can no longer be settled, and
    // whether it was paid nothing tells. A figure recorded before the balances told of it counts without it.
    gMgr->getPetManager().doubts().endAllUnsendable(kRewardClaim);
  }
}

int64_t SignActivity::getSignActEndTime() {
  if (!endTime_) {
    endTime_ = gMgr->getLoginManager().getRegisterTime().value_or(ZyTime::GetCurrentTime()) + kActivitySeconds;
  }
  return *endTime_;
}

bool SignActivity::boolInSignActTime() const { return endTime_ > ZyTime::GetCurrentTime(); }

std::vector<SignActReward> SignActivity::getSignActRwDatas() const {
  using enum SignActReward::Status;
  std::vector<SignActReward> rewards;
  for (const Row& row : rows_) {
    const auto open = signCount_ >= row.total ? kClaimable : kNotReached;
    rewards.push_back({row.total, row.rd, boolGetRwWithDay(row.total) ? kReceived : open});
  }
  std::ranges::stable_sort(rewards, {}, &SignActReward::total);
  return rewards;
}

bool SignActivity::boolGetRwWithDay(int total) const { return std::ranges::count(received_, total) > 0; }

int SignActivity::getUnreadNum() const {
  if (!boolInSignActTime()) return 0;
  return static_cast<int>(
      std::ranges::count(getSignActRwDatas(), SignActReward::Status::kClaimable, &SignActReward::status));
}

SendResult SignActivity::requestContinuousSignData() {
  ++recordsOnTheirWay_;
  const SendResult sent =
      callServer<ActivityReply>(*this, "fetchSignActivityData", {}, [this](const Answer<ActivityReply>& answer) {
        --recordsOnTheirWay_;
        // A record asked for an earlier player shows their rewards: the next player's are asked for them.
        if (answersAnEarlierPlayer()) return;
        takeRecord(answer);
        sendMsg(EVENT_RESPONSE_SIGN_ACTIVITY_DATA, {answer.code});
      });
  if (!sent) --recordsOnTheirWay_;
  return sent;
}

void SignActivity::forgetThePlayer() {
  signCount_ = 0;
  endTime_.reset();
  rows_.clear();
  received_.clear();
  rewardAnswered_ = {};
}

void SignActivity::askRewardsWhileUnknown() {
  if (boolInSignActTime() && rows_.empty() && recordsOnTheirWay_ == 0) requestContinuousSignData();
}

void SignActivity::takeRecord(const Answer<ActivityReply>& answer) {
  if (!answer.ok()) return;
  const auto& [rows, received] = answer.data;
  if (rows) rows_ = *rows;
  if (!received.readable) return;
  const std::vector<int> held = std::exchange(received_, received.value.value_or(std::vector<int>{}));
  // A reward that the record shows taken is no longer in doubt, and nothing offers it again: what it paid is shown.
  PetManager& pets = gMgr->getPetManager();
  for (const int total : received_) {
    const ClaimKey claim{std::string(kRewardClaim), total};
    const std::optional<AsSent> asSent = pets.doubts().asSent(claim);
    if (!pets.doubts().recordShows(claim, true)) continue;
    if (const int64_t paid = asSent ? asSent->pays.value_or(0) : 0; paid > 0) {
      pets.activities().showOnTheFarm({redDiamonds(paid)});
    }
  }
  // A record asked before the latest reward was answered had not counted it.
  if (!rewardAnswered_.olderThanAnswer()) return;
  for (const int total : held) {
    if (!boolGetRwWithDay(total)) received_.push_back(total);
  }
}

std::optional<int64_t> SignActivity::amountOf(int total) const {
  const auto row = std::ranges::find(rows_, total, &Row::total);
  return row != rows_.end() ? std::optional(row->rd) : std::nullopt;
}

SendResult SignActivity::requestRecSignActReward(int total) {
  ClaimDoubts& doubts = gMgr->getPetManager().doubts();
  const ClaimKey claim{std::string(kRewardClaim), total};
  const auto responseRecSignAward = [this, claim, total](const Answer<SignActReceipt>& answer) {
    rewardAnswered_.answered();
    if (gMgr->getPetManager().doubts().settle(claim, answer.code, {kRewardTaken}) ==
        ClaimDoubts::Outcome::kPaidEarlier) {
      received_.push_back(total);
      sendMsg(EVENT_RESPONSE_REC_SIGN_AWARD, {NetCode::OK});
      return gMgr->getPetManager().boxes().claimAnswered();
    }
    if (answer.ok()) {
      gMgr->getPetManager().wallet().setTotalRedDiamond(answer.data.rd);
      gMgr->getPetManager().doubts().paidByAnother(amountOf(total).value_or(0));
      received_.push_back(answer.data.total.value_or(total));
    }
    ClaimDoubts::tellServerFault(answer.code);
    sendMsg(EVENT_RESPONSE_REC_SIGN_AWARD, answer);
    gMgr->getPetManager().boxes().claimAnswered();
  };
  // Nothing settles its doubt once the activity is over: it must not come between a seat box's figure and its
  // balances.
  if (const SendResult waits = gMgr->getPetManager().boxes().waitForTheBoxes(claim); !waits) {
    sendMsg(EVENT_RESPONSE_REC_SIGN_AWARD, {Reply::kTransportFailure});
    return waits;
  }
  const SendResult sent = doubts.send(claim, AsSent{.pays = amountOf(total)}, [&] {
    return callServer<SignActReceipt>(*this, claim.method, Json::Object{{"rc_lv", total}}, responseRecSignAward);
  });
  // The panel offers it again, its video kept: the player has been told why it did not go.
  if (!sent) sendMsg(EVENT_RESPONSE_REC_SIGN_AWARD, {Reply::kTransportFailure});
  return sent;
}

}  // namespace lumora
