/*
 * Draws a wooden frame around content of a given size, and builds the panel that carries it. The
 * frame node has the content's size and its origin, so the wood, the ribbon and the close button
 * are placed partly outside its bounds. createFramedPanel() centres a panel, scales it and adds
 * the frame to it, so that frame and content shrink together.
 */
#include "app/views/public/SubAlertFrameNode.h"

#include <algorithm>

#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ButtonHelper.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr float kSide = 26;
constexpr float kBottom = 34;
constexpr float kTop = 44;
constexpr Size kRibbon{440, 100};
/// The ribbon is centred this far below the wood's top edge.
constexpr float kRibbonBelowTop = 10;
constexpr float kTitleAboveRibbonMiddle = 9;
constexpr float kCloseInset = 20;
/// Kept free on both sides of a shrunken dialog.
constexpr float kScreenMargin = 10;

}  // namespace

// The ribbon is not counted, though it stands higher than the wood.
Size SubAlertFrameNode::border() { return {2 * kSide, kBottom + kTop}; }

void SubAlertFrameNode::init() {
  const auto [width, height] = params_.size;
  setContentSize(params_.size);
  setBlock(*this);

  auto* wood = add<Sprite>("#alert_frame.png", Size(width + 2 * kSide, height + kBottom + kTop));
  // The top border is wider than the bottom one, so the middle lies 5 above the content's: for a
  // height of 535 it is 272.5, and the wood runs from -34 to 579.
  wood->setPosition({width / 2, (height + kTop - kBottom) / 2});
  wood->setZOrder(-1);
  if (params_.showFrameBg) {
    // A sunken ground over the whole content, for dialogs whose content brings none.
    auto* ground = add<Sprite>("#alert_panel.png", params_.size);
    ground->setAnchorPoint({});
    ground->setZOrder(-1);
  }

  auto* ribbon = add<Sprite>("#alert_ribbon.png", kRibbon);
  ribbon->setName("imgRibbon");
  ribbon->setPosition({width / 2, height + kTop - kRibbonBelowTop});
  // A title picture wins over lettering when both are given; with neither, the ribbon stays bare.
  if (!params_.titleImage.empty()) {
    auto* title = ribbon->add<Sprite>(params_.titleImage);
    title->setName("imgTitle");
    title->setPosition({kRibbon.width / 2, kRibbon.height / 2 + kTitleAboveRibbonMiddle});
  } else if (!params_.title.empty()) {
    constexpr float kTitleWidth = 360;
    auto* title = ribbon->add<Label>(
        params_.title,
        TextStyle{.size = 40, .bold = true, .outline = TextOutline{{122, 28, 20}, 4}, .fitWidth = kTitleWidth});
    title->setName("labTitle");
    title->setPosition({kRibbon.width / 2, kRibbon.height / 2 + kTitleAboveRibbonMiddle});
  }

  auto close = ButtonHelper::createScaleButton(create<Sprite>("#btn_close.png"), 1.06f);
  close->setName("btnClose");
  close->setClickSound("click3");
  close->setPosition({width + kSide - kCloseInset, height + kTop - kCloseInset});
  // The frame closes nothing by itself: without a callback the click has no effect.
  close->onButtonClicked([this] {
    if (params_.frameNodeDidClickedClose) params_.frameNodeDidClickedClose();
  });
  addChild(std::move(close));
}

std::unique_ptr<Node> createFramedPanel(Size screen, SubAlertFrameNode::Params params) {
  auto panel = create<Node>();
  panel->setName("pnlMain");
  panel->setContentSize(params.size);
  panel->setAnchorPoint({0.5f, 0.5f});
  panel->setPosition(screen.center());
  // The size is read from params here, before the move below. Only the width gets the border
  // added, as fitToScreen() does not look at the height.
  fitToScreen(*panel, {params.size.width + SubAlertFrameNode::border().width, params.size.height});
  setBlock(*panel);
  panel->add<SubAlertFrameNode>(std::move(params));
  return panel;
}

void fitToScreen(Node& content, Size framed) {
  const float room = Stage::current().size().width - 2 * kScreenMargin;
  // Never enlarges. With a stage 640 wide there is room for 620, so a frame of 854 is scaled to
  // about 0.73.
  content.setScale(std::min(1.f, room / framed.width));
}

}  // namespace lumora
