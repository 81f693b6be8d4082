#include "engine/widget/Widget.h"

namespace lumora {

void Widget::init() {
  listener_ = addTouchListener({.began = [this](const Touch& touch) { return touchBegan(touch); },
                                .moved = [this](const Touch& touch) { touchMoved(touch); },
                                .ended = [this](const Touch&) { touchFinished(true); },
                                .cancelled = [this](const Touch&) { touchFinished(false); },
                                .hits = [this](Vec2 location) { return isHit(location) && acceptsTouches(); }});
}

void Widget::onExit() { setPressed(false); }

void Widget::setSwallowTouches(bool swallows) { listener_.lock()->swallows = swallows; }

void Widget::setEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) onStateChanged();
}

void Widget::setPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) onStateChanged();
}

bool Widget::acceptsTouches() const {
  for (const Node* node = this; node; node = node->parent()) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    if (widget && !widget->enabled_) return false;
  }
  return touchEnabled_;
}

bool Widget::touchBegan(const Touch& touch) {
  if (!isHit(touch.location) || !acceptsTouches()) return false;
  setPressed(true);
  tell(TouchEventType::kBegan);
  return true;
}

// The press is judged on moves only: a button that shrinks from under a still finger is clicked all the same.
void Widget::touchMoved(const Touch& touch) {
  setPressed(containsWorldPoint(touch.location));
  tell(TouchEventType::kMoved);
}

void Widget::touchFinished(bool released) {
  const bool clicked = released && pressed_ && isRealVisible() && acceptsTouches();
  setPressed(false);
  if (clicked) onClicked();
  tell(clicked ? TouchEventType::kEnded : TouchEventType::kCanceled);
}

void Widget::tell(TouchEventType type) const {
  // A copy, since the callback may replace itself.
  if (const TouchCallback callback = callback_) callback(type);
}

}  // namespace lumora
