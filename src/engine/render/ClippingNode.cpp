#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace lumora {

ClippingNode::ClippingNode() = default;

ClippingNode::ClippingNode(std::unique_ptr<Node> stencil) { setStencil(std::move(stencil)); }

Node* ClippingNode::stencil() const {
  return holder_ && !holder_->children().empty() ? holder_->children().front().get() : nullptr;
}

Node& ClippingNode::emptiedHolder() {
  if (!holder_) holder_ = add<Node>();
  holder_->setVisible(false);
  holder_->removeAllChildren();
  return *holder_;
}

void ClippingNode::visit(Renderer& renderer, const DrawState& parentState) {
  if (!isVisible()) return;
  renderer.beginMask(alphaThreshold_, inverted_);
  // Fading the whole node must not eat away its stencil, so the colour does not cascade to it.
  if (Node* shape = stencil()) shape->visit(renderer, {.transform = drawState(parentState).transform});
  renderer.beginMasked();
  Node::visit(renderer, parentState);
  renderer.endMasked();
}

}  // namespace lumora
