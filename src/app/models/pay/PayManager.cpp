#include "app/models/pay/PayManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/configs/OnlineParams.h"
#include "app/configs/Tables.h"
#include "app/models/Managers.h"
#include "app/models/pay/BagManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/save/PetSave.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaultManager.h"
#include "base/Bounded.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

/// The test types answer after this many seconds, as a server would.
constexpr double kTestAnswerDelay = 0.5;

/// In the pet save: the goods paid for, in the order of their first payments.
constexpr Key<std::vector<int64_t>> kPaidGoodsIds{"paidgoodsids"};

}  // namespace

PayManager& Managers::getPayManager() { return getManager<PayManager>(); }

bool isTestPayType(int payType) {
  return payType == PayType::kTestSuccess || payType == PayType::kTestFail || payType == PayType::kTestUnknown;
}

bool PayManager::isOpen() const { return gParamsManager->getBoolValue(kConfigPayOpen); }

std::optional<int> PayManager::getGoodsRecommendPayType(const GoodsData& goods) const {
  for (const auto& list : {goods.getRecommendPayTypeList(), goods.getNotRecommendPayTypeList()}) {
    const auto found = std::ranges::find_if(list, [this](int type) { return enablePayType(type); });
    if (found != list.end()) return *found;
  }
  return std::nullopt;
}

std::optional<PayTypeRow> PayManager::getPayTypeDataWithId(int id) const {
  const PayTypeRow* row = gTables->payTypes().find(id);
  if (!row) return std::nullopt;
  return *row;
}

std::string PayManager::getConfirmTitle() const { return gParamsManager->getNormalValue(kConfigPayConfirmTitle); }

// A desktop has no store app, so only the test types are usable; a phone's native side would add its own.
bool PayManager::enablePayType(int payType) const {
  return isTestPayType(payType) && gTables->payTypes().find(payType) != nullptr;
}

std::string PayManager::makeOrderId(int64_t pid, int64_t goodsId) {
  return fmt::format("{}{:03}{:06}", pid, goodsId % 1000, ++orderCounter_);
}

PayStart PayManager::payGoods(const Goods& goods, int payType, const std::string& reason, const std::string& orderId,
                              const Coupon& coupon) {
  OrderData::Params order{.payType = payType,
                          .reason = reason,
                          .status = OrderStatus::kCallPayFailed,
                          .orderId = orderId.empty() ? makeOrderId(0, goods ? goods->id : 0) : orderId,
                          .goodsData = goods,
                          .price = goods ? goods->getRmb().value_or(0) : 0,
                          .coupon = coupon};
  if (!goods) return {.message = "商品不存在"};
  if (pending_.contains(order.orderId)) return {.message = "订单正在支付中"};
  if (!isTestPayType(payType)) {
    // The native side answers at once; an empty answer is a refusal, which is all that a desktop gives.
    const std::string answer =
        gAppMiddleMgr->pay_pay({.gid = static_cast<int>(goods->id),
                                .price = wholeOf<int>(std::floor(order.price * 100), Bound::kCount),
                                .payType = payType,
                                .productName = goods->name,
                                .orderId = order.orderId});
    if (answer.empty()) {
      std::string message = "此设备不支持该支付方式";
      order.errMsg = message;
      return {.order = OrderData::create(std::move(order)), .message = std::move(message)};
    }
  }
  order.status = OrderStatus::kPaying;
  pending_.insert_or_assign(order.orderId, order);
  if (payType == PayType::kTestSuccess || payType == PayType::kTestFail) {
    const OrderStatus outcome = payType == PayType::kTestSuccess ? OrderStatus::kSuccess : OrderStatus::kFailed;
    runtime().scheduler.after(*this, kTestAnswerDelay,
                              [this, id = order.orderId, outcome] { answerOrder(id, outcome, "测试支付失败"); });
  }
  return {.ok = true, .orderId = order.orderId};
}

void PayManager::answerOrder(const std::string& orderId, OrderStatus status, std::string errMsg) {
  const auto found = pending_.find(orderId);
  if (found == pending_.end()) return;
  OrderData::Params order = std::move(found->second);
  pending_.erase(found);
  order.status = status;
  if (status == OrderStatus::kSuccess) {
    order.errMsg.clear();
    order.items = order.goodsData->items;
    if (!hasPaid(order.goodsData->id)) order.firstItems = order.goodsData->firstItems;
    recordPaid(order.goodsData->id);
    if (order.coupon) gMgr->getBagManager().spendCoupon(*order.coupon);
  } else {
    order.errMsg = std::move(errMsg);
  }
  sendMsg(EVENT_PAY_RESULT, {OrderData::create(std::move(order))});
}

bool PayManager::hasPaid(int64_t goodsId) const {
  if (paidGoods_.contains({getValue(kPid), goodsId})) return true;
  const std::vector<int64_t> saved = gMgr->getPetManager().save().getValueForKey(kPaidGoodsIds);
  return std::ranges::find(saved, goodsId) != saved.end();
}

void PayManager::recordPaid(int64_t goodsId) {
  paidGoods_.insert({getValue(kPid), goodsId});
  PetSave& save = gMgr->getPetManager().save();
  std::vector<int64_t> paid = save.getValueForKey(kPaidGoodsIds);
  if (std::ranges::find(paid, goodsId) != paid.end()) return;
  paid.push_back(goodsId);
  save.setValueForKey(kPaidGoodsIds, paid);
}

}  // namespace lumora
