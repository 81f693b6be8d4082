/*
 * Routes finger, wheel and back-key input to the nodes of the running scene, asking the topmost
 * drawn first. A touch is offered to listeners when it begins; those that accept it become claims,
 * and its moves and its end or cancellation go to the claims alone. Callbacks may destroy nodes,
 * change listeners or cancel the touch, so the walks go over weak references and copies. Holds
 * keep touches from a node for a time that starts to run only once the finger is up.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <ranges>

#include "base/Runtime.h"
#include "engine/action/Action.h"
#include "engine/scene/Stage.h"

namespace lumora {
namespace {

// Reverses the drawing order: children at -1, 0 and 2 give 2, 0, the node, then -1. This relies on
// the children being sorted by zOrder, since the first loop stops at the first negative one from
// the back.
void collectTopmostFirst(Node& node, bool (*wanted)(const Node&), std::vector<Weak<Node>>& found) {
  const Node::Children& children = node.children();
  size_t next = children.size();
  for (; next > 0 && children[next - 1]->zOrder() >= 0; --next) collectTopmostFirst(*children[next - 1], wanted, found);
  if (wanted(node)) found.emplace_back(&node);
  for (; next > 0; --next) collectTopmostFirst(*children[next - 1], wanted, found);
}

std::vector<const Node*> rootFirst(const Node& node) {
  std::vector<const Node*> path;
  for (const Node* step = &node; step; step = step->parent()) path.push_back(step);
  std::ranges::reverse(path);
  return path;
}

/// Whether the node is drawn after `other`, or inside it.
bool isDrawnAbove(const Node& node, const Node& other) {
  const std::vector<const Node*> mine = rootFirst(node);
  const std::vector<const Node*> theirs = rootFirst(other);
  // The length of the path that both share from the root: root-A-B and root-A-C share 2, so index
  // 1 is their nearest common ancestor and index 2 is where they part.
  const size_t shared = std::ranges::mismatch(mine, theirs).in1 - mine.begin();
  if (shared == 0) return false;
  // Tested before the next case because a node compared with itself fits both, and theirs[shared]
  // would then lie past the end. It counts as above itself.
  if (shared == theirs.size()) return true;
  // The node is an ancestor of the other, whose branch is drawn behind it or over it.
  if (shared == mine.size()) return theirs[shared]->zOrder() < 0;
  const Node::Children& siblings = mine[shared - 1]->children();
  const auto place = [&](const Node* child) {
    return std::ranges::find_if(siblings, [child](const auto& sibling) { return sibling.get() == child; });
  };
  return place(mine[shared]) > place(theirs[shared]);
}

/// Counts the callbacks of a touch that are running.
class Dispatch {
 public:
  explicit Dispatch(int& depth) : depth_(++depth) {}
  Dispatch(const Dispatch&) = delete;
  Dispatch& operator=(const Dispatch&) = delete;
  ~Dispatch() { --depth_; }

 private:
  int& depth_;
};

}  // namespace

// Empty without a running scene and during a switch, so no node then hears a touch, the wheel or
// the back key.
std::vector<Weak<Node>> Input::topmostFirst(bool (*wanted)(const Node&)) const {
  std::vector<Weak<Node>> found;
  if (stage_.runningScene() && !stage_.isSwitching()) collectTopmostFirst(*stage_.runningScene(), wanted, found);
  return found;
}

void Input::touchBegan(Vec2 location) {
  cancelTouch();
  // A finger whose lifting was never told, as when the window lost it, lifted long ago: what it held waits no longer.
  std::erase_if(holds_, [](const Hold& hold) { return !hold.until; });
  fingerDown_ = true;
  touch_ = {location, location, location};
  covered_ = false;
  // Done before the listeners are asked, so a focus that one of them sets in answer to this touch
  // stays.
  if (focus_ && !focus_->textArea().contains(location)) setFocus(nullptr);

  const auto nodes = topmostFirst([](const Node& node) { return !node.touchListeners_.empty(); });
  const std::vector<const Node*> holders = holdersAt(location);
  const Weak<Node>* swallower = nullptr;
  for (const Weak<Node>& node : nodes) {
    if (!node) continue;
    // What a held node keeps the touch from would otherwise hear the second tap of a double tap.
    if (std::ranges::any_of(holders, [&](const Node* holder) { return !isDrawnAbove(*node, *holder); })) return;
    // A held node hears nothing, but still keeps from what lies below the touches that it would claim.
    if (isHeld(*node)) {
      if (!swallower && wouldSwallow(*node, location)) swallower = &node;
      continue;
    }
    const std::vector<TouchListenerHandle> listeners(node->touchListeners_.begin(), node->touchListeners_.end());
    for (const TouchListenerHandle& listener : listeners) {
      if (node && offer(*node, listener, swallower)) swallower = &node;
      // What has come over the touch meanwhile cancels the claim just made, when it lies below, and ends the offer.
      if (covered_) return cancelClaimsUnder(cover_.get());
    }
  }
}

// Answers whether the listener swallowed the touch.
bool Input::offer(Node& node, const TouchListenerHandle& handle, const Weak<Node>* swallower) {
  const auto listener = handle.lock();
  if (!listener || !listener->began || !node.isRunning()) return false;
  // Once swallowed, a touch is offered only to listeners that watch descendants, on a node that
  // holds the swallower. When the swallower has been destroyed, this turns down the rest.
  if (swallower && !(listener->watchesDescendants && *swallower && (*swallower)->isDescendantOf(node))) return false;

  bool claimed = false;
  const Dispatch dispatch(dispatching_);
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
  // Comes after the callbacks, so a hold that one of them places also gets its deadline here.
  liftFinger();
}

void Input::cancelTouch() { finishTouch(Phase::kCancelled); }

void Input::finishTouch(Phase phase) {
  // The list is emptied before anyone is told, so a callback that cancels again finds no claims
  // and none is notified twice.
  for (const Claim& claim : std::exchange(claims_, {})) notify(claim, phase);
}

// The other claims are emptied in place, not erased, so the index loop of a running touchMoved()
// skips nobody: with claims of A, B and C, capturing for B leaves B between two empty entries,
// which notify() passes over.
void Input::captureTouch(const Node& node) {
  for (size_t i = 0; i < claims_.size(); ++i) {
    if (claims_[i].node != &node) notify(std::exchange(claims_[i], {}), Phase::kCancelled);
  }
}

// When a listener's `began` calls this, its own claim is not in the list yet. The flag and the
// cover are kept so that touchBegan() can cancel again once that claim is recorded.
void Input::cancelTouchUnder(const Node& cover) {
  covered_ = true;
  cover_ = &cover;
  cancelClaimsUnder(&cover);
}

// Without a cover, as when it has gone again already, every claim.
void Input::cancelClaimsUnder(const Node* cover) {
  for (size_t i = 0; i < claims_.size(); ++i) {
    const Claim& claim = claims_[i];
    if (claim.node && cover && isDrawnAbove(*claim.node, *cover)) continue;
    notify(std::exchange(claims_[i], {}), Phase::kCancelled);
  }
}

void Input::holdTouches(const Node& node, double seconds) {
  const double now = runtime().scheduler.now();
  std::erase_if(holds_, [&](const Hold& hold) { return !isHolding(hold, now); });
  // A hold of 0.5 seconds placed during a touch that lifts at 12.0 ends at 12.5, through
  // liftFinger(). Earlier holds on the same node remain, so the longest wins.
  holds_.push_back({&node, seconds, fingerDown_ ? std::nullopt : std::optional(now + seconds)});
}

void Input::liftFinger() {
  fingerDown_ = false;
  const double now = runtime().scheduler.now();
  for (Hold& hold : holds_) {
    if (!hold.until) hold.until = now + hold.seconds;
  }
}

bool Input::isHolding(const Hold& hold, double now) {
  return hold.node && (!hold.until || *hold.until > now + kTimeSlack);
}

bool Input::holdsTouches() const {
  const double now = runtime().scheduler.now();
  return std::ranges::any_of(holds_, [&](const Hold& hold) {
    return isHolding(hold, now) && hold.node->isRunning() && hold.node->isRealVisible();
  });
}

bool Input::holdsTouchesOn(const Node& node) const {
  const double now = runtime().scheduler.now();
  return std::ranges::any_of(holds_, [&](const Hold& hold) { return hold.node == &node && isHolding(hold, now); });
}

std::vector<const Node*> Input::holdersAt(Vec2 location) const {
  const double now = runtime().scheduler.now();
  std::vector<const Node*> holders;
  for (const Hold& hold : holds_) {
    if (isHolding(hold, now) && hold.node->isRunning() && hold.node->isHit(location))
      holders.push_back(hold.node.get());
  }
  return holders;
}

bool Input::isHeld(const Node& node) const {
  const double now = runtime().scheduler.now();
  return std::ranges::any_of(holds_, [&](const Hold& hold) {
    return isHolding(hold, now) && (hold.node == &node || node.isDescendantOf(*hold.node));
  });
}

// Goes by the hit test alone; `began` is not called, so nothing is claimed.
bool Input::wouldSwallow(const Node& node, Vec2 location) {
  return std::ranges::any_of(node.touchListeners_, [&](const std::shared_ptr<TouchListener>& listener) {
    return listener->swallows && (listener->hits ? listener->hits(location) : node.isHit(location));
  });
}

Node* Input::touchedNode() const {
  const auto found = std::ranges::find_if(claims_, [](const Claim& claim) { return bool(claim.node); });
  return found == claims_.end() ? nullptr : found->node.get();
}

void Input::notify(const Claim& claim, Phase phase) {
  // The lock keeps the listener alive through its callback, even when that removes it.
  const auto listener = claim.listener.lock();
  if (!listener || !claim.node || !claim.node->isRunning()) return;
  const auto& callback = phase == Phase::kMoved                              ? listener->moved
                         : phase == Phase::kCancelled && listener->cancelled ? listener->cancelled
                                                                             : listener->ended;
  const Dispatch dispatch(dispatching_);
  if (callback) runtime().errors.guard([&] { callback(touch_); });
}

// Makes no claim: the first listener to take the wheel ends the walk. A button that would swallow
// a touch hides the wheel from what lies below, but a list around it that watches descendants can
// still scroll.
void Input::wheel(Vec2 location, Vec2 shift) {
  Weak<Node> swallower;
  for (const Weak<Node>& node : topmostFirst([](const Node& node) { return !node.touchListeners_.empty(); })) {
    if (!node) continue;
    const std::vector<TouchListenerHandle> listeners(node->touchListeners_.begin(), node->touchListeners_.end());
    for (const TouchListenerHandle& handle : listeners) {
      const auto listener = handle.lock();
      if (!node || !listener || !node->isRunning()) continue;
      if (swallower && !(listener->watchesDescendants && swallower->isDescendantOf(*node))) continue;
      bool taken = false;
      if (listener->wheeled) runtime().errors.guard([&] { taken = listener->wheeled(location, shift); });
      if (taken) return;
    }
    if (node && !swallower && wouldSwallow(*node, location)) swallower = node;
  }
}

void Input::pressBackKey() {
  if (focus_) return setFocus(nullptr);
  for (const Weak<Node>& node : topmostFirst([](const Node& node) { return bool(node.backKeyHandler_); })) {
    if (!node || !node->backKeyHandler_) continue;
    // Stays true when the handler fails before it answers, so the key then goes no further.
    bool handled = true;
    // The handler is copied because it may replace or clear itself on the node while it runs.
    runtime().errors.guard([&, handler = node->backKeyHandler_] { handled = handler(); });
    if (handled) return;
  }
}

void Input::setFocus(Weak<TextReceiver> receiver) {
  // Exchanged before the callback, so onFocusLost() already finds the new receiver, and a focus
  // that it sets is not overwritten. Focusing the same receiver again tells it nothing.
  const Weak<TextReceiver> previous = std::exchange(focus_, std::move(receiver));
  if (previous && previous != focus_.get()) runtime().errors.guard([&] { previous->onFocusLost(); });
}

}  // namespace lumora
