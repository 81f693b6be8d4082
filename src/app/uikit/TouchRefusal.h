// Makes the kit's buttons, switches and blocking layers in a whole subtree let new touches pass.
#pragma once

namespace lumora {

class Node;

/// For the node and everything below it. Their looks do not change, and a layout's own widgets are not affected.
void setChildrenDisableTouch(Node& node, bool disable);
bool isTouchDisabled(const Node& node);

}  // namespace lumora
