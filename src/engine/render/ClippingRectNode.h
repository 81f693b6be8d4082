// A node that shows its children only inside a rectangle.
#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace lumora {

/// The rectangle is in the node's own space; without one it is the content rectangle. Touches are clipped too.
class ClippingRectNode : public Node {
 public:
  explicit ClippingRectNode(std::optional<Rect> rect = std::nullopt) : rect_(rect) {}

  void setClippingRect(std::optional<Rect> rect) { rect_ = rect; }
  Rect clippingRect() const { return rect_.value_or(Rect({}, contentSize())); }
  void setClippingEnabled(bool enabled) { enabled_ = enabled; }
  bool isClippingEnabled() const { return enabled_; }

  void visit(Renderer& renderer, const DrawState& parentState) override;

 protected:
  bool clipsChildrenAt(Vec2 local) const override { return enabled_ && !clippingRect().contains(local); }

 private:
  std::optional<Rect> rect_;
  bool enabled_ = true;
};

}  // namespace lumora
