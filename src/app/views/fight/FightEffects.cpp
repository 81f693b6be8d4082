#include "app/views/fight/FightEffects.h"

#include "app/configs/Colors.h"
#include "app/uikit/NodeEx.h"
#include "app/views/public/FightResultAnimNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"

namespace lumora {

void FightVSNode::init() {
  addAndPlayCsbNodeAnim(*this, {}, "ccs/app/vfxs/node_vs");
  playEffect("vfx_vs");
}

void FightEndGuideLayer::init() {
  const Vec2 centre = contentSize().center();
  add<ColorLayer>(kAlertBgColor);
  addChild(create<FightResultAnimNode>(win_), 10)->setPosition(centre + Vec2{0, 300});
  bigEgg_ = addChild(create<Sprite>("#public_petegg.png"), 100);
  bigEgg_->setScale(2.7f);
  bigEgg_->setPosition(centre);
  bigEgg_->setVisible(false);
}

}  // namespace lumora
