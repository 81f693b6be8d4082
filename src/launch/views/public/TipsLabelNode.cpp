/*
 * Shows one tip at a time, each as its own node with a label on a dark plate. When the text
 * changes, the old node folds away and removes itself while the new one unfolds; the first tip
 * appears without animation.
 */
#include "launch/views/public/TipsLabelNode.h"

#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"

namespace lumora::launch {
namespace {

constexpr Vec2 kPadding{4, 2};
constexpr double kRollTime = 0.5;

std::unique_ptr<Node> newTipLabel(std::string text) {
  auto label = create<Label>(std::move(text), TextStyle{.size = 24, .align = TextAlign::kCenter});
  label->setAnchorPoint({0, 0});
  label->setPosition(kPadding);
  const Size size{label->contentSize().width + 2 * kPadding.x, label->contentSize().height + 2 * kPadding.y};

  auto tip = create<Node>();
  tip->setContentSize(size);
  tip->setAnchorPoint({0.5f, 0});
  tip->add<ColorLayer>(kBlack.withAlpha(150), size);
  tip->addChild(std::move(label));
  return tip;
}

}  // namespace

void TipsLabelNode::showTip(std::string_view text) {
  if (text == tipString_) return;
  tipString_ = text;
  const Weak<Node> old = std::exchange(labelNode_, addChild(newTipLabel(tipString_)));
  if (!old) return;

  old->stopAllActions();
  // Moving the anchor from the bottom to the top edge would drop the tip by its height, so y rises
  // by that much. It then shrinks towards its top.
  old->setAnchorPoint({0.5f, 1});
  old->setPositionY(old->contentSize().height);
  old->runAction(act::sequence(act::scaleTo(kRollTime, Vec2{1, 0}), act::removeSelf()));
  labelNode_->setScaleY(0);
  labelNode_->runAction(act::scaleTo(kRollTime, 1.0f));
}

}  // namespace lumora::launch
