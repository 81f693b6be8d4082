// An element of the scene graph: a transform, a size, children, actions and touch listeners.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Owner.h"
#include "engine/action/Action.h"
#include "engine/input/Touch.h"
#include "engine/scene/DrawState.h"

namespace lumora {

class Renderer;

/// Makes a node in two phases: the constructor stores its arguments, then init() builds, with overrides in force.
template <class T, class... Args>
std::unique_ptr<T> create(Args&&... args);

/// The shares of its parent's growth by which a node moves and grows: (1, 1) keeps it at the top right corner.
struct Anchoring {
  Vec2 position;
  Vec2 size;
};

/// A parent owns its children; keep any other reference as a Weak. A removed node is retired at once (its actions,
/// timers and listeners end) and destroyed at the end of the frame, so a node may remove itself from any callback.
///
/// A node's own space has its origin at the bottom left corner of its content rectangle, y up. Its position is where
/// its anchor point lies in the parent's space.
class Node : public Owner {
 public:
  using Children = std::vector<std::unique_ptr<Node>>;

  Node();
  virtual ~Node();

  // The tree.

  template <class T>
  T* addChild(std::unique_ptr<T> child) {
    T* added = child.get();
    adopt(std::move(child));
    return added;
  }
  template <class T>
  T* addChild(std::unique_ptr<T> child, int zOrder) {
    child->setZOrder(zOrder);
    return addChild(std::move(child));
  }
  /// Creates a child and adds it: `add<Sprite>("#egg.png")->setPosition({10, 20})`.
  template <class T, class... Args>
  T* add(Args&&... args) {
    return addChild(create<T>(std::forward<Args>(args)...));
  }

  void removeFromParent();
  void removeAllChildren();
  /// Takes the node out of the tree alive, actions and all, to be added elsewhere.
  std::unique_ptr<Node> detach();

  Node* parent() const { return parent_; }
  /// In drawing order: by z, then by arrival. Do not add or remove children while iterating.
  const Children& children() const;
  bool isDescendantOf(const Node& ancestor) const;

  /// Children with a negative z are drawn behind their parent.
  void setZOrder(int zOrder);
  int zOrder() const { return zOrder_; }

  void setName(std::string name) { name_ = std::move(name); }
  const std::string& name() const { return name_; }
  /// Without namespace.
  std::string className() const;
  /// What a label or an input field shows, without mark-up.
  virtual std::optional<std::string> plainText() const { return std::nullopt; }

  /// The nearest descendant of that name, breadth first, or null.
  Node* findDescendant(std::string_view name) const;
  /// For a node that must be there: reports it as missing, and gives null, when it is not or is not a T.
  template <class T = Node>
  T* findViewByName(std::string_view name) const {
    T* found = dynamic_cast<T*>(findDescendant(name));
    if (!found) reportMissingView(name);
    return found;
  }

  // Geometry.

  void setPosition(Vec2 position);
  void setPositionX(float x) { setPosition({x, position_.y}); }
  void setPositionY(float y) { setPosition({position_.x, y}); }
  Vec2 position() const { return position_; }

  void setAnchorPoint(Vec2 anchor);
  Vec2 anchorPoint() const { return anchor_; }

  void setContentSize(Size size);
  Size contentSize() const { return size_; }

  /// A negative scale mirrors.
  void setScale(Vec2 scale);
  void setScale(float scale) { setScale({scale, scale}); }
  void setScaleX(float x) { setScale({x, scale_.y}); }
  void setScaleY(float y) { setScale({scale_.x, y}); }
  Vec2 scale() const { return scale_; }

  /// Degrees, clockwise.
  void setRotation(float degrees);
  float rotation() const { return rotation_; }

  void setAnchoring(Anchoring anchoring) { anchoring_ = anchoring; }
  const Anchoring& anchoring() const { return anchoring_; }
  /// Takes the size of the screen, now and after every resize.
  void fillScreen();

  /// From this node's space to its parent's.
  const Transform& transform() const;
  Transform worldTransform() const;
  Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
  Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
  Vec2 worldPosition() const { return toWorld(size_.at(anchor_)); }
  /// The content rectangle in the parent's space, and in the world.
  Rect boundingBox() const { return transform().apply(Rect({}, size_)); }
  Rect worldBox() const { return worldTransform().apply(Rect({}, size_)); }

  bool containsLocationPoint(Vec2 local) const { return Rect({}, size_).contains(local); }
  bool containsWorldPoint(Vec2 world) const { return containsLocationPoint(toLocal(world)); }
  /// Whether a finger there is on this node: it is really visible, holds the point, and no ancestor clips it away.
  bool isHit(Vec2 world) const;
  /// Whether an ancestor, such as a scroll view, hides what this node draws at that point.
  bool isClippedAt(Vec2 world) const;

  // Looks. Opacity, colour and grey cascade to the children.

  void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  /// Whether the node and all its ancestors are visible.
  bool isRealVisible() const;

  /// 0 to 255.
  void setOpacity(int opacity);
  int opacity() const { return color_.a; }
  /// The tint; its alpha is ignored.
  void setColor(Color color) { color_ = color.withAlpha(color_.a); }
  Color color() const { return color_.withAlpha(255); }
  /// Off: the children ignore this node's own tint and opacity.
  void setCascading(bool cascading) { cascading_ = cascading; }
  bool isCascading() const { return cascading_; }
  virtual void setGray(bool gray) { gray_ = gray; }
  virtual bool isGray() const { return gray_; }

  // Time. Actions and update() advance only while the node is in the running scene.

  /// An action started from a callback of another one on this node takes over the rest of that frame's time.
  Weak<Action> runAction(ActionPtr action);
  void stopAllActions();
  bool hasActions() const;
  Weak<Action> performWithDelay(std::function<void()> callback, double delay);
  /// Calls every `interval` seconds, or on every frame for 0, until the action is stopped.
  Weak<Action> schedule(std::function<void()> callback, double interval);

  // Input.

  /// Listeners are asked in reverse drawing order, also those of hidden nodes.
  TouchListenerHandle addTouchListener(TouchListener listener);
  void removeTouchListener(const TouchListenerHandle& handle);
  bool hasTouchListeners() const { return !touchListeners_.empty(); }
  /// Handlers are asked in reverse drawing order until one answers true.
  void setBackKeyHandler(std::function<bool()> handler) { backKeyHandler_ = std::move(handler); }

  /// From onEnter() to onExit().
  bool isRunning() const { return phase_ != Phase::kOff; }

  /// Draws the subtree. Override it to wrap that in something, as clipping does.
  virtual void visit(Renderer& renderer, const DrawState& parentState);

 protected:
  /// The second phase of construction. Overrides call their base first.
  virtual void init() {}

  /// The node has joined the running scene. Parents enter before their children.
  virtual void onEnter() {}
  /// The scene's fade has ended; at once when there is none. Children finish before their parents, and so for the rest.
  virtual void onEnterTransitionFinish() {}
  /// The node is being removed, or its scene has begun to fade out.
  virtual void onExitTransitionStart() {}
  virtual void onExit() {}
  /// The node has left for good.
  virtual void onCleanup() {}

  virtual void onContentSizeChanged() {}
  /// Called on every frame, drawn or not, while setUpdating() is on.
  virtual void update(double /*dt*/) {}
  void setUpdating(bool updating);

  virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
  /// For visit(): this node's state below a parent's.
  DrawState drawState(const DrawState& parentState) const;
  /// Whether the children are cut away at this point of the node's space.
  virtual bool clipsChildrenAt(Vec2 /*local*/) const { return false; }

 private:
  friend class Input;
  friend class Stage;
  template <class T, class... Args>
  friend std::unique_ptr<T> create(Args&&... args);

  enum class Phase : uint8_t { kOff, kEntering, kOn, kLeaving };

  void adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> release(const Node& child);
  void reportMissingView(std::string_view name) const;
  void forEachChild(void (Node::*step)());
  void callHook(void (Node::*hook)());
  void enter();
  void finishEntering();
  void startLeaving();
  void leave();
  void cleanUp();
  void followScreen();
  void requestTicks();
  bool wantsTicks() const;
  void tick(double dt);

  std::string name_;
  Node* parent_ = nullptr;
  mutable Children children_;
  int zOrder_ = 0;
  uint32_t arrival_ = 0;
  uint32_t nextArrival_ = 0;

  Vec2 position_;
  Vec2 anchor_;
  Vec2 scale_{1, 1};
  Size size_;
  float rotation_ = 0;
  Anchoring anchoring_;
  mutable Transform transform_;
  Color color_;

  ActionRunner actions_;
  std::vector<std::shared_ptr<TouchListener>> touchListeners_;
  std::function<bool()> backKeyHandler_;

  Phase phase_ = Phase::kOff;
  mutable bool childrenUnsorted_ = false;
  mutable bool transformDirty_ = false;
  bool visible_ = true;
  bool cascading_ = true;
  bool gray_ = false;
  bool fillsScreen_ = false;
  bool updating_ = false;
  bool ticking_ = false;
  bool cleanedUp_ = false;
};

template <class T, class... Args>
std::unique_ptr<T> create(Args&&... args) {
  std::unique_ptr<T> node(new T(std::forward<Args>(args)...));
  static_cast<Node&>(*node).init();
  return node;
}

/// Ends a node that has no parent as if it had been removed: retired now, destroyed at the end of the frame.
void discardNode(std::unique_ptr<Node> node);

/// A node as large as the screen.
class Layer : public Node {
 public:
  Layer() { fillScreen(); }
};

/// The root of one full screen of the game.
class Scene : public Layer {};

/// The visible design area, in points.
Size screenSize();

}  // namespace lumora
