/*
 * Lays an icon and a value side by side around x = 0 and lays them out again with each new text,
 * since the text's width moves the point where they meet.
 */
#include "app/views/public/ImgValueNode.h"

#include "app/uikit/NodeEx.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {

ImgValueNode::ImgValueNode(Node& node) : ImgValueNode(node, Options{}) {}

ImgValueNode::ImgValueNode(Node& node, const Options& options) : iconFirst_(options.iconFirst) {
  const Node& pair = node.name() == "nodeRich" ? node : view(node, "nodeRich");
  image_ = &view<Sprite>(pair, "image");
  label_ = &view<Label>(pair, "label");
  if (options.bold) label_->setBold(true);
  if (options.outline) label_->setOutline(options.outline);
  // Read after the options are applied, so a bold or outline option becomes part of the default
  // look.
  defaultColor_ = label_->style().color;
  defaultOutline_ = label_->style().outline;

  // The two meet at one x.
  image_->setAnchorPoint({iconFirst_ ? 1 : 0, 0.5});
  label_->setAnchorPoint({iconFirst_ ? 0 : 1, 0.5});
}

void ImgValueNode::setValue(std::string text, const ValueLook& look) {
  label_->setText(std::move(text));
  label_->setTextColor(look.color.value_or(defaultColor_));
  if (defaultOutline_) label_->setOutline(look.outline.value_or(*defaultOutline_));

  // With an icon 40 wide and a text 100 wide the seam is -30: the icon spans -70 to -30 and the
  // text -30 to 70, centred on 0. With the value first the sign flips.
  const float seam = (image_->boundingBox().width - label_->boundingBox().width) / 2;
  image_->setPositionX(iconFirst_ ? seam : -seam);
  label_->setPositionX(iconFirst_ ? seam : -seam);
}

}  // namespace lumora
