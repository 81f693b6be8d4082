#include "app/uikit/button/CouponButtonProtocal.h"

#include <cmath>

#include "app/models/Managers.h"
#include "app/models/pay/BagManager.h"
#include "app/models/pay/ItemManager.h"
#include "app/uikit/button/ZyButton.h"
#include "app/utils/MsgManager.h"
#include "base/Text.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr Color kBadgeOutline{39, 89, 0};
constexpr float kBadgeAngle = -45;

}  // namespace

CouponButtonProtocal& CouponButtonProtocal::attach(ZyButton& button) {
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
  const auto priceFen = static_cast<int64_t>(std::llround(goods_->getRmb().value_or(0) * 100));
  applyCoupon(gMgr->getBagManager().getCouponItemDataWithPrice(priceFen));
}

void CouponButtonProtocal::updateGoodsDataForCoupon(Goods goods) {
  resetGoodsDataForCoupon(std::move(goods), scale_, x_, y_, fontSize_);
}

void CouponButtonProtocal::updateCoupon() { resetGoodsDataForCoupon(goods_, scale_, x_, y_, fontSize_); }

void CouponButtonProtocal::bindingShowAndEnabled() {
  if (bound_ || !button_) return;
  bound_ = true;
  button_->addEnabledHook(*this, [this](bool enabled) {
    if (badge_) badge_->setVisible(enabled);
  });
  if (badge_) badge_->setVisible(button_->getEnabled());
}

void CouponButtonProtocal::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  regMsg(
      this, [this] { updateCoupon(); }, EVENT_PUBLISH_USER_ITEMS);
}

void CouponButtonProtocal::applyCoupon(Coupon coupon) {
  if (coupon != coupon_ && callback_) callback_(coupon);
  coupon_ = std::move(coupon);
  if (badge_) badge_->removeFromParent();
  badge_ = nullptr;
  if (!coupon_ || !button_) return;
  buildBadge();
  if (badge_ && bound_) badge_->setVisible(button_->getEnabled());
}

// A ribbon across the button's corner carries the amount. Its band runs through this point of the ribbon's picture,
// seen from the picture's centre.
constexpr Vec2 kBandCentre{-15, 15};

void CouponButtonProtocal::buildBadge() {
  if (!gMgr->getItemManager().getItemConfigDataWithId(coupon_->getId())) return;
  const int64_t yuan = gMgr->getBagManager().getCouponDeductible(coupon_->getId()) / 100;
  setPosition({x_, button_->contentSize().height - y_});

  auto badge = create<Node>();
  Node* ribbon = badge->add<Node>();
  ribbon->setScale(scale_);
  Sprite* background = ribbon->add<Sprite>("#btn_icon_coupon_bg.png");
  background->setPosition({});
  Label* text =
      badge->add<Label>("减" + std::to_string(yuan) + "元",
                        TextStyle{.size = fontSize_, .color = kWhite, .outline = TextOutline{kBadgeOutline, 2}});
  text->setPosition(kBandCentre * scale_);
  text->setRotation(kBadgeAngle);
  text->setZOrder(1);
  badge->setName("badge");
  badge_ = addChild(std::move(badge));
}

}  // namespace lumora
