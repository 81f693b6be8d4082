// Thanks the player after a money payment: a message, then by the goods either the main item in large with its gift
// lines flying into it, or a row of the items received; under a line the VIP progress and up to two buttons.
#pragma once

#include <vector>

#include "app/models/pay/OrderData.h"
#include "app/uikit/controller/PayProtocal.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/alert/pay/PayWidgets.h"

namespace lumora {

class AlertFrameNode;
class GridViewLayer;
class Label;
class NormalAlertLayer;
class ZyButton;

/// A line beside the big item: a first-purchase gift, a rebate or a VIP bonus.
struct PayGiftEntry {
  ItemData item;
  std::string flag;
  /// Set for a VIP bonus, whose flag is the level in digits over this icon.
  std::optional<std::string> vipIcon;
  std::optional<std::string> defaultPicture;
  bool animated = true;
};

class PaySuccessAlertLayer : public AlertLayerBase, public PayOrderDialog {
 public:
  PaySuccessAlertLayer(PayAlertInfo alertInfo, OrderData order);

  const OrderData& getOrderData() const override { return order_; }
  const Goods& getGoodsData() const { return order_.getGoodsData(); }
  Node* getFrameNode() const { return frame_.get(); }
  const std::vector<ItemData>& getDataSource() const { return dataSource_; }
  const std::vector<PayGiftEntry>& getGiftEntries() const { return gifts_; }
  Label* getBigCountLabel() const { return bigCount_.get(); }
  Node* getBigIcon() const { return bigIcon_.get(); }
  std::unique_ptr<Node> gridCellAtIndex(size_t index) const;
  void close() override { askTargetToClose(); }

 protected:
  void init() override;

 private:
  float layoutBigItem(Node& content, float top);
  float layoutGrid(Node& content, float top);
  void startGoldShower();
  void addGiftLine(Node& content, const PayGiftEntry& entry, Vec2 at, size_t index);
  void flyGift(Node& content, Node& line, const PayGiftEntry& entry);
  void rollUp(Node& line, double count);
  float layoutBottom(Node& bottom);
  bool showsVip() const;

  PayAlertInfo info_;
  OrderData order_;
  std::vector<ItemData> dataSource_;
  std::vector<PayGiftEntry> gifts_;
  Weak<Node> frame_;
  Weak<Node> bigIcon_;
  Weak<Label> bigCount_;
};

/// Thanks the player after buying goods: a message, the goods' items, and up to two buttons.
class BuySuccessfulAlertLayer : public AlertLayerBase {
 public:
  BuySuccessfulAlertLayer(PayAlertInfo alertInfo, Goods goods, std::optional<std::string> reason = std::nullopt);

  const Goods& getGoodsData() const { return goods_; }
  const std::optional<std::string>& getReason() const { return reason_; }
  Node* getFrameNode() const { return frame_.get(); }
  const std::vector<ItemData>& getDataSource() const { return dataSource_; }
  ZyButton* getLeftButton() const { return left_.get(); }
  ZyButton* getRightButton() const { return right_.get(); }
  std::unique_ptr<Node> gridCellAtIndex(size_t index) const;
  void close() override { askTargetToClose(); }

 protected:
  void init() override;

 private:
  PayAlertInfo info_;
  Goods goods_;
  std::optional<std::string> reason_;
  std::vector<ItemData> dataSource_;
  Weak<Node> frame_;
  Weak<ZyButton> left_;
  Weak<ZyButton> right_;
};

/// A row of item cells at the pay dialogs' spacing, `available` wide.
std::unique_ptr<GridViewLayer> createPayItemGrid(size_t count, float available,
                                                 std::function<std::unique_ptr<Node>(size_t)> cellAt);

/// The alert records of the two dialogs, their texts filled from the order's goods.
PayAlertInfo paySuccessAlertInfo(const OrderData& order);
PayAlertInfo buySuccessfulAlertInfo(const Goods& goods);

Weak<PaySuccessAlertLayer> showPaySuccessAlert(const OrderData& order, Weak<AlertDelegate> target = nullptr);
Weak<BuySuccessfulAlertLayer> showBuySuccessfulAlert(const Goods& goods);
/// The configured notice that buying a goods failed, naming it; nothing for a missing goods.
Weak<NormalAlertLayer> showBuyFailedAlert(const Goods& goods);

}  // namespace lumora
