/*
 * Plays the effect and the banner that fit the result, then lets the banner's timeline decide when
 * the rest appears. Its "showParticle" event adds the particles and, after a victory, the shine.
 * That last step is static and takes the banner as an argument, so it works on a banner built
 * elsewhere.
 */
#include "app/views/public/FightResultAnimNode.h"

#include "app/uikit/NodeEx.h"
#include "engine/action/Actions.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/layout/Timeline.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"

namespace lumora {

void FightResultAnimNode::init() {
  playEffect(win_ ? "p_win" : "p_lose");
  const LayoutAnimation banner =
      addAndPlayCsbNodeAnim(*this, {}, win_ ? "ccs/app/vfxs/node_win_0" : "ccs/app/vfxs/node_lose_0");
  banner.timeline->setEventCallback([this, node = banner.node](std::string_view event) {
    if (event != "showParticle") return;
    add<ParticleSystem>(win_ ? "particle/particle_win_04.plist" : "particle/particle_lose_04.plist")->setPositionY(20);
    if (win_) playWinGrowAnim(*node);
  });
}

void FightResultAnimNode::playWinGrowAnim(Node& banner) {
  constexpr float kTapeWidth = 412;
  // 412 / 2 + 200 = 406, so the glow starts and ends 200 beyond the tape's edges.
  constexpr float kReach = kTapeWidth / 2 + 200;
  // The tape's sprite is the stencil: the glow shows only where it crosses the tape.
  auto* tape = banner.addChild(create<ClippingNode>(create<Sprite>("#vfx_win_tape.png")), 10);
  tape->setPositionX(2);
  auto* glow = tape->add<Sprite>("#vfx_lose_glow.png");
  glow->setScale(3);
  glow->setRotation(60);
  glow->setOpacity(220);
  glow->setAdditive(true);
  glow->setPositionX(-kReach);
  glow->runAction(act::forever(act::sequence(act::moveTo(1, {kReach, 0}), act::place({-kReach, 0}), act::delay(1.8))));
}

}  // namespace lumora
