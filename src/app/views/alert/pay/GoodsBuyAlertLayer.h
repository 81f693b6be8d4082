// Asks the player to confirm buying a goods item for diamonds. By the item's level and VIP limits and the player's
// diamonds, its one button buys, offers a diamond recharge first, or leads to the shop to gain level or VIP.
#pragma once

#include <string>

#include "app/models/pay/CouponItem.h"
#include "app/models/pay/GoodsData.h"
#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class GoodsBuyAlertLayer;
class ZyButton;

/// What the dialog asks of its target; a target without it lets the dialog hide itself.
class GoodsBuyAlertDelegate {
 public:
  virtual void goodsBuyAlertDidClickedConfirm(GoodsBuyAlertLayer& dialog, const Coupon& coupon) = 0;
  virtual void goodsBuyAlertDidClickedClose(GoodsBuyAlertLayer& dialog) = 0;

 protected:
  ~GoodsBuyAlertDelegate() = default;
};

/// A controller that shows the shop can turn it to a tab instead of entering the shop's scene.
class StoreTabSwitcher {
 public:
  virtual void changeStoreTab(int64_t tabId, std::optional<int64_t> subTabId) = 0;

 protected:
  ~StoreTabSwitcher() = default;
};

class GoodsBuyAlertLayer : public AlertLayerBase {
 public:
  static constexpr std::string_view kBuyExp = "购买经验";
  static constexpr std::string_view kUpgradeVip = "升级贵族";
  static constexpr std::string_view kConfirm = "确认购买";

  GoodsBuyAlertLayer(Goods goods, std::string reason) : goods_(std::move(goods)), reason_(std::move(reason)) {}

  const Goods& getGoodsData() const { return goods_; }
  void setGoodsData(Goods goods) { goods_ = std::move(goods); }
  /// The diamond recharge offered when the player's diamonds fall short, else null.
  const Goods& getPayGoodsData() const { return payGoods_; }
  void setPayGoodsData(Goods goods) { payGoods_ = std::move(goods); }
  const std::string& getReason() const { return reason_; }
  void setReason(std::string reason) { reason_ = std::move(reason); }
  Node* getFrameNode() const { return frame_.get(); }
  ZyButton* getConfirmButton() const { return confirm_.get(); }
  const std::string& getInfoText() const { return info_; }
  const std::string& getHintText() const { return hint_; }

  void confirmOnClicked();
  void frameNodeDidClickedClose();
  void close() override;

 protected:
  void init() override;

 private:
  void evaluateLimits();
  void layout();

  Goods goods_;
  Goods payGoods_;
  std::string reason_;
  Weak<Node> frame_;
  Weak<ZyButton> confirm_;
  std::string info_;
  std::string hint_;
  Color hintColor_{90, 255, 10};
  std::string title_{kConfirm};
};

/// Nothing for a missing goods.
Weak<GoodsBuyAlertLayer> showGoodsBuyAlert(const Goods& goods, const std::string& reason);

}  // namespace lumora
