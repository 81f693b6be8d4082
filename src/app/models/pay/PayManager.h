// The payment channel: which pay types this device can use, the start of a payment, and its result. A desktop has no
// native payment: the money types refuse at once, and only the test types answer, from memory. No money moves.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "app/configs/rows/ShopRows.h"
#include "app/models/ManagerBase.h"
#include "app/models/pay/OrderData.h"
#include "base/Event.h"

namespace lumora {

/// The ids of the pay-type table.
namespace PayType {
inline constexpr int kSms = 1;
inline constexpr int kAlipay = 2;
inline constexpr int kWeixinPay = 4;
inline constexpr int kBankPay = 8;
inline constexpr int kOtherPay = 16;
inline constexpr int kTestSuccess = 32;
inline constexpr int kTestFail = 64;
inline constexpr int kTestUnknown = 128;
}  // namespace PayType

bool isTestPayType(int payType);

/// The end of a payment that was started: success, failure, or no word at all (then nothing is sent).
struct PayResult {
  OrderData order;
};
inline constexpr Event<PayResult> EVENT_PAY_RESULT{"didPayResult"};

struct PayStart {
  bool ok = false;
  /// The order that failed to start, when one was made.
  std::optional<OrderData> order;
  std::string message;
  /// Of the payment that went out.
  std::string orderId;
};

class PayManager : public ManagerBase {
 public:
  /// The online switch "payOpen".
  bool isOpen() const;
  /// The first pay type of the goods that this device can use, recommended ones first; none when it can use none.
  std::optional<int> getGoodsRecommendPayType(const GoodsData& goods) const;
  std::optional<PayTypeRow> getPayTypeDataWithId(int id) const;
  /// The title of a recharge button.
  std::string getConfirmTitle() const;
  bool enablePayType(int payType) const;
  /// Text-message payments are confirmed by the player before they go out.
  bool isSmsNeedConfirm() const { return true; }
  std::string makeOrderId(int64_t pid, int64_t goodsId);

  /// Starts a payment; its end comes as EVENT_PAY_RESULT. An order that is still being paid is not paid again.
  PayStart payGoods(const Goods& goods, int payType, const std::string& reason, const std::string& orderId,
                    const Coupon& coupon);
  /// The server's word on an order. Only the first word counts; an order that is not awaited is ignored.
  void answerOrder(const std::string& orderId, OrderStatus status, std::string errMsg = {});
  bool isPaying(const std::string& orderId) const { return pending_.contains(orderId); }
  /// Gives up waiting: a later word on the order is ignored.
  void abandonOrder(const std::string& orderId) { pending_.erase(orderId); }

  /// Whether this goods has been paid for before, by this player on this device. The record is kept in the pet save,
  /// so that its first-purchase items come once and not again after a restart.
  bool hasPaid(int64_t goodsId) const;

 private:
  void recordPaid(int64_t goodsId);

  std::map<std::string, OrderData::Params> pending_;
  /// Also of this run, for a run in which the pet save takes no writes: by player id and goods, since another player
  /// who logs in meanwhile has paid for nothing.
  std::set<std::pair<int64_t, int64_t>> paidGoods_;
  int64_t orderCounter_ = 0;
};

}  // namespace lumora
