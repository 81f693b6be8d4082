#include "app/uikit/TouchRefusal.h"

#include "engine/scene/Node.h"

namespace lumora {
namespace {

/// A child that marks its parent, so that the mark ends with the node.
class RefusalMark : public Node {};

Node* markOf(const Node& node) {
  for (const auto& child : node.children()) {
    if (dynamic_cast<RefusalMark*>(child.get())) return child.get();
  }
  return nullptr;
}

}  // namespace

void setChildrenDisableTouch(Node& node, bool disable) {
  if (Node* mark = markOf(node)) mark->removeFromParent();
  if (disable) node.add<RefusalMark>();
}

bool isTouchDisabled(const Node& node) { return markOf(node) || (node.parent() && isTouchDisabled(*node.parent())); }

}  // namespace lumora
