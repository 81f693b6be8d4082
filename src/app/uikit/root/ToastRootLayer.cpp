/*
 * Toasts hang on one carrier node: each new one is placed below the last in the carrier's own
 * coordinates, and the carrier slides up by the same total, so the newest comes to rest on the
 * middle line. A toast comes in through showToast(), which does nothing without a current
 * controller; addToast() then places it, and its own action sequence ends in removeToast().
 * `lift_` ties adding to removing: it grows with each toast and returns to 0 only when the carrier
 * is empty.
 */
#include "app/uikit/root/ToastRootLayer.h"

#include <algorithm>

#include "app/configs/rows/MessageRows.h"
#include "app/models/Managers.h"
#include "app/models/toast/ToastManager.h"
#include "app/uikit/controller/ControllerBase.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr Vec2 kTextMargin{118, 22};
constexpr double kSlideSeconds = 0.3;

}  // namespace

void ToastNode::init() {
  Label* label = add<Label>(text_, style_);
  label->setName("labToast");
  label->setAnchorPoint({0, 0});
  label->setPosition(kTextMargin);

  // Both side margins come off the screen width. On a screen 1280 wide, 1280 - 236 leaves 1044, so
  // a label of 2088 is drawn at half size.
  const float room = screenSize().width - 2 * kTextMargin.x;
  if (label->contentSize().width > room) label->setScale(room / label->contentSize().width);
  // Taken after the scaling, so that the band fits the shrunken text. The box already starts one
  // margin in, so only the far margin is added.
  const Rect text = label->boundingBox();
  setContentSize({text.right() + kTextMargin.x, text.top() + kTextMargin.y});
  addChild(create<Sprite>("#public_toast_bg.png", contentSize()), -1)->setAnchorPoint({0, 0});
}

void ToastNode::moveOut(std::function<void()> faded, double delay, double fade) {
  runAction(act::sequence(act::delay(delay), act::fadeOut(fade), act::call(std::move(faded))));
}

void ToastRootLayer::init() {
  Node* middle = add<Node>();
  middle->setPosition(contentSize().center());
  middle->setAnchoring({.position = kAnchorCenter});
  carrier_ = middle->add<Node>();
}

void ToastRootLayer::addToast(std::string text, double seconds) {
  ToastNode* toast = carrier_->add<ToastNode>(std::move(text));
  lift_ += toast->contentSize().height;
  toast->setAnchorPoint({0.5, 0});
  // With heights of 60 and then 70, the toasts lie at -60 and -130. Once the carrier is at 130
  // they appear at 70 and 0, the older one standing right on top of the newer.
  toast->setPositionY(-lift_);
  toast->moveOut([this, toast] { removeToast(*toast); }, seconds);

  // A slide still under way is bound for the smaller, earlier lift and would pull against the new
  // one.
  carrier_->stopAllActions();
  carrier_->runAction(act::moveTo(kSlideSeconds, {0, lift_}));
}

void ToastRootLayer::removeToast(Node& toast) {
  toast.removeFromParent();
  // While other toasts remain, the lift has to stay, or they would jump and the next toast would
  // overlap them.
  if (!carrier_->children().empty()) return;
  lift_ = 0;
  carrier_->stopAllActions();
  carrier_->setPosition({});
}

void ToastRootLayer::addToastByConfigId(ToastId id, const std::optional<Placeholders>& values) {
  if (const ToastRow* row = gMgr->getToastManager().getToastData(id, values)) addToast(row->content, row->showTime);
}

void showToast(std::string text, double seconds) {
  if (ControllerBase* controller = app->getController())
    controller->getToastRootLayer().addToast(std::move(text), seconds);
}

void showToast(ToastId id, const std::optional<Placeholders>& values) {
  if (ControllerBase* controller = app->getController()) controller->getToastRootLayer().addToastByConfigId(id, values);
}

}  // namespace lumora
