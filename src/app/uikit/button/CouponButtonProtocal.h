// The coupon badge of a pay button: it picks the best coupon of the bag for the button's goods, shows what it takes
// off in a corner of the button, and picks again whenever the player's items change while the button is on screen.
#pragma once

#include <functional>

#include "app/models/pay/CouponItem.h"
#include "app/models/pay/GoodsData.h"
#include "app/uikit/ViewBase.h"

namespace lumora {

class ZyButton;

/// A child of its button, which it is useless without; the badge is its own child.
///
///     CouponButtonProtocal& coupon = CouponButtonProtocal::attach(button);
///     coupon.bindingShowAndEnabled();
///     coupon.resetGoodsDataForCoupon(goods, 0.84f, 27, 33, 16);
class CouponButtonProtocal : public NodeBase {
 public:
  static constexpr int kDepth = 10;
  static constexpr std::string_view kName = "couponBadge";

  /// Adds the component to the button, or answers the one it has.
  static CouponButtonProtocal& attach(ZyButton& button);
  /// Null for a button without one.
  static CouponButtonProtocal* find(const Node& button);

  explicit CouponButtonProtocal(ZyButton& button) : button_(&button) {}

  /// Stores where and how large the badge shows, without picking again.
  void initCouponParams(float scale, float x, float y, float fontSize);
  void resetGoodsDataForCoupon(Goods goods, float scale, float x, float y, float fontSize);
  void updateGoodsDataForCoupon(Goods goods);
  void updateCoupon();
  const Coupon& getCouponItemData() const { return coupon_; }
  /// From now on the badge shows only while the button is enabled.
  void bindingShowAndEnabled();
  /// Runs with the new coupon whenever the choice changes.
  void setUpdateCouponCallback(std::function<void(const Coupon&)> callback) { callback_ = std::move(callback); }

  Node* getBadge() const { return badge_.get(); }

 protected:
  void onEnterTransitionFinish() override;

 private:
  void applyCoupon(Coupon coupon);
  void buildBadge();

  Weak<ZyButton> button_;
  float scale_ = 1;
  float x_ = 0;
  float y_ = 0;
  float fontSize_ = 16;
  Goods goods_;
  Coupon coupon_;
  Weak<Node> badge_;
  std::function<void(const Coupon&)> callback_;
  bool bound_ = false;
};

}  // namespace lumora
