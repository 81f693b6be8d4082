/*
 * Plays a forced step over the screen in two stages. At once it measures the target nodes, starts
 * filtering touches and, for a drag, sets the hand moving; a second later it adds the dark mask
 * with its holes, the glows and the dialog. Both stages work from the holes measured at the start.
 */
#include "app/views/guide/MainGuideLayer.h"

#include "app/models/guide/GuideManager.h"
#include "app/uikit/ViewEffects.h"
#include "app/views/guide/GuideLayer.h"
#include "app/views/guide/MainGuideNode.h"
#include "engine/action/Actions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/PolygonNode.h"

namespace lumora {
namespace {

constexpr double kRevealDelay = 1;
constexpr double kRevealSeconds = 0.2;
constexpr Color kMaskColor = kBlack.withAlpha(178);
constexpr float kDialogBelowTop = 414;
constexpr int kHandDepth = 1;

/// As it is when no finger presses it.
Rect restingBox(const Node& node) {
  // Worked back from the anchor without regard to scale: a node 100 wide, anchored in the middle
  // at x 200, starts at 150.
  return {node.worldPosition() - node.contentSize().at(node.anchorPoint()), node.contentSize()};
}

Rect united(const Rect& a, const Rect& b) {
  const Vec2 origin{std::min(a.x, b.x), std::min(a.y, b.y)};
  return {origin.x, origin.y, std::max(a.right(), b.right()) - origin.x, std::max(a.top(), b.top()) - origin.y};
}

}  // namespace

void MainGuideLayer::init() {
  const std::vector<Rect> holes = findHoles();
  // Touches that begin outside the first hole are claimed, or all of them while isBlock_ is set. A
  // second hole does not let touches begin there.
  addTouchListener({.began = [this, hole = holes.front()](const Touch& touch) {
    return isBlock_ || !hole.contains(touch.location);
  }});
  if (targets_.fromNode) {
    addChild(createHandAnim(), kHandDepth)
        ->runGuideAction(restingBox(*targets_.node).center(), restingBox(*targets_.fromNode).center());
  }
  performWithDelay([this, holes] { reveal(holes); }, kRevealDelay);
}

std::vector<Rect> MainGuideLayer::findHoles() const {
  const Rect first = restingBox(*targets_.node);
  if (!targets_.fromNode) return {first};
  const Rect second = restingBox(*targets_.fromNode);
  // Here the two places get a hole each; other drags get one hole that also takes in the space
  // between them.
  if (guideId_ == kGuideSendToWork) return {first, second};
  return {united(first, second)};
}

void MainGuideLayer::reveal(const std::vector<Rect>& holes) {
  ClippingNode* mask = add<ClippingNode>();
  mask->setName("mask");
  // Inverted, the stencil's rectangles are what stays clear and the rest is darkened.
  mask->setInverted(true);
  mask->add<ColorLayer>(kMaskColor);
  mask->setOpacity(0);
  mask->runAction(act::fadeIn(kRevealSeconds));
  PolygonNode* stencil = mask->setStencil(create<PolygonNode>());
  for (const Rect& hole : holes) {
    stencil->drawRect(hole);
    addGuideGlow(*this, hole);
  }

  MainGuideNode* dialog = add<MainGuideNode>(kMainGuideLine);
  dialog->setPosition({contentSize().center().x, contentSize().height - kDialogBelowTop});
  dialog->setContent(guideId_);
  // A drag has had its moving hand since init().
  if (!targets_.fromNode) addTappingHand(*this, holes.front().center());
}

}  // namespace lumora
