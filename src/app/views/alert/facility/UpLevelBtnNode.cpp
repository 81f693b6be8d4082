/*
 * Fills a button's prepared nodes from its data: the "nodeNormal" face and a price while `state`
 * is 0, otherwise "nodeFull".
 */
#include "app/views/alert/facility/UpLevelBtnNode.h"

#include "app/uikit/NodeEx.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/NumberText.h"

namespace lumora {

void UpLevelBtnNode::init() {
  Node& holder = view(*uiNode_, "nodeRich");
  holder.removeAllChildren();
  auto* price = holder.add<RichLabel>(RichLabel::Params{.fontSize = 36, .fontColor = {106, 42, 6}});
  price->setAnchorPoint(kAnchorCenter);

  // Missing data counts like a non-zero state: the full face shows and the price label stays
  // empty.
  const bool hasNextLevel = data_ && data_->state == 0;
  view(*uiNode_, "nodeNormal").setVisible(hasNextLevel);
  view(*uiNode_, "nodeFull").setVisible(!hasNextLevel);
  if (hasNextLevel) price->setString("<img src='#public_gold_small.png' scale=0.9 />" + getNumberStr(data_->gold));
}

}  // namespace lumora
