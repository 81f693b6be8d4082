#include "app/models/pet/reddiamond/Cashout.h"

#include <algorithm>
#include <cmath>

#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/RedDiamondRows.h"
#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/Lookup.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/user/UserManager.h"
#include "app/utils/MsgManager.h"
#include "app/utils/ZyTime.h"
#include "base/Bounded.h"
#include "common/WallClock.h"

namespace lumora {
namespace {

/// The server's words that the once-only tier has been used, and that a tier cools down after a use. The game sends
/// a cash-out only for a tier that is free, so either, to the retry of a cash-out in doubt, means that one was paid.
constexpr int kTierUsedUp = 705;
constexpr int kTierCooling = 702;
/// A tier's cash-out, to whichever wallet: one claim, which a retry through the other wallet settles too.
constexpr std::string_view kCashouts[] = {"brlWithdraw", "redPacketWxCashout", "redPacketAlipayCashout"};

int64_t redDiamondsOf(double yuan) { return wholeOf<int64_t>(std::round(yuan * kRedDiamondsPerYuan)); }

}  // namespace

void Cashout::initRdConfigs() {
  tiers_.clear();
  for (const CashoutRow& row : gTables->cashout(pets_.tables().getRdCfgTag().value_or(""))) {
    tiers_.push_back({{}, row.id, row.rd, row.rmb, row.isFixed()});
  }
}

CashoutTier* Cashout::findTier(int id) { return findBy(tiers_, &CashoutTier::id, id); }

void Cashout::setRedPacketData(RedPacketData data) {
  if (redPacket_ && cashedOut_.olderThanAnswer()) {
    // Asked before the latest cash-out was answered, it had not counted it: the tiers stay as that answer left them.
    data.opts = redPacket_->opts;
    data.onceOpt = redPacket_->onceOpt;
  } else {
    for (CashoutTier& tier : tiers_) tier.coolEndTime = 0;
    for (const TierOption& option : data.opts) {
      CashoutTier* tier = findTier(option.id);
      if (!tier) continue;
      static_cast<TierLimits&>(*tier) = option;
      tier->coolEndTime = option.endTp;
    }
  }
  redPacket_ = std::move(data);
  settleByRecord();
}

void Cashout::settleByRecord() {
  ClaimDoubts& doubts = pets_.doubts();
  for (const std::string_view method : kCashouts) {
    const std::optional<int64_t> id = doubts.idInDoubt(method);
    const CashoutTier* tier = id ? findTier(static_cast<int>(*id)) : nullptr;
    if (!tier) continue;
    // The game sends a cash-out only for a tier that is free: one used since was used by it, and one free still was
    // not, for a paid one cools down for longer than a claim waits for its answer. A rest that ends after the claim
    // went began with it, also once it has run out.
    const ClaimKey key{std::string(method), *id};
    const std::optional<AsSent> asSent = doubts.asSent(key);
    const bool restedSince = asSent && asSent->time && tier->coolEndTime > *asSent->time;
    const bool used = tier->level == TierLimits::kUsedUp || ZyTime::GetCurrentTime() < tier->coolEndTime ||
                      restedSince || (tier->id == kOneTimeCashoutId && redPacket_->onceOpt == 1);
    if (!doubts.recordShows(key, used)) continue;
    if (method == "redPacketWxCashout") requestEarlierRedPacketCode();
  }
}

SendResult Cashout::requestRedPacketPullData() {
  return callServer<Json>(*this, "redPacketPullData", {}, [this](const Answer<Json>& reply) {
    // Read over what is held, which thus stays wherever the reply says nothing.
    const RedPacketData held{alipay_.value_or(AlipayData{}), {}, redPacket_ ? redPacket_->onceOpt : std::nullopt};
    const Answer<RedPacketData> answer{reply.code, fromJsonOr(reply.data, held)};
    if (answer.ok()) {
      setRedPacketData(answer.data);
      setAlipayData(answer.data.account, answer.data.name);
    }
    toastFailure(answer.code, {}, "网络处理异常，无法获取红钻信息");
    sendMsg(EVENT_RESPONSE_RED_PACKET_PULL_DATA, answer);
  });
}

SendResult Cashout::requestRedPacketOrders() {
  return callServer<CashoutOrders>(*this, "redPacketPullOrders", {}, [](const auto& answer) {
    toastFailure(answer.code, {}, kCannotClaimText);
    sendMsg(EVENT_RESPONSE_RED_PACKET_ORDERS, answer);
  });
}

SendResult Cashout::requestBrelCashout(int tierId, BrelWallet wallet) {
  const BrelDeviceInfo& device = gMgr->getUserManager().getBrelDeviceInfo();
  const Json::Object params{{"opt_id", tierId},
                            {"tk", toJson(device.tk)},
                            {"tuid", toJson(device.tuid)},
                            {"wd_type", std::to_string(static_cast<int>(wallet))}};
  const CashoutTier* tier = findTier(tierId);
  return sendCashout("brlWithdraw", tierId, params, tier ? tier->rd : 0, EVENT_RESPONSE_BREL_CASHOUT);
}

SendResult Cashout::requestWxCashout(int tierId, double yuan) {
  return sendCashout("redPacketWxCashout", tierId, Json::Object{{"id", tierId}, {"money", yuan}}, redDiamondsOf(yuan),
                     EVENT_RESPONSE_WX_CASHOUT);
}

SendResult Cashout::requestAliCashout(const std::string& account, const std::string& name, int tierId, double yuan) {
  const Json::Object params{{"IDCid", ""}, {"IDCname", name}, {"account", account}, {"id", tierId}, {"money", yuan}};
  return sendCashout("redPacketAlipayCashout", tierId, params, redDiamondsOf(yuan), EVENT_RESPONSE_ALI_CASHOUT,
                     [=, this] { setAlipayData(account, name); });
}

SendResult Cashout::sendCashout(std::string_view method, int tierId, Json params, int64_t spends,
                                Event<Answer<CashoutResult>> event, std::function<void()> paid) {
  ClaimDoubts& doubts = pets_.doubts();
  // The claim in doubt may have gone to the other wallet: that one is what the server may have paid.
  const ClaimKey claim = doubts.sameClaim(kCashouts, {std::string(method), tierId});
  return doubts.send(claim, AsSent{.pays = -spends}, [&] {
    return callServer<CashoutResult>(*this, method, std::move(params),
                                     [this, event, claim, spends, paid = std::move(paid)](const auto& answer) {
                                       if (answer.ok() && paid) paid();
                                       didCashOut(answer, event, claim, spends);
                                     });
  });
}

void Cashout::didCashOut(const Answer<CashoutResult>& answer, Event<Answer<CashoutResult>> event,
                         const ClaimKey& settled, int64_t spent) {
  cashedOut_.answered();
  if (pets_.doubts().settle(settled, answer.code, {kTierUsedUp, kTierCooling}) == ClaimDoubts::Outcome::kPaidEarlier) {
    // The tier's state and the order are the server's to tell.
    if (settled.id == kOneTimeCashoutId && redPacket_) redPacket_->onceOpt = 1;
    requestRedPacketPullData();
    if (settled.method == "redPacketWxCashout") return requestEarlierRedPacketCode();
    return sendMsg(event, {NetCode::OK});
  }
  if (answer.ok()) {
    pets_.wallet().setTotalRedDiamond(answer.data.rDiamond);
    // What it took is not taken for a claim in doubt that paid nothing.
    pets_.doubts().paidByAnother(-spent);
  }
  if (const auto& used = answer.data.opt; used && answer.ok()) {
    if (CashoutTier* tier = findTier(used->id)) {
      tier->coolEndTime = used->endTp;
      tier->level = used->level;
    }
    if (used->id == kOneTimeCashoutId && redPacket_) redPacket_->onceOpt = 1;
  }
  toastFailure(answer.code,
               {{701, "累计登录天数不够，暂时不能对该档次进行提现"},
                {kTierCooling, "该档次正在冷却中，暂时不能对该档次进行提现"},
                {710, "数据异常，请退出并重新启动游戏，再进行提现"},
                {711, "当前档次提现次数用完"},
                {712, "提现广告次数不够"},
                {kTooFewFriends, "提现邀请等级玩家不够"}},
               kCannotClaimText);
  sendMsg(event, answer);
}

void Cashout::requestEarlierRedPacketCode() {
  callServer<CashoutOrders>(*this, "redPacketPullOrders", {}, [](const auto& answer) {
    // The code of the cash-out that went through is the newest among the orders.
    CashoutResult paid;
    int64_t newest = 0;
    for (const CashoutOrder& order : answer.data.orders) {
      if (order.t != CashoutOrder::kRedPacketCode || order.tp < newest) continue;
      newest = order.tp;
      paid.exCode = order.code;
    }
    sendMsg(EVENT_RESPONSE_WX_CASHOUT, {NetCode::OK, paid});
  });
}

std::optional<int64_t> Cashout::coinTaskEnd() const {
  const auto registered = gMgr->getLoginManager().getRegisterTime();
  if (!registered) return std::nullopt;
  // Both numbers are the server's: within their bounds the sum cannot overflow, and a window of any size ends once
  // the calendar does.
  const double hours = coinTask_ ? coinTask_->dtHour : 0;
  const auto window = wholeOf<int64_t>(std::round(hours * static_cast<double>(kSecondsPerHour)), Bound::kCount);
  return std::min(bounded(*registered, Bound::kWhole) + window, kLatestShownTime);
}

bool Cashout::isNeedShowLjb() const {
  const auto end = coinTaskEnd();
  return end && ZyTime::GetCurrentTime() < *end;
}

void Cashout::requestGetLjbCode() {
  codeCall_.send<LjbData>("getLjbCode", {}, [this](const auto& answer) {
    if (answer.ok()) {
      if (!coinTask_) coinTask_.emplace();
      if (!answer.data.code.empty()) coinTask_->code = answer.data.code;
    }
    toastFailure(answer.code, {{976, "活动已经过期，无法获得任务码"}, {977, "任务码获取失败，请稍后再试"}},
                 tryLaterText(answer.code));
    sendMsg(EVENT_RESPONSE_GET_LJB_CODE, {answer.code});
  });
}

}  // namespace lumora
