/*
 * Builds a two-state switch from ready-made nodes and moves it by touch. create() checks the
 * parts, and assemble() hangs them in a clipped strip, a frame holder and a thumb holder. A moving
 * finger then goes through follow() and a lifted one through release(); both reach slideTo(),
 * which keeps strip and thumb at the same x. on_ changes in setOn() alone, so a tap, a drag and a
 * call from outside leave the same picture.
 */
#include "app/uikit/button/ZySwitchButton.h"

#include <algorithm>

#include "app/uikit/NodeEx.h"
#include "app/uikit/TouchRefusal.h"
#include "app/utils/Logging.h"
#include "engine/render/ClippingNode.h"

namespace lumora {
namespace {

constexpr float kDragThreshold = 3;
constexpr float kMaskAlphaThreshold = 0.1f;

/// Adds a part, if there is one, with the same anchor point on itself and on its holder.
Node* addAligned(Node& holder, std::unique_ptr<Node> part, Vec2 anchor = kAnchorCenter) {
  if (!part) return nullptr;
  part->setAnchorPoint(anchor);
  part->setPosition(holder.contentSize().at(anchor));
  return holder.addChild(std::move(part));
}

Node* addHolder(Node& parent, Size size) {
  auto holder = create<Node>();
  holder->setContentSize(size);
  return addAligned(parent, std::move(holder));
}

}  // namespace

std::unique_ptr<ZySwitchButton> ZySwitchButton::create(Parts parts) {
  if (const char* missing = !parts.mask ? "markNode" : !parts.off ? "offNode" : !parts.on ? "onNode" : nullptr) {
    printInfo("Warning: ZySwitchButton create failed. {} == nil", missing);
    return nullptr;
  }
  auto button = lumora::create<ZySwitchButton>();
  button->assemble(std::move(parts));
  return button;
}

void ZySwitchButton::assemble(Parts parts) {
  // Both sizes are read first, because the parts are moved away further down. Without an off thumb
  // the thumb size is empty, and the strip then travels the full width.
  const Size size = parts.mask->contentSize();
  const Size thumbSize = parts.offThumb ? parts.offThumb->contentSize() : Size();
  setAnchorPoint(kAnchorCenter);
  setContentSize(size);

  parts.mask->setAnchorPoint(kAnchorCenter);
  parts.mask->setPosition(size.center());
  auto* window = add<ClippingNode>(std::move(parts.mask));
  window->setAlphaThreshold(kMaskAlphaThreshold);
  window->setContentSize(size);
  // With a mask 100 wide and a thumb 40 wide the strip is 160 wide. At rest in the off state its
  // centre is at 20, so it spans -60 to 100 and the off half ends at the mask's right edge. In the
  // on state the centre is at 80, the span is 0 to 160, and the on half starts at the left edge.
  strip_ = addHolder(*window, {2 * size.width - thumbSize.width, size.height});
  halves_ = {addAligned(*strip_, std::move(parts.off), {1, 0.5}), addAligned(*strip_, std::move(parts.on), {0, 0.5})};

  Node* frame = addHolder(*this, {});
  frames_ = {addAligned(*frame, std::move(parts.offFrame)), addAligned(*frame, std::move(parts.onFrame))};
  thumb_ = addHolder(*this, thumbSize);
  thumbs_ = {addAligned(*thumb_, std::move(parts.offThumb)), addAligned(*thumb_, std::move(parts.onThumb))};
  setOn(false);

  addTouchListener({.began =
                        [this](const Touch& touch) {
                          dragged_ = false;
                          return isHit(touch.location) && !isTouchDisabled(*this);
                        },
                    .moved = [this](const Touch& touch) { follow(touch); },
                    .ended = [this](const Touch&) { release(); },
                    .cancelled = [this](const Touch&) { setOn(on_); }});
}

void ZySwitchButton::setOn(bool on) {
  // Must come before slideTo(), as restingX() reads on_.
  on_ = on;
  slideTo(restingX());
  // Halves as wide as the mask overlap by the thumb's width, so the half of the current state goes
  // in front.
  halves_.on->setZOrder(on ? 1 : 0);
  halves_.off->setZOrder(on ? 0 : 1);
  for (const Pair& pair : {thumbs_, frames_}) {
    if (!pair.off || !pair.on) continue;
    pair.off->setVisible(!on);
    pair.on->setVisible(on);
  }
}

float ZySwitchButton::restingX() const {
  const float margin = thumb_->contentSize().width / 2;
  return on_ ? contentSize().width - margin : margin;
}

void ZySwitchButton::slideTo(float x) {
  const float margin = thumb_->contentSize().width / 2;
  // The lower bound is applied last, so a thumb wider than the switch stays at margin.
  x = std::max(margin, std::min(x, contentSize().width - margin));
  strip_->setPositionX(x);
  thumb_->setPositionX(x);
}

void ZySwitchButton::follow(const Touch& touch) {
  const float offset = touch.location.x - touch.start.x;
  // A purely vertical move keeps the last horizontal direction for release().
  if (touch.delta().x != 0) movingRight_ = touch.delta().x > 0;
  // Once set, this lasts until the next touch begins: a finger that returns to its start has still
  // dragged. An offset of exactly 3 is still a tap.
  dragged_ |= std::abs(offset) > kDragThreshold;
  slideTo(restingX() + offset);
}

void ZySwitchButton::release() {
  const bool before = on_;
  // A drag is decided by its last direction, not by where the thumb is: pulled 50 to the right and
  // then 5 back to the left, the switch goes off.
  setOn(dragged_ ? movingRight_ : !on_);
  playEffect("click");
  if (on_ != before && changed_) changed_(on_);
}

}  // namespace lumora
