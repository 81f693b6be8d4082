/*
 * Fetches the withdrawal records on entering and lists them in a one-column grid. The grid builds
 * its cells by index from `orders_`, so the answer's handler fills and sorts that vector before it
 * sets the cell count and reloads.
 */
#include "app/views/alert/cashout/TXHisAlertLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/pet/PetManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/views/alert/cashout/CopyCode.h"
#include "app/views/public/GridViewLayer.h"
#include "base/Text.h"
#include "common/WallClock.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr GridViewLayer::Layout kGrid{.column = 1, .cellSize = {590, 107}, .cellPaddingSize = {4, 4}};
constexpr Color kPaidColor{0, 157, 37};
constexpr Color kUnpaidColor{244, 0, 0};

// A status outside the three cases falls through to the text for an order still under review.
const char* statusText(OrderStatus status) {
  switch (status) {
    case OrderStatus::kPaid:
      return "提现成功";
    case OrderStatus::kFailed:
      return "提现失败";
    case OrderStatus::kRefused:
      return "拒绝提现";
  }
  return "审核中";
}

// The code is added only when it tells of something unusual: OK and 0 give the bare date, while 7
// would add "(7)".
std::string timeText(const CashoutOrder& order) {
  const bool normal = order.status_code == NetCode::OK || order.status_code == 0;
  return dateString(order.tp) + (normal ? "" : fmt::format("({})", order.status_code));
}

// Red-packet codes and plain orders share one cell. A code shows itself with a copy button and
// hides the status; an order shows its id and status without the button.
std::unique_ptr<Node> createOrderCell(const CashoutOrder& order) {
  auto cell = getCcsViewByName("ccs/app/alert/node_txhis_cell");
  const bool isCode = order.t == CashoutOrder::kRedPacketCode;
  view<Label>(*cell, "labRmb").setText(numberText(order.money) + "元");
  view<Label>(*cell, "labTime").setText(timeText(order));
  view<Label>(*cell, "labTitle").setText(isCode ? "红包码 : " : "订单号 : ");
  view<Label>(*cell, "labOrder").setText(isCode ? order.code : order.id);

  Label& status = view<Label>(*cell, "labStatus");
  status.setVisible(!isCode);
  status.setText(statusText(order.status));
  // Red covers everything not paid, including orders under review.
  status.setTextColor(order.status == OrderStatus::kPaid ? kPaidColor : kUnpaidColor);
  // The code is copied into the handler, so replacing `orders_` later does not affect a cell
  // already built.
  setClickHandler(*cell, "btnCopy", [code = order.code] { copyCode(code); })->setVisible(isCode);
  return cell;
}

}  // namespace

void TXHisAlertLayer::init() {
  setLayout("ccs/app/alert/layer_txhis_alert");
  setCloseButton();
  Node& panel = view(*this, "pnlScrollView");
  grid_ = panel.add<GridViewLayer>(panel.contentSize(), kGrid,
                                   [this](size_t index) { return createOrderCell(orders_[index]); });
}

void TXHisAlertLayer::onEnterTransitionFinish() {
  regMsg(
      this, [this](const Answer<CashoutOrders>& answer) { handleResponseRedPacketOrders(answer); },
      EVENT_RESPONSE_RED_PACKET_ORDERS);
  gMgr->getPetManager().cashout().requestRedPacketOrders();
}

void TXHisAlertLayer::handleResponseRedPacketOrders(const Answer<CashoutOrders>& answer) {
  // After a failed fetch neither the list nor the empty notice is touched, so a failure is not
  // shown as an empty history.
  if (!answer.ok()) return;
  orders_ = answer.data.orders;
  // Orders with the same time keep the sequence in which the server sent them.
  std::ranges::stable_sort(orders_, std::greater(), &CashoutOrder::tp);
  view<Label>(*this, "labEmpty").setText(orders_.empty() ? "提现记录为空~" : "");
  view(*this, "imgEmpty").setVisible(orders_.empty());
  grid_->setCellNumber(orders_.size());
  grid_->reloadView();
}

void TXHisAlertLayer::close() {
  sendMsg(EVENT_REFRESH_REDPOINT);
  hide();
}

void showTXHisAlert() { pushAlert<TXHisAlertLayer>(); }

}  // namespace lumora
