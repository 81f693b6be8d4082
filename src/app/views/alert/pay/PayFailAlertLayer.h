// Tells the player that a payment failed and offers the way on: retry or pick another pay type, a row of pay-type
// tiles with more behind a button, or, for goods that cannot be paid at all, customer service.
#pragma once

#include <vector>

#include "app/models/pay/OrderData.h"
#include "app/uikit/controller/PayProtocal.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/alert/pay/PayWidgets.h"

namespace lumora {

class AlertFrameNode;
class ZyButton;

class PayFailAlertLayer : public AlertLayerBase, public PayOrderDialog {
 public:
  /// The dialog grows by this much when it shows more pay types.
  static constexpr float kMoreTypesHeight = 80;

  PayFailAlertLayer(OrderData order, PayAlertInfo configInfo);

  const OrderData& getOrderData() const override { return order_; }
  Coupon getRightButtonCoupon() const override;
  const Goods& getGoodsData() const { return order_.getGoodsData(); }
  const std::string& getReason() const { return reason_; }
  AlertFrameNode* getFrameNode() const { return frame_.get(); }
  const std::vector<PayTypeRow>& getDataSource() const { return moreTypes_; }
  const std::vector<int>& getShowPayTypeListOfPicker() const { return shown_; }
  ZyButton* getLeftButton() const { return left_.get(); }
  ZyButton* getRightButton() const { return right_.get(); }
  std::unique_ptr<Node> gridCellAtIndex(size_t index);
  void showMoreTypeList(const std::vector<int>& more);

 protected:
  void init() override;

 private:
  float layoutButtons(Node& content, float height);
  float layoutCells(Node& content, float height);
  float layoutContact(Node& content);
  std::unique_ptr<ZyButton> createCell(const PayTypeRow& payType);
  float layoutBottom(Node& bottom);
  void placeParts();
  void recordButton(const std::string& button, std::optional<int> payType = std::nullopt);
  void cellOnClicked(const PayTypeRow& payType, const Coupon& coupon);
  void leftOnClicked();
  void rightOnClicked();
  void closeOnClicked();

  OrderData order_;
  PayAlertInfo info_;
  std::string reason_;
  Weak<AlertFrameNode> frame_;
  Weak<Node> content_;
  Weak<Node> bottom_;
  Weak<ZyButton> left_;
  Weak<ZyButton> right_;
  Weak<ZyButton> more_;
  std::vector<int> shown_;
  std::vector<int> pendingMore_;
  std::vector<PayTypeRow> moreTypes_;
  float contentHeight_ = 0;
  float bottomHeight_ = 0;
  float frameHeight_ = 0;
  float contentFromTop_ = 0;
};

/// The alert record, with the goods' name ("商品" without one) and the order's error ("网络问题" without one).
PayAlertInfo payFailedAlertInfo(const OrderData& order);

Weak<PayFailAlertLayer> showPayFailedAlert(const OrderData& order, Weak<AlertDelegate> target = nullptr);

}  // namespace lumora
