/*
 * Clips a subtree with the scissor while its world transform keeps the axes upright, and with a
 * mask once it is turned or skewed.
 */
#include "engine/render/ClippingRectNode.h"

#include "engine/render/Renderer.h"

namespace lumora {

void ClippingRectNode::visit(Renderer& renderer, const DrawState& parentState) {
  if (!isVisible()) return;
  if (!enabled_) return Node::visit(renderer, parentState);

  const Transform world = drawState(parentState).transform;
  // A quarter turn has nonzero b and c, so it takes the mask too.
  if (const bool upright = world.b == 0 && world.c == 0; upright) {
    renderer.pushScissor(world.apply(clippingRect()));
    Node::visit(renderer, parentState);
    renderer.popScissor();
  } else {
    renderer.beginMask(Renderer::kWholeShapes, /*inverted=*/false);
    renderer.fillRect(world, clippingRect(), {});
    renderer.beginMasked();
    Node::visit(renderer, parentState);
    renderer.endMasked();
  }
}

}  // namespace lumora
