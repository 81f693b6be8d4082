/*
 * Picks a coupon for the goods of a button and draws it as a badge. Setting goods, or a message
 * that the user's items changed, leads through resetGoodsDataForCoupon to applyCoupon, which
 * reports a changed choice, drops the old badge and builds a new one. Goods and layout are kept so
 * that the choice can be repeated without the caller. The button and the badge are held weakly,
 * and the badge is owned as a child.
 */
#include "app/uikit/button/CouponButtonProtocal.h"

#include <cmath>

#include "app/models/Managers.h"
#include "app/models/pay/BagManager.h"
#include "app/models/pay/ItemManager.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/button/ZyButton.h"
#include "app/utils/MsgManager.h"
#include "app/utils/ResourceNames.h"
#include "base/Bounded.h"
#include "base/Text.h"
#include "engine/render/ResourceCache.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr Color kBadgeOutline{39, 89, 0};
constexpr float kBadgeAngle = -45;
constexpr Vec2 kAnchorBottomRight{1, 0};
// The coupon hangs below and left of the ribbon, and keeps its own size whatever the ribbon's scale.
constexpr Size kCouponIconSize{44, 30};
constexpr Vec2 kCouponIconPosition{-10, -30};
// The ribbon's picture is 86 points square with its band through the middle, so this centres it on the badge.
constexpr Vec2 kRibbonPosition{43, -43};

}  // namespace

CouponButtonProtocal& CouponButtonProtocal::attach(ZyButton& button) {
  // Keeps to one component for a button, looked up by type among the direct children, not by name.
  if (CouponButtonProtocal* existing = find(button)) return *existing;
  auto* component = button.addChild(create<CouponButtonProtocal>(button), kDepth);
  component->setName(std::string(kName));
  return *component;
}

CouponButtonProtocal* CouponButtonProtocal::find(const Node& button) {
  for (const auto& child : button.children()) {
    if (auto* component = dynamic_cast<CouponButtonProtocal*>(child.get())) return component;
  }
  return nullptr;
}

void CouponButtonProtocal::initCouponParams(float scale, float x, float y, float fontSize) {
  scale_ = scale;
  x_ = x;
  y_ = y;
  fontSize_ = fontSize;
}

void CouponButtonProtocal::resetGoodsDataForCoupon(Goods goods, float scale, float x, float y, float fontSize) {
  goods_ = std::move(goods);
  initCouponParams(scale, x, y, fontSize);
  if (!goods_ || !goods_->getEnableCoupon()) return applyCoupon(nullptr);
  // Yuan to fen, rounded because a product such as 19.99 * 100 can land just below 1999 and would
  // lose a fen if cut. Goods without a price count as 0.
  const auto priceFen = wholeOf<int64_t>(std::round(goods_->getRmb().value_or(0) * 100), Bound::kCount);
  applyCoupon(gMgr->getBagManager().getCouponItemDataWithPrice(priceFen));
}

void CouponButtonProtocal::updateGoodsDataForCoupon(Goods goods) {
  resetGoodsDataForCoupon(std::move(goods), scale_, x_, y_, fontSize_);
}

void CouponButtonProtocal::updateCoupon() { resetGoodsDataForCoupon(goods_, scale_, x_, y_, fontSize_); }

void CouponButtonProtocal::bindingShowAndEnabled() {
  if (bound_ || !button_) return;
  bound_ = true;
  // The hook runs before the button changes, so it must use its argument; getEnabled() would still
  // give the old value.
  button_->addEnabledHook(*this, [this](bool enabled) {
    if (badge_) badge_->setVisible(enabled);
  });
  // The hook hears later calls only, so a badge already there is matched to the button here.
  if (badge_) badge_->setVisible(button_->getEnabled());
}

void CouponButtonProtocal::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  regMsg(
      this, [this] { updateCoupon(); }, EVENT_PUBLISH_USER_ITEMS);
}

void CouponButtonProtocal::applyCoupon(Coupon coupon) {
  // Called before the new coupon is stored, so getCouponItemData() still answers the old one
  // inside the callback. An unchanged choice is not reported, but its badge is rebuilt below,
  // since the layout may differ.
  if (coupon != coupon_ && callback_) callback_(coupon);
  coupon_ = std::move(coupon);
  if (badge_) badge_->removeFromParent();
  badge_ = nullptr;
  if (!coupon_ || !button_) return;
  buildBadge();
  if (badge_ && bound_) badge_->setVisible(button_->getEnabled());
}

void CouponButtonProtocal::buildBadge() {
  const auto item = gMgr->getItemManager().getItemConfigDataWithId(coupon_->getId());
  // Without an item record there is no badge, though the coupon remains chosen.
  if (!item) return;
  // Whole yuan, the rest dropped: 550 fen show as 5.
  const int64_t yuan = gMgr->getBagManager().getCouponDeductible(coupon_->getId()) / 100;
  // Moves the component, not the badge: with y at 33 on a button 80 high it sits at 47. The height
  // is read at this moment, so a later resize shows at the next pick.
  setPosition({x_, button_->contentSize().height - y_});

  auto badge = create<Node>();
  // The coupons the game ships are in its sheets; any other shows the loading picture until it has arrived.
  const std::string& iconName = item->getCouponIcon();
  const std::string frame = "#" + iconName;
  auto* icon = badge->addChild(
      create<NetImage>(NetImageUrl(iconName), ResourceCache::current().hasImage(frame) ? frame : kLoadingPicture,
                       kCouponIconSize),
      0);
  icon->setAnchorPoint(kAnchorBottomRight);
  icon->setPosition(kCouponIconPosition);
  icon->setName("icon");

  // A node of its own takes the scale, which keeps it off the icon behind and the text in front.
  Node* ribbon = badge->addChild(create<Node>(), 1);
  ribbon->setScale(scale_);
  Sprite* background = ribbon->add<Sprite>("#btn_icon_coupon_bg.png");
  background->setAnchorPoint(kAnchorBottomRight);
  background->setPosition(kRibbonPosition);
  background->setName("background");

  auto* text = badge->addChild(
      create<Label>("减" + std::to_string(yuan) + "元",
                    TextStyle{.size = fontSize_, .color = kWhite, .outline = TextOutline{kBadgeOutline, 2}}),
      2);
  text->setPosition({});
  text->setRotation(kBadgeAngle);
  badge->setName("badge");
  badge_ = addChild(std::move(badge));
}

}  // namespace lumora
