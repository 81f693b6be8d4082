/*
 * Sizes a glow sprite to a rectangle plus a margin on every side and, where a fingertip is given,
 * sets a looping hand on it.
 */
#include "app/views/guide/GuideLayer.h"

#include "app/uikit/NodeEx.h"
#include "engine/layout/Timeline.h"
#include "engine/render/Sprite.h"

namespace lumora {

void GuideLayer::init() {
  constexpr float kTightMargin = 10;
  addGuideGlow(*this, frame_, growType_ == GrowType::kWide ? kGuideGlowMargin : kTightMargin);
  if (handPos_) addTappingHand(*this, *handPos_);
}

void addGuideGlow(Node& parent, const Rect& frame, float margin) {
  parent.add<Sprite>("#btn_glow_04.png", Size(frame.width + 2 * margin, frame.height + 2 * margin))
      ->setPosition(frame.center());
}

void addTappingHand(Node& parent, Vec2 fingertip) {
  constexpr float kHandWidth = 110;
  Node& hand = *addAndPlayCsbNodeAnim(parent, fingertip, "ccs/app/anims/node_guide_hand", 0, true).node;
  hand.setName("guideHand");
  // On a screen 720 wide, a fingertip beyond x 610 mirrors the hand, which would otherwise cross
  // the right edge.
  if (fingertip.x + kHandWidth > screenSize().width) hand.setScaleX(-1);
}

}  // namespace lumora
