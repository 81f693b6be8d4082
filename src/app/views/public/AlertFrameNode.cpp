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
  const auto [width, height] = params_.frameSize;
  setContentSize(params_.frameSize);
  setBlock(*this);
  add<Sprite>(params_.bgFile, Size(width, height - kRoofHeight))->setAnchorPoint({});

  if (params_.title.empty()) {
    strip_ = add<Sprite>("#alert_title_small.png", Size(width - kStripInset, kStripHeight));
    strip_->setPosition({width / 2, height - kStripHeight});
  } else {
    add<Sprite>("#alert_title_bg_block.png", Size(width, kRoofHeight))
        ->setPosition({width / 2, height - kRoofHeight / 2});
    title_ = add<Label>(params_.title, TextStyle{.size = 50, .color = {105, 73, 25}});
    title_->setPosition({width / 2, height - kTitleFromTop});
  }
  setShowCloseNode(params_.showCloseNode);
}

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
