#include "app/views/fight/FightEffects.h"

#include "app/configs/Colors.h"
#include "app/uikit/NodeEx.h"
#include "app/views/public/FightResultAnimNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"

namespace lumora {

namespace {

/// How far from the middle each streak's centre rests on the design screen, where it reaches the edge.
constexpr float kStreakRest = 180;

/// The streaks are drawn for the design's width. On a wider screen their way grows with the screen, so that they
/// still come from beyond the edges, and their tails grow by as much, so that they still reach them; the tips, which
/// the picture does not stretch, meet where they do on the design screen.
void widenStreaks(Node& banner) {
  const float widening = screenSize().width / Stage::kDesignSize.width;
  if (widening <= 1) return;
  view(banner, "streaks").setScale({widening, 1});
  for (const char* name : {"red", "blue"}) {
    auto& streak = view<Sprite>(banner, name);
    streak.setScale({1 / widening, 1});
    const Size size = streak.contentSize();
    streak.setContentSize({size.width + 2 * kStreakRest * (widening - 1), size.height});
  }
}

}  // namespace

void FightVSNode::init() {
  widenStreaks(*addAndPlayCsbNodeAnim(*this, {}, "ccs/app/vfxs/node_vs").node);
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
