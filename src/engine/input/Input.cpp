#include "engine/input/Input.h"

#include <algorithm>
#include <ranges>

#include "base/Runtime.h"
#include "engine/scene/Stage.h"

namespace lumora {
namespace {

void collectTopmostFirst(Node& node, bool (*wanted)(const Node&), std::vector<Weak<Node>>& found) {
  const Node::Children& children = node.children();
  size_t next = children.size();
  for (; next > 0 && children[next - 1]->zOrder() >= 0; --next) collectTopmostFirst(*children[next - 1], wanted, found);
  if (wanted(node)) found.emplace_back(&node);
  for (; next > 0; --next) collectTopmostFirst(*children[next - 1], wanted, found);
}

}  // namespace

std::vector<Weak<Node>> Input::topmostFirst(bool (*wanted)(const Node&)) const {
  std::vector<Weak<Node>> found;
  if (stage_.runningScene() && !stage_.isSwitching()) collectTopmostFirst(*stage_.runningScene(), wanted, found);
  return found;
}

void Input::touchBegan(Vec2 location) {
  cancelTouch();
  touch_ = {location, location, location};
  if (focus_ && !focus_->textArea().contains(location)) setFocus(nullptr);

  const auto nodes = topmostFirst([](const Node& node) { return !node.touchListeners_.empty(); });
  const Weak<Node>* swallower = nullptr;
  for (const Weak<Node>& node : nodes) {
    if (!node) continue;
    const std::vector<TouchListenerHandle> listeners(node->touchListeners_.begin(), node->touchListeners_.end());
    for (const TouchListenerHandle& listener : listeners) {
      if (node && offer(*node, listener, swallower)) swallower = &node;
    }
  }
}

// Answers whether the listener swallowed the touch.
bool Input::offer(Node& node, const TouchListenerHandle& handle, const Weak<Node>* swallower) {
  const auto listener = handle.lock();
  if (!listener || !listener->began || !node.isRunning()) return false;
  if (swallower && !(listener->watchesDescendants && *swallower && (*swallower)->isDescendantOf(node))) return false;

  bool claimed = false;
  runtime().errors.guard([&] { claimed = listener->began(touch_); });
  if (claimed) claims_.push_back({&node, handle});
  return claimed && listener->swallows;
}

void Input::touchMoved(Vec2 location) {
  if (location == touch_.location) return;
  touch_.previous = std::exchange(touch_.location, location);
  // A claimant may capture or cancel the touch, which empties the others' entries or the list.
  for (size_t i = 0; i < claims_.size(); ++i) notify(Claim(claims_[i]), Phase::kMoved);
}

void Input::touchEnded(Vec2 location) {
  touchMoved(location);
  touch_.previous = location;
  finishTouch(Phase::kEnded);
}

void Input::cancelTouch() { finishTouch(Phase::kCancelled); }

void Input::finishTouch(Phase phase) {
  for (const Claim& claim : std::exchange(claims_, {})) notify(claim, phase);
}

void Input::captureTouch(const Node& node) {
  for (size_t i = 0; i < claims_.size(); ++i) {
    if (claims_[i].node != &node) notify(std::exchange(claims_[i], {}), Phase::kCancelled);
  }
}

Node* Input::touchedNode() const {
  const auto found = std::ranges::find_if(claims_, [](const Claim& claim) { return bool(claim.node); });
  return found == claims_.end() ? nullptr : found->node.get();
}

void Input::notify(const Claim& claim, Phase phase) const {
  const auto listener = claim.listener.lock();
  if (!listener || !claim.node || !claim.node->isRunning()) return;
  const auto& callback = phase == Phase::kMoved                              ? listener->moved
                         : phase == Phase::kCancelled && listener->cancelled ? listener->cancelled
                                                                             : listener->ended;
  if (callback) runtime().errors.guard([&] { callback(touch_); });
}

void Input::pressBackKey() {
  if (focus_) return setFocus(nullptr);
  for (const Weak<Node>& node : topmostFirst([](const Node& node) { return bool(node.backKeyHandler_); })) {
    if (!node || !node->backKeyHandler_) continue;
    bool handled = true;
    runtime().errors.guard([&, handler = node->backKeyHandler_] { handled = handler(); });
    if (handled) return;
  }
}

void Input::setFocus(Weak<TextReceiver> receiver) {
  const Weak<TextReceiver> previous = std::exchange(focus_, std::move(receiver));
  if (previous && previous != focus_.get()) runtime().errors.guard([&] { previous->onFocusLost(); });
}

}  // namespace lumora
