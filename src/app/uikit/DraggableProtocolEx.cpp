/*
 * Turns touches into moves of the parent node. touchBegan claims a touch that starts inside the
 * parent, touchMoved shifts the parent by each step, and the label is rewritten after it.
 */
#include "app/uikit/DraggableProtocolEx.h"

#include <fmt/format.h>

#include "app/uikit/TouchRefusal.h"
#include "app/utils/Logging.h"
#include "engine/text/Label.h"

namespace lumora {

void DraggableProtocolEx::init() {
  setZOrder(10);
  posLabel_ = add<Label>("", TextStyle{.size = 20, .color = {255, 0, 0}});
  posLabel_->setAnchorPoint({});
  addTouchListener({.began = [this](const Touch& touch) { return touchBegan(touch); },
                    .moved = [this](const Touch& touch) { touchMoved(touch); }});
}

void DraggableProtocolEx::onEnter() {
  if (isVisible()) showPosition();
}

void DraggableProtocolEx::showPosition() {
  posLabel_->setText(fmt::format("[{:.1f}, {:.1f}]", parent()->position().x, parent()->position().y));
  setVisible(true);
}

bool DraggableProtocolEx::touchBegan(const Touch& touch) const {
  if (!enabled_ || isTouchDisabled(*this)) return false;
  if (parent()->containsWorldPoint(touch.location)) return true;
  printInfo("DraggableProtocolEx - touch didn't in viewRect");
  return false;
}

void DraggableProtocolEx::touchMoved(const Touch& touch) {
  if (!enabled_) return;
  // Adds the finger's step instead of jumping to the finger: from x 100, a move from 50 to 53
  // leads to 103.
  parent()->setPosition(parent()->position() + touch.location - touch.previous);
  // showPosition also makes this node visible, so a hidden label must not be refreshed here.
  if (isVisible()) showPosition();
  if (updateCallback_) updateCallback_();
}

}  // namespace lumora
