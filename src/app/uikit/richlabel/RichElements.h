// Makes the nodes that show one element of a styled text.
#pragma once

#include <memory>
#include <vector>

#include "app/uikit/richlabel/LabelParser.h"
#include "engine/text/TextStyle.h"

namespace lumora {

class Node;

/// The mark-up may come from a server: whatever is wrong in it is logged and skipped.
std::vector<std::unique_ptr<Node>> buildRichElement(const RichElement& element, const TextStyle& defaults);

}  // namespace lumora
