/*
 * Assembles a dialog frame from stretched images and keeps the parts in place when its size
 * changes. Whether the title is empty at init() decides for good between a strip and a roof with a
 * label; the other methods tell the two forms apart by which pointers are set.
 */
#include "app/views/public/AlertFrameNode.h"

#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ButtonHelper.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr float kRoofHeight = 150;
constexpr float kTitleFromTop = 120;
constexpr float kStripHeight = 28;
constexpr float kStripInset = 26;
constexpr Vec2 kCloseFromTopRight{-31, -80};

}  // namespace

void AlertFrameNode::init() {
  setBlock(*this);
  background_ = add<Sprite>(params_.bgFile, Size());
  background_->setAnchorPoint({});
  if (params_.title.empty()) {
    strip_ = add<Sprite>("#alert_title_small.png", Size());
  } else {
    roof_ = add<Sprite>("#alert_title_bg_block.png", Size());
    title_ = add<Label>(params_.title, TextStyle{.size = 50, .color = {105, 73, 25}});
  }
  // Has to come before the close button, which is placed from the content size that is set here.
  layoutParts();
  setShowCloseNode(params_.showCloseNode);
}

// layoutParts() does not place the close button, so it is moved here to follow the new top right
// corner.
void AlertFrameNode::resetFrameSize(float width, float height) {
  params_.frameSize = {width, height};
  layoutParts();
  if (closeButton_) closeButton_->setPosition(contentSize().at({1, 1}) + kCloseFromTopRight);
}

// A frame without a title has its body up to the strip; one with a title has the roof above the body.
void AlertFrameNode::layoutParts() {
  // For a height of 500, the body with a strip is 486 high and the strip is placed at 472. With a
  // roof, the body is 350 high, the roof is placed at 425 and the title at 380.
  const auto [width, height] = params_.frameSize;
  setContentSize(params_.frameSize);
  if (strip_) {
    background_->setContentSize({width, height - kStripHeight / 2});
    strip_->setContentSize({width - kStripInset, kStripHeight});
    strip_->setPosition({width / 2, height - kStripHeight});
  } else {
    background_->setContentSize({width, height - kRoofHeight});
    roof_->setContentSize({width, kRoofHeight});
    roof_->setPosition({width / 2, height - kRoofHeight / 2});
    title_->setPosition({width / 2, height - kTitleFromTop});
  }
}

// Asking for the state the frame is already in changes nothing, so there is never a second button.
// Each new button gets its own copy of the close callback from the parameters.
void AlertFrameNode::setShowCloseNode(bool show) {
  if (closeButton_ && !show) closeButton_->removeFromParent();
  if (closeButton_ || !show) return;
  ZyButton* button = addChild(ButtonHelper::createScaleButton(create<Sprite>("#btn_close.png"), 0.95f));
  button->setName("btnClose");
  button->setAnchorPoint({1, 1});
  button->setPosition(contentSize().at({1, 1}) + kCloseFromTopRight);
  button->onButtonClicked(params_.frameNodeDidClickedClose);
  closeButton_ = button;
}

void AlertFrameNode::showTopbg(bool show) {
  if (strip_) strip_->setVisible(show);
}

void AlertFrameNode::setTitle(std::string title) {
  if (title_) title_->setText(std::move(title));
}

}  // namespace lumora
