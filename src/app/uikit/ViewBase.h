// The bases of the game's views.
#pragma once

#include "app/utils/MsgManager.h"
#include "engine/scene/Node.h"

namespace lumora {

/// Ends the listeners, timers and actions that belong to the node itself.
void stopListening(Node& view);

/// A view listens and sets its timers from onEnterTransitionFinish(); all of that ends here when it starts to leave.
class NodeBase : public Node {
 protected:
  void onExitTransitionStart() override { stopListening(*this); }
};

/// The same, as large as the screen.
class LayerBase : public NodeBase {
 public:
  LayerBase() { fillScreen(); }
};

/// Gives a view a delegate to report to.
template <class Delegate>
class HasTarget {
 public:
  /// The target is an Owner that implements the delegate's interface.
  template <class Target>
  void setTarget(Target* target) {
    target_ = target ? Weak<Delegate>(target, *target) : nullptr;
  }
  void setTarget(Weak<Delegate> target) { target_ = std::move(target); }
  /// Tests false when there is none, or when it has gone.
  const Weak<Delegate>& getTarget() const { return target_; }

 private:
  Weak<Delegate> target_;
};

/// Base of an object that drives a layout without being a node. Once the layout has gone it does nothing.
class Mediator : public Owner {
 public:
  explicit Mediator(Node& component) : component_(&component) {}

  Node* getComponent() const { return component_.get(); }
  template <class T = Node>
  T* findViewByName(std::string_view name) const {
    return component_ ? component_->findViewByName<T>(name) : nullptr;
  }
  void setVisible(bool visible) {
    if (component_) component_->setVisible(visible);
  }

 private:
  Weak<Node> component_;
};

}  // namespace lumora
