// A node that shows its children only where a stencil node draws, or only where it does not.
#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace lumora {

/// The stencil is placed like a child and runs its actions, but is never seen. Touches are not clipped.
class ClippingNode : public Node {
 public:
  ClippingNode();
  explicit ClippingNode(std::unique_ptr<Node> stencil);

  /// Replaces the stencil and gives the new one. Without a stencil nothing shows, or everything when inverted.
  template <class T>
  T* setStencil(std::unique_ptr<T> stencil) {
    return emptiedHolder().addChild(std::move(stencil));
  }
  Node* stencil() const;

  /// On: the stencil cuts a hole.
  void setInverted(bool inverted) { inverted_ = inverted; }
  /// The stencil counts where it is more opaque than this, from 0 to 1; at first one half.
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

  void visit(Renderer& renderer, const DrawState& parentState) override;

 private:
  Node& emptiedHolder();

  /// A hidden child, which keeps the stencil in the running scene.
  Weak<Node> holder_;
  bool inverted_ = false;
  float alphaThreshold_ = 0.5f;
};

}  // namespace lumora
