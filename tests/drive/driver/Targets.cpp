/*
 * Turns the targets of a script into nodes or points, and nodes into JSON. A chain is resolved by
 * follow and topmost calling each other, one step of the chain at a time, while texts are gathered
 * from a plain walk in parent-first order. Both walks stop at a hidden node, so nothing beneath it
 * is found either.
 */
#include "drive/driver/Targets.h"

#include <functional>
#include <ranges>

#include "app/uikit/button/ZyButton.h"
#include "base/Text.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Button.h"

namespace lumora::drive {
namespace {

constexpr std::string_view kTextPrefix = "text=";

using Probe = std::function<Node*(Node&)>;

/// The first answer that `probe` gives, asking in reverse drawing order.
Node* topmost(Node& node, bool includingNode, const Probe& probe) {
  if (!node.isVisible()) return nullptr;
  bool nodeIsDue = includingNode;
  for (const auto& child : node.children() | std::views::reverse) {
    // A node is drawn after its children of negative z-order and before the others, so in reverse
    // its turn comes just before the first negative child. With children at -1, 0 and 2 the order
    // is 2, 0, the node, -1. The exchange clears the flag, so that the node is asked only once.
    if (child->zOrder() < 0 && std::exchange(nodeIsDue, false)) {
      if (Node* found = probe(node)) return found;
    }
    if (Node* found = topmost(*child, true, probe)) return found;
  }
  return nodeIsDue ? probe(node) : nullptr;
}

Node* follow(Node& from, bool includingNode, std::string_view chain) {
  // Tested before the split at slashes, so that a text may contain one: "text=1/2" looks for the
  // text 1/2.
  if (chain.starts_with(kTextPrefix)) {
    const std::string_view text = chain.substr(kTextPrefix.size());
    return topmost(from, includingNode, [&](Node& node) { return node.plainText() == text ? &node : nullptr; });
  }
  const size_t slash = chain.find('/');
  const std::string_view step = chain.substr(0, slash);
  // An empty step would otherwise match every node without a name.
  if (step.empty()) return nullptr;
  return topmost(from, includingNode, [&](Node& node) -> Node* {
    if (node.name() != step && node.className() != step) return nullptr;
    // When the rest of the chain is not found below this node, null sends the search on to the
    // next match. So "A/b" finds the b under a lower A if the topmost A has none. The node itself
    // is left out, so "A/A" needs one inside another.
    return slash == chain.npos ? &node : follow(node, false, chain.substr(slash + 1));
  });
}

void collectVisible(Node& node, std::vector<Node*>& nodes) {
  if (!node.isVisible()) return;
  nodes.push_back(&node);
  for (const auto& child : node.children()) collectVisible(*child, nodes);
}

std::string pathOf(const Node& node) {
  const std::string step = node.name().empty() ? node.className() : node.name();
  return node.parent() ? pathOf(*node.parent()) + "/" + step : step;
}

/// As drawn, with what cascades from the ancestors.
int shownOpacity(const Node& node) {
  int opacity = node.opacity();
  for (const Node* above = node.parent(); above; above = above->parent()) {
    // An own opacity of 200 under a cascading parent of 128 gives 100, as the division drops the
    // fraction. An ancestor that does not cascade is passed over, but those above it still count.
    if (above->isCascading()) opacity = opacity * above->opacity() / 255;
  }
  return opacity;
}

}  // namespace

Node* findTarget(Node& root, std::string_view target) { return follow(root, true, target); }

std::optional<Vec2> parsePoint(std::string_view target) {
  if (!target.starts_with('@')) return std::nullopt;
  const auto parts = split(target.substr(1), ",");
  const auto x = parseNumber(parts.front());
  const auto y = parseNumber(parts.back());
  // The count is checked here because front and back are the same part in "@360", and skip the
  // middle one in "@1,2,3"; both give no point.
  return parts.size() == 2 && x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

std::vector<Node*> visibleNodes(Node& root) {
  std::vector<Node*> nodes;
  collectVisible(root, nodes);
  return nodes;
}

std::optional<std::string> shownText(Node& node) {
  for (const Node* candidate : visibleNodes(node)) {
    // A text that is present but empty also ends the search.
    if (auto text = candidate->plainText()) return text;
  }
  return std::nullopt;
}

Json describe(const Node& node) {
  const auto tenths = [](float value) { return std::round(value * 10.0) / 10; };
  const auto hundredths = [](float value) { return std::round(value * 100.0) / 100; };
  const Rect box = node.worldBox();
  Json described =
      Json::Object{{"path", pathOf(node)},
                   {"class", node.className()},
                   {"name", node.name()},
                   {"text", validUtf8(node.plainText().value_or(""))},
                   {"box", Json::Array{tenths(box.x), tenths(box.y), tenths(box.width), tenths(box.height)}},
                   {"scale", Json::Array{hundredths(node.scale().x), hundredths(node.scale().y)}},
                   {"opacity", shownOpacity(node)}};
  // Only the first type that fits adds members: a ZyButton gets `enabled` without a picture, a
  // sprite a picture without `enabled`.
  if (const auto* button = dynamic_cast<const Button*>(&node)) {
    described.set("enabled", button->isEnabled());
    described.set("picture", std::string(button->shownPicture()));
  } else if (const auto* button = dynamic_cast<const ZyButton*>(&node)) {
    described.set("enabled", button->getEnabled());
  } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    described.set("picture", sprite->source());
  }
  return described;
}

}  // namespace lumora::drive
