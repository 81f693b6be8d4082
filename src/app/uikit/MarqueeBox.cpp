#include "app/uikit/MarqueeBox.h"

#include "app/configs/Colors.h"
#include "app/models/Managers.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/TextHelpers.h"
#include "base/Runtime.h"
#include "engine/render/ClippingRectNode.h"
#include "engine/render/Sprite.h"

namespace lumora {
namespace {

constexpr float kInset = 10;

}  // namespace

void MarqueeBox::init() {
  const Size size = params_.size.value_or(Size(screenSize().width - 240, 32));
  setContentSize(size);
  background_ = add<Sprite>("#alert_bg_block_34.png", size);
  background_->setPosition(size.center());
  background_->setVisible(false);
  content_ = add<ClippingRectNode>(Rect(kInset, 0, size.width - 2 * kInset, size.height))->add<Node>();
  clearShowContent();
}

void MarqueeBox::onExitTransitionStart() {
  stopScroll();
  NodeBase::onExitTransitionStart();
}

void MarqueeBox::showMessage() {
  if (isShowing()) return;
  stopAction(attempt_);
  const auto text = gMgr->getMarqueeManager().getMessage();
  if (!text) return scheduleAttempt();

  clearShowContent();
  auto* label = content_->add<RichLabel>(
      RichLabel::Params{.fontSize = 22, .fontColor = kYellowColor, .type = RichLabelType::DEFAULT_TYPE_DIV1});
  label->setAnchorPoint({0, 0.5});
  // The bar has room for one line, and a notice's line breaks would stand its text above and below it. One element
  // round the whole keeps the gaps between notices that are elements themselves, which would lie outside every one.
  label->setString("<div1>" + onOneLine(*text) + "</div1>");
  endX_ = -label->getSize().width - kInset;
  background_->setVisible(true);
  setUpdating(true);
}

void MarqueeBox::update(double) {
  if (content_->position().x > endX_) return content_->setPositionX(content_->position().x - params_.speed);
  stopScroll();
  clearShowContent();
  scheduleAttempt();
}

void MarqueeBox::stopScroll() {
  setUpdating(false);
  background_->setVisible(false);
}

void MarqueeBox::clearShowContent() {
  content_->removeAllChildren();
  content_->setPosition(contentSize().at({1, 0.5}));
}

void MarqueeBox::scheduleAttempt() {
  attempt_ = performWithDelay([this] { showMessage(); }, runtime().random.between(5, 20));
}

}  // namespace lumora
