// The base of the launcher's views. A view is no node: it drives one that came from a layout, and ends with it.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Node.h"

namespace lumora {
class Widget;
}  // namespace lumora

namespace lumora::launch {

class Mediator : public Owner {
 public:
  /// Makes a view and gives it to its node to keep.
  template <std::derived_from<Mediator> T>
  static T* attach(Node& component) {
    auto view = std::make_unique<T>(component);
    T* attached = view.get();
    keep(std::move(view));
    return attached;
  }

  virtual ~Mediator() = default;

  Node& getComponent() const { return component_; }
  void setVisible(bool visible) { component_.setVisible(visible); }
  bool isVisible() const { return component_.isVisible(); }

 protected:
  explicit Mediator(Node& component) : component_(component) {}

  /// The second phase of construction, with overrides in force.
  virtual void initUI() {}

  template <class T = Node>
  T& findViewByName(std::string_view name) const;

 private:
  class Keeper;
  static void keep(std::unique_ptr<Mediator> view);

  Node& component_;
};

[[noreturn]] void throwMissingView(std::string_view name);

/// For a node that a layout must have: throws when it has not.
template <class T = Node>
T& requireView(const Node& root, std::string_view name) {
  T* view = root.findViewByName<T>(name);
  if (!view) throwMissingView(name);
  return *view;
}

template <class T>
T& Mediator::findViewByName(std::string_view name) const {
  return requireView<T>(component_, name);
}

/// Adds a layout that stays at a place of the screen, given in shares of its size, and `offset` points from it.
Node& addLayoutAt(Node& parent, std::string_view layout, Vec2 share, int zOrder, Vec2 offset = {});

struct ClickOptions {
  std::function<void()> onPress;
  std::function<void()> onMove;
  std::function<void()> onCancel;
  /// The click then lands at once.
  bool withoutScaling = false;
};

/// The widget swells under the finger and calls back once it has shrunk again. A second click within 0.2 s is ignored.
void setClickHandler(Widget& widget, std::function<void()> onClick, ClickOptions options = {});

}  // namespace lumora::launch
