// Makes the nodes of a layout whose styles and sub-layouts have been written out.
#pragma once

#include <memory>

namespace lumora {

class Json;
class Node;

/// Shares in the root's size and position are shares of the screen. Throws a LayoutError.
std::unique_ptr<Node> buildLayout(const Json& root);

}  // namespace lumora
