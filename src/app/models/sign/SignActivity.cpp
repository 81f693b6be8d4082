#include "app/models/sign/SignActivity.h"

#include <algorithm>

#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/utils/MsgManager.h"
#include "app/utils/ZyTime.h"

namespace lumora {
namespace {

constexpr int64_t kActivitySeconds = 7 * kSecondsPerDay;

}  // namespace

void SignActivity::setSignActEndTime(int64_t time) {
  endTime_ = time;
  if (boolInSignActTime()) requestContinuousSignData();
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
  for (const Row& row : rewards_.rows) {
    const auto open = signCount_ >= row.total ? kClaimable : kNotReached;
    rewards.push_back({row.total, row.rd, boolGetRwWithDay(row.total) ? kReceived : open});
  }
  std::ranges::stable_sort(rewards, {}, &SignActReward::total);
  return rewards;
}

bool SignActivity::boolGetRwWithDay(int total) const { return std::ranges::count(rewards_.received, total) > 0; }

int SignActivity::getUnreadNum() const {
  if (!boolInSignActTime()) return 0;
  return static_cast<int>(
      std::ranges::count(getSignActRwDatas(), SignActReward::Status::kClaimable, &SignActReward::status));
}

SendResult SignActivity::requestContinuousSignData() {
  return callServer<Rewards>(*this, "fetchSignActivityData", {}, [this](const Answer<Rewards>& answer) {
    if (answer.ok()) rewards_ = answer.data;
  });
}

SendResult SignActivity::requestRecSignActReward(int total) {
  const auto responseRecSignAward = [this, total](const Answer<SignActReceipt>& answer) {
    if (answer.ok()) {
      gMgr->getPetManager().wallet().setTotalRedDiamond(answer.data.rd);
      rewards_.received.push_back(answer.data.total.value_or(total));
    }
    sendMsg(EVENT_RESPONSE_REC_SIGN_AWARD, answer);
  };
  return callServer<SignActReceipt>(*this, "rcSignActivityReward", Json::Object{{"rc_lv", total}},
                                    responseRecSignAward);
}

}  // namespace lumora
