// Finds nodes on the screen by the names that scripts use, and describes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "engine/scene/Node.h"

namespace lumora::drive {

/// A target is a chain of node or class names ("HomeFrameLayer/labGold"), each looked for among the visible
/// descendants of the one before, topmost first. Its last step may be "text=确定". Null when nothing shows.
Node* findTarget(Node& root, std::string_view target);

/// "@360,640".
std::optional<Vec2> parsePoint(std::string_view target);

/// The root and all below it that is not hidden, parents before their children.
std::vector<Node*> visibleNodes(Node& root);

/// The node's own plain text, or else that of the first visible descendant that has one, such as a button's caption.
std::optional<std::string> shownText(Node& node);

/// Its `path`, `class`, `name`, `text`, `box`, `scale` and `opacity`; a button's `enabled`, and the `picture` that a
/// sprite or a button draws.
Json describe(const Node& node);

}  // namespace lumora::drive
