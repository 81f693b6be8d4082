/*
 * Keeps the run of daily sign-ins and a short window of day states, saved as one record. Reading
 * through getSignInfo first brings that record up to today, restarting a lapsed run and opening
 * the day as pending. A successful draw marks the day signed, and claiming its gold marks it
 * received; both then save. Sign information and gold claims are answered on the phone, through
 * the same events as a server's reply.
 */
#include "app/models/sign/SignManager.h"

#include <algorithm>
#include <cmath>

#include "app/configs/Tables.h"
#include "app/configs/rows/GoldRows.h"
#include "app/configs/rows/SignRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/save/SaveKeys.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/st/STManager.h"
#include "app/network/RequestBase.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"

namespace lumora {
namespace {

constexpr Key<SignInfo> kSignInfo{"kSignInfo"};
constexpr Key<bool> kFirstDrawFlag{"kFirstDrawFlag"};

constexpr int kWindowDays = 5;
/// From one level above this, each level starts the gold rewards a day further down their table.
constexpr int kLevelsWithoutHeadStart = 19;

}  // namespace

SignManager& Managers::getSignManager() { return getManager<SignManager>(); }

void SignManager::init() {
  ManagerBase::init();
  signInfo_ = getValue(kSignInfo);
}

void SignManager::clearLocalData() {
  activity_.forgetThePlayer();
  drawOnItsWay_ = false;
  isDidGetSignInfo_ = false;
  setValue(kLastDrawAngle, 0);
  signInfo_ = {};
  gUserDefaultMgr->removeValue(kSignInfo);
  setTodayValue(petkey::kTodayDrawed, false);
}

void SignManager::signDrawSuccess(int signDay) {
  drawAnswered_.answered();
  setTodayValue(petkey::kTodayDrawed, true);
  // Fetched before lstTime is overwritten, as the gap must be measured from the previous sign. A
  // run of 4 that has lapsed thus becomes 0 here and 1 below, not 5.
  SignInfo& info = getSignInfo();
  ++info.totalTimes;
  info.lstTime = ZyTime::GetCurrentTime();
  info.rdSignDay = signDay;
  setSignState(info.totalTimes, SignState::kSigned);
  setValue(kSignInfo, info);
  setValue(kFirstDrawFlag, true);

  using enum SignRewardKind;
  gZySTMgr->stLEGetSignRewardSuccess(gParamsManager->isRdOpen() ? kRedDiamondWheel : kDiamondWheel);
  activity_.setSignCount(activity_.getSignCount() + 1);
  sendMsg(EVENT_RESPONSE_CONTINUOUS_SIGN, {NetCode::OK});
}

void SignManager::takeRecordedSignCount(int count) {
  // An older count would undo the one that signDrawSuccess added.
  if (!olderThanTheLastDraw()) activity_.setSignCount(count);
}

bool SignManager::boolTodayIsSignAction() const { return getTodayValue(petkey::kTodayDrawed); }

int SignManager::getSignUnreadNum() {
  const auto signedDays = std::ranges::count(getSignInfo().gotStates, SignState::kSigned, &SignDay::state);
  // With two days signed but unclaimed, today undrawn and no activity reward, the badge shows 3;
  // with red diamonds open it shows 1.
  const int cumulative = gParamsManager->isRdOpen() ? 0 : static_cast<int>(signedDays);
  return cumulative + (boolTodayIsSignAction() ? 0 : 1) + activity_.getUnreadNum();
}

SignInfo& SignManager::getSignInfo() {
  // A difference of one day continues the run; two or more restart it at day 1.
  if (ZyTime::getDeltaDay(ZyTime::GetCurrentTime(), signInfo_.lstTime) > 1) {
    signInfo_.totalTimes = 0;
    signInfo_.gotStates.clear();
    gMgr->getPetManager().flags().resetSignLevel();
  }
  if (!boolTodayIsSignAction()) {
    const int today = signInfo_.totalTimes + 1;
    auto& window = signInfo_.gotStates;
    // Windows go by fives: with day 1 in front, day 5 still fits, but on day 6 the list is cleared
    // and starts at 6. States of the cleared days are gone, claimed or not.
    if (!window.empty() && window.front().day <= today - kWindowDays) window.clear();
    setSignState(today, SignState::kPending);
  }
  return signInfo_;
}

std::optional<SignState> SignManager::getSignState(int day) const {
  const auto entry = std::ranges::find(signInfo_.gotStates, day, &SignDay::day);
  if (entry == signInfo_.gotStates.end()) return std::nullopt;
  return entry->state;
}

void SignManager::setSignState(int day, SignState state) {
  auto& window = signInfo_.gotStates;
  if (const auto entry = std::ranges::find(window, day, &SignDay::day); entry != window.end()) {
    entry->state = state;
  } else {
    // Appending keeps the entry added first in front, which getSignInfo compares with today.
    window.push_back({day, state});
  }
}

double SignManager::getSignAward(int day) const {
  if (gParamsManager->isRdOpen()) {
    const auto& rewards = gTables->signDayDiamonds();
    return static_cast<double>(rewards.at(std::min(day, rewards.back().day)).reward);
  }
  const auto& limits = gTables->signGoldLimits();
  const auto& gold = gTables->signDayGold();
  const int level = std::clamp(gMgr->getPetManager().flags().getFirstSignLevel(), 1, limits.back().level);
  // At level 22 the head start is 3, so day 2 reads row 5. Past the last row the last one repeats,
  // and the level's limit caps the coins.
  const int headStart = std::max(level - kLevelsWithoutHeadStart, 0);
  return std::min(gold.at(std::min(headStart + day, gold.back().day)).coin, limits.at(level).coin);
}

void SignManager::requestSignInfo() {
  const SignInfo info = getSignInfo();
  isDidGetSignInfo_ = true;
  sendMsg(EVENT_RESPONSE_SIGN_INFO, {NetCode::OK, info});
}

SendResult SignManager::requestGetSignAward(int day, double gold) {
  // This refusal comes back only as the result, with no event; an already claimed day is refused
  // through the event's code instead.
  if (day <= 0) return {false, "参数错误"};
  const auto onAnswer = [=, this](const RequestBase& request) {
    responseSignAward(request.getCode(), day, {ItemId::kGold, gold});
  };
  // As a request, so that a refusal reaches the statistics like any server's.
  const bool isTaken = getSignState(day) == SignState::kReceived;
  RequestBase(Json::Object{{"day", day}}, onAnswer, "user_sign_award")
      .handleResponse({.E = isTaken ? NetCode::SIGN_ROULETTE::AWARD_ALREADY : Reply::kSuccess});
  return {};
}

void SignManager::responseSignAward(int code, int day, const Item& gold) {
  if (code == NetCode::OK) {
    // The day is marked and saved before the gold is added, so a repeated claim finds it received.
    setSignState(day, SignState::kReceived);
    setValue(kSignInfo, signInfo_);
    gMgr->getPetManager().wallet().addGold(gold.count);
    gZySTMgr->stLEGetSignRewardSuccess(SignRewardKind::kCumulative, day);
  }
  // Sent on refusal too, with the same gold in it: listeners must go by the code.
  sendMsg(EVENT_RESPONSE_SIGN_AWARD, {{code, {.items = {gold}}}, day});
}

bool SignManager::isAllAwardGot() const {
  const auto& days = signInfo_.dayInfoList;
  const auto isReceived = [](const SignInfo::DayInfo& day) { return day.status == SignState::kReceived; };
  // The empty check matters, since all_of holds for an empty list.
  return days && !days->empty() && std::ranges::all_of(*days, isReceived);
}

// Adds up i to the power p for i from 1 to n: n = 3 and p = 2 give 1 + 4 + 9 = 14, and n below 1
// gives 0.
double SignManager::getAsynParam(int n, double p) {
  double sum = 0;
  for (int i = 1; i <= n; ++i) sum += std::pow(i, p);
  return sum;
}

}  // namespace lumora
