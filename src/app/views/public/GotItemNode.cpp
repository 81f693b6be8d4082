/*
 * Fills the ready-made reward layouts with an item's data, finding their parts by name. For a
 * currency, init() writes the amount and initPicture() chooses between a still icon and an
 * animation; the egg cell sets just a mark and a level. setRwRate() is a later step, as it
 * measures the amount that init() wrote.
 */
#include "app/views/public/GotItemNode.h"

#include "app/uikit/NodeEx.h"
#include "app/uikit/ViewEffects.h"
#include "app/utils/NumberText.h"
#include "app/utils/ResourceNames.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr float kRateDistance = 50;
constexpr double kMarkedEggCount = 4;

}  // namespace

std::string itemCountText(const Item& item) {
  return item.id == ItemId::kRedDiamond ? getRmbStr(item.count) : getNumberStr(item.count);
}

void GotItemNode::init() {
  addChild(getCcsViewByName("ccs/app/public/node_got_item"));
  Label& value = view<Label>(*this, "labValue");
  value.setText(itemCountText(item_));
  if (color_) {
    // A dialog that picks the colour shows the amount on parchment, where the dark outline would drown it.
    value.setTextColor(*color_);
    value.setOutline(std::nullopt);
  }
  initPicture();
}

void GotItemNode::initPicture() {
  Sprite& picture = view<Sprite>(*this, "imgItem");
  // Gold and diamonds lose the still picture and get a looping animation under "nodeAnim"; other
  // items keep the picture and just change its image.
  if (item_.id != ItemId::kGold && item_.id != ItemId::kDiamond) return picture.setImage("#" + getItemIcon(item_.id));
  picture.removeFromParent();
  addAndPlayCsbNodeAnim(view(*this, "nodeAnim"), {},
                        item_.id == ItemId::kGold ? "ccs/app/vfxs/node_get_gold01" : "ccs/app/vfxs/node_get_diamond", 1,
                        /*loop=*/true);
}

void GotItemNode::setRwRate(int rate) {
  Label& label = view<Label>(*this, "labRate");
  // Follows the width of the amount, so a longer number does not run into the rate: 120 wide gives
  // 120 / 2 + 50 = 110.
  label.setPositionX(view(*this, "labValue").contentSize().width / 2 + kRateDistance);
  showRwRateAction(label, rate);
}

void GotEggNode::init() {
  addChild(getCcsViewByName("ccs/app/public/node_got_egg"));
  view(*this, "sprite4bei").setVisible(item_.count == kMarkedEggCount);
  // An item without a free egg level shows 0.
  view<Label>(*this, "labLevel").setText(std::to_string(freeEggLevel(item_.id).value_or(0)));
}

}  // namespace lumora
