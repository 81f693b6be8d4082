// The click counts of the purchase path: which pay dialog showed, which button was pressed, how an order ended.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/models/pay/OrderData.h"

namespace lumora::paystat {

/// A pay dialog has shown; `shown` lists the pay types that it offered.
void stLEPayAlertShowed(const std::string& reason, int64_t goodsId, std::optional<int> payType,
                        const std::vector<int>& shown, bool hasFirstGift);
void stLEPayAlertButtonClicked(const std::string& reason, int64_t goodsId, std::optional<int> payType,
                               const std::string& button, const std::vector<int>& shown, bool hasFirstGift);
/// The end of an order, also of one that failed before the payment started.
void stOrderStatus(const OrderData& order, bool hasFirstGift);
/// The confirmation of a payment was answered.
void stPayConfirm(int64_t diamonds, const std::string& reason, int64_t goodsId, bool confirmed,
                  std::optional<int> payType, bool hasFirstGift);
/// A button of a success dialog: "关闭", "VIP特权" or "确定".
void stPaySuccessButton(const std::string& reason, int64_t goodsId, const std::string& button);

}  // namespace lumora::paystat
