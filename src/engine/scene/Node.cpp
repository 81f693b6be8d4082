/*
 * Keeps a tree of nodes that own their children, and takes each node through entering, leaving and
 * clean-up, with its hooks called along the way. phase_ says how far a node has come, and is set
 * before the hooks run, so that a hook which adds or removes nodes meets a consistent state.
 * Transforms and the order of children are worked out when asked for, behind dirty flags. Ticks
 * are requested from the stage when a running node has actions or wants updates. Clean-up is
 * final: a node that has been through it does not enter again.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include <cxxabi.h>

#include "base/Runtime.h"
#include "engine/action/Actions.h"
#include "engine/scene/Stage.h"

namespace lumora {

Size screenSize() { return Stage::current().size(); }

void discardNode(std::unique_ptr<Node> node) { Stage::current().discard(std::move(node)); }

Node::Node() = default;

// Members of derived classes have gone by now, so nothing tied to this node may run while the children are destroyed.
Node::~Node() { retire(); }

void Node::adopt(std::unique_ptr<Node> child) {
  Node& added = *child;
  added.parent_ = this;
  added.arrival_ = nextArrival_++;
  // A child that belongs at the end leaves the order intact: z-order 0 after 0 needs no sorting,
  // -1 after 0 does.
  childrenUnsorted_ |= !children_.empty() && children_.back()->zOrder_ > added.zOrder_;
  children_.push_back(std::move(child));

  // The child catches up with its parent. Below a cleaned-up parent it is cleaned up and never
  // enters; below one that is still entering it only enters, and the parent's finishEntering()
  // reaches it later.
  if (cleanedUp_) return added.cleanUp();
  if (isRunning()) added.enter();
  if (phase_ == Phase::kOn) added.finishEntering();
}

// `child` must be a child of this node, as the search result is used unchecked. Erasing keeps the
// order of the others.
std::unique_ptr<Node> Node::release(const Node& child) {
  const auto found = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> released = std::move(*found);
  children_.erase(found);
  released->parent_ = nullptr;
  return released;
}

// The node leaves while it still has its parent, so its exit hooks can reach it. It is not cleaned
// up here, so the caller may add it to a tree again.
std::unique_ptr<Node> Node::detach() {
  startLeaving();
  leave();
  // A hook may have removed the node meanwhile.
  return parent_ ? parent_->release(*this) : nullptr;
}

void Node::removeFromParent() {
  if (parent_) Stage::current().discard(detach());
}

void Node::removeAllChildren() { forEachChild(&Node::removeFromParent); }

const Node::Children& Node::children() const {
  // The sort is not stable by itself; arrival_ keeps children of equal z-order in the order in
  // which they came.
  if (std::exchange(childrenUnsorted_, false)) {
    std::ranges::sort(children_, {}, [](const auto& child) { return std::tuple(child->zOrder_, child->arrival_); });
  }
  return children_;
}

bool Node::isDescendantOf(const Node& ancestor) const {
  return parent_ && (parent_ == &ancestor || parent_->isDescendantOf(ancestor));
}

void Node::setZOrder(int zOrder) {
  if (zOrder == zOrder_) return;
  zOrder_ = zOrder;
  if (!parent_) return;
  // A new z-order counts as a new arrival: of two siblings at 0, one that is set to 1 and back to
  // 0 ends up after the other.
  arrival_ = parent_->nextArrival_++;
  parent_->childrenUnsorted_ = true;
}

std::string Node::className() const {
  const char* mangled = typeid(*this).name();
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), free);
  const std::string_view full = demangled ? demangled.get() : mangled;
  // The template arguments go first, since they may hold colons of their own:
  // "lumora::Box<lumora::Size>" becomes "lumora::Box" and then "Box". Without a colon, rfind()
  // gives npos, and adding 1 makes it 0, which keeps the whole name.
  const std::string_view plain = full.substr(0, full.find('<'));
  return std::string(plain.substr(plain.rfind(':') + 1));
}

// Searches level by level, so the match nearest to this node wins, and among equals the first in
// drawing order. The node itself is not considered.
Node* Node::findDescendant(std::string_view name) const {
  std::vector<const Node*> queue{this};
  for (size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->children()) {
      if (child->name_ == name) return child.get();
      if (!child->children_.empty()) queue.push_back(child.get());
    }
  }
  return nullptr;
}

void Node::reportMissingView(std::string_view name) const {
  runtime().errors.reportMissing("node below " + (name_.empty() ? className() : name_) + ", can not find :", name);
}

void Node::setPosition(Vec2 position) {
  position_ = position;
  transformDirty_ = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
  anchor_ = anchor;
  transformDirty_ = true;
}

void Node::setScale(Vec2 scale) {
  scale_ = scale;
  transformDirty_ = true;
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  transformDirty_ = true;
}

// Anchored children follow by the difference, which keeps whatever offset the game has given them since.
void Node::setContentSize(Size size) {
  if (size == size_) return;
  const Size growth{size.width - size_.width, size.height - size_.height};
  size_ = size;
  transformDirty_ = true;

  for (size_t i = 0; i < children_.size(); ++i) {
    Node& child = *children_[i];
    // When the parent grows from 400 to 500 wide, a child whose anchoring is 0.5 for position and
    // 1 for size moves by 50 and becomes 100 wider. A child that fills the screen moves too, but
    // keeps its size.
    const Vec2 gained = growth.at(child.anchoring_.size);
    child.setPosition(child.position_ + growth.at(child.anchoring_.position));
    if (!child.fillsScreen_) child.setContentSize({child.size_.width + gained.x, child.size_.height + gained.y});
  }
  onContentSizeChanged();
}

void Node::fillScreen() {
  fillsScreen_ = true;
  setContentSize(screenSize());
}

void Node::followScreen() {
  if (fillsScreen_) setContentSize(screenSize());
  forEachChild(&Node::followScreen);
}

const Transform& Node::transform() const {
  if (std::exchange(transformDirty_, false)) {
    // The anchor's offset applies first, so position_ is where the anchor lies, and the node turns
    // and scales about it. At 100 by 40 with a centred anchor the offset is (-50, -20).
    transform_ = Transform::of(position_, rotation_, scale_) * Transform::of(-size_.at(anchor_));
  }
  return transform_;
}

Transform Node::worldTransform() const { return parent_ ? parent_->worldTransform() * transform() : transform(); }

bool Node::isHit(Vec2 world) const { return isRealVisible() && containsWorldPoint(world) && !isClippedAt(world); }

bool Node::isClippedAt(Vec2 world) const {
  // Each ancestor is asked in its own space, up to the root.
  return parent_ && (parent_->clipsChildrenAt(parent_->toLocal(world)) || parent_->isClippedAt(world));
}

bool Node::isRealVisible() const { return visible_ && (!parent_ || parent_->isRealVisible()); }

void Node::setOpacity(int opacity) { color_.a = static_cast<uint8_t>(std::clamp(opacity, 0, 255)); }

Weak<Action> Node::runAction(ActionPtr action) {
  Weak<Action> handle = actions_.run(std::move(action));
  // Covers actions started from onCleanup() or later: a cleaned-up node must not keep any going.
  if (cleanedUp_) actions_.stopAll();
  requestTicks();
  return handle;
}

void Node::stopAllActions() { actions_.stopAll(); }

bool Node::hasActions() const { return actions_.busy(); }

Weak<Action> Node::performWithDelay(std::function<void()> callback, double delay) {
  return runAction(act::sequence(act::delay(delay), act::call(std::move(callback))));
}

Weak<Action> Node::schedule(std::function<void()> callback, double interval) {
  return runAction(act::forever(act::sequence(act::delay(interval), act::call(std::move(callback)))));
}

void Node::setUpdating(bool updating) {
  updating_ = updating;
  requestTicks();
}

bool Node::wantsTicks() const { return isRunning() && (updating_ || hasActions()); }

void Node::requestTicks() {
  // ticking_ keeps the node from being registered twice. Whatever can give it a reason to tick has
  // to call this: a new action, setUpdating() and entering.
  if (ticking_ || !wantsTicks()) return;
  ticking_ = true;
  Stage::current().startTicking(*this);
}

void Node::tick(double dt) {
  if (isRunning()) actions_.advance(*this, dt);
  // Asked again, because an action may just have taken the node out of the scene.
  if (isRunning() && updating_) runtime().errors.guard([&] { update(dt); });
}

TouchListenerHandle Node::addTouchListener(TouchListener listener) {
  return touchListeners_.emplace_back(std::make_shared<TouchListener>(std::move(listener)));
}

// The handle is weak: once its listener has gone, lock() gives null, which matches no entry.
void Node::removeTouchListener(const TouchListenerHandle& handle) { std::erase(touchListeners_, handle.lock()); }

// Steps run game code, which may add and remove children: walk a copy, and skip who has left.
void Node::forEachChild(void (Node::*step)()) {
  if (children_.empty()) return;
  std::vector<Weak<Node>> snapshot;
  snapshot.reserve(children_.size());
  for (const auto& child : children()) snapshot.emplace_back(child.get());
  for (const Weak<Node>& child : snapshot) {
    if (child && child->parent_ == this) (*child.*step)();
  }
}

// One failing hook must not leave the rest of the tree half entered.
void Node::callHook(void (Node::*hook)()) {
  runtime().errors.guard([&] { (this->*hook)(); });
}

void Node::enter() {
  if (phase_ != Phase::kOff || cleanedUp_ || (parent_ && !parent_->isRunning())) return;
  // Set before onEnter(), so that adopt() takes in the children which the hook adds. The walk
  // below meets them again, and enter() returns at once because they are no longer off.
  phase_ = Phase::kEntering;
  // Done before the hook, so that onEnter() finds the final size.
  if (fillsScreen_) setContentSize(screenSize());
  requestTicks();
  callHook(&Node::onEnter);
  forEachChild(&Node::enter);
}

void Node::finishEntering() {
  if (phase_ != Phase::kEntering) return;
  phase_ = Phase::kOn;
  forEachChild(&Node::finishEntering);
  // Children finish first. One of their hooks may have started this node's leaving, and then its
  // own hook no longer applies.
  if (phase_ == Phase::kOn) callHook(&Node::onEnterTransitionFinish);
}

void Node::startLeaving() {
  // A node that is still entering may leave as well; it then gets onExitTransitionStart() without
  // onEnterTransitionFinish().
  if (phase_ == Phase::kOff || phase_ == Phase::kLeaving) return;
  phase_ = Phase::kLeaving;
  forEachChild(&Node::startLeaving);
  callHook(&Node::onExitTransitionStart);
}

void Node::leave() {
  startLeaving();  // For a node that was added while its scene was fading out.
  if (phase_ == Phase::kOff) return;
  // Set before the hooks, so that one which removes this node does not bring about a second
  // onExit().
  phase_ = Phase::kOff;
  forEachChild(&Node::leave);
  callHook(&Node::onExit);
}

void Node::cleanUp() {
  if (std::exchange(cleanedUp_, true)) return;
  forEachChild(&Node::cleanUp);
  callHook(&Node::onCleanup);
  // After the hook, so that actions which it started are stopped too.
  actions_.stopAll();
  retire();
}

DrawState Node::drawState(const DrawState& parentState) const {
  return {parentState.transform * transform(), parentState.color * color_, parentState.gray || gray_};
}

void Node::visit(Renderer& renderer, const DrawState& parentState) {
  // A transparent node that does not cascade is still visited, since its children do not take on
  // its opacity.
  if (!visible_ || (cascading_ && color_.a == 0)) return;
  const DrawState state = drawState(parentState);
  // Only the colour depends on cascading: below a node at half opacity that does not cascade,
  // children draw with the colour from further up, yet still follow its transform and its gray.
  const DrawState childState{state.transform, cascading_ ? state.color : parentState.color, state.gray};

  const Children& sorted = children();
  size_t next = 0;
  // Children below zero lie behind the node's own picture: with z-orders -1, 0 and 2, the first is
  // drawn, then the node, then the other two.
  for (; next < sorted.size() && sorted[next]->zOrder_ < 0; ++next) sorted[next]->visit(renderer, childState);
  draw(renderer, state);
  for (; next < sorted.size(); ++next) sorted[next]->visit(renderer, childState);
}

}  // namespace lumora
