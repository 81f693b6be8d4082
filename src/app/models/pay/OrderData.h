// One payment of a goods item: what was bought, how, why, and what came of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/models/item/AwardData.h"
#include "app/models/pay/CouponItem.h"
#include "app/models/pay/GoodsData.h"

namespace lumora {

enum class OrderStatus {
  kNone = 0,
  kPaying = 1,
  kSuccess = 2,
  kFailed = 3,
  /// The payment could not even be started.
  kCallPayFailed = 4,
  kUnknown = 5,
};

/// The order id of a failure that happened before any order existed.
inline constexpr std::string_view kNoOrderId = "--";

class OrderData {
 public:
  struct Params {
    std::string errMsg;
    std::optional<int> payType;
    std::string reason;
    OrderStatus status = OrderStatus::kNone;
    std::string orderId;
    Goods goodsData;
    std::vector<GoodsItem> items, vipItems, firstItems;
    std::vector<GoodsItem> rebateItems;
    std::optional<double> rebateBuff;
    /// In yuan, or in fen where the caller says so.
    double price = 0;
    Coupon coupon;
    std::optional<int> errCode;
  };

  static OrderData create(Params params) { return OrderData(std::move(params)); }

  const Goods& getGoodsData() const { return params_.goodsData; }
  std::optional<int> getPayType() const { return params_.payType; }
  const std::string& getReason() const { return params_.reason; }
  const std::string& getErrorMsg() const { return params_.errMsg; }
  const std::string& getOrderId() const { return params_.orderId; }
  OrderStatus getStatus() const { return params_.status; }
  double getPrice() const { return params_.price; }
  /// None when the order granted nothing.
  std::optional<AwardData> getAwardData() const;
  const std::vector<GoodsItem>& getRebateItems() const { return params_.rebateItems; }
  std::optional<double> getRebateBuff() const { return params_.rebateBuff; }
  const Coupon& getCouponItemData() const { return params_.coupon; }
  /// The name of the pay type, or empty.
  std::string getPayname() const;
  int getErrCode() const { return params_.errCode.value_or(0); }

 private:
  explicit OrderData(Params params) : params_(std::move(params)) {}

  Params params_;
};

}  // namespace lumora
