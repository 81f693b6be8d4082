#include "app/models/pay/PayStatistics.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/models/Managers.h"
#include "app/models/st/STManager.h"

namespace lumora::paystat {
namespace {

// The event ids of the purchase path.
constexpr int kPayAlertShowed = 9101;
constexpr int kPayAlertButtonClicked = 9102;
constexpr int kOrderStatus = 9103;
constexpr int kPayConfirm = 9104;
constexpr int kPaySuccessButton = 9105;

std::string typeText(std::optional<int> payType) { return payType ? std::to_string(*payType) : std::string(); }

void record(int id, std::string label) { gMgr->getSTManager().addEvent(id, std::move(label)); }

}  // namespace

void stLEPayAlertShowed(const std::string& reason, int64_t goodsId, std::optional<int> payType,
                        const std::vector<int>& shown, bool hasFirstGift) {
  record(kPayAlertShowed, fmt::format("{}|{}|{}|{}|{}", reason, goodsId, typeText(payType), fmt::join(shown, ","),
                                      hasFirstGift ? 1 : 0));
}

void stLEPayAlertButtonClicked(const std::string& reason, int64_t goodsId, std::optional<int> payType,
                               const std::string& button, const std::vector<int>& shown, bool hasFirstGift) {
  record(kPayAlertButtonClicked, fmt::format("{}|{}|{}|{}|{}|{}", reason, goodsId, typeText(payType), button,
                                             fmt::join(shown, ","), hasFirstGift ? 1 : 0));
}

void stOrderStatus(const OrderData& order, bool hasFirstGift) {
  const Goods& goods = order.getGoodsData();
  record(kOrderStatus, fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", order.getReason(), goods ? goods->id : -1,
                                   goods ? order.getPrice() : -1, order.getOrderId(),
                                   static_cast<int>(order.getStatus()), typeText(order.getPayType()),
                                   order.getErrorMsg(), order.getPayname(), order.getErrCode(), hasFirstGift ? 1 : 0));
}

void stPayConfirm(int64_t diamonds, const std::string& reason, int64_t goodsId, bool confirmed,
                  std::optional<int> payType, bool hasFirstGift) {
  record(kPayConfirm, fmt::format("{}|{}|{}|{}|{}|{}", diamonds, reason, goodsId, confirmed ? "确定" : "取消",
                                  typeText(payType), hasFirstGift ? 1 : 0));
}

void stPaySuccessButton(const std::string& reason, int64_t goodsId, const std::string& button) {
  record(kPaySuccessButton, fmt::format("{}|{}|{}", reason, goodsId, button));
}

}  // namespace lumora::paystat
