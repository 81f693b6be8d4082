// A node that can be pressed.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace lumora {

enum class TouchEventType {
  kBegan,
  kMoved,
  /// Released on the widget: a click.
  kEnded,
  /// Released beside it, or taken away by a scroll view.
  kCanceled,
};

/// Takes the touches that begin on its content rectangle while it is visible, enabled and touchable.
class Widget : public Node {
 public:
  using TouchCallback = std::function<void(TouchEventType)>;

  /// A widget has one callback; a second call replaces the first.
  void setTouchCallback(TouchCallback callback) { callback_ = std::move(callback); }

  /// Off: touches pass through, and the look does not change.
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  bool isTouchEnabled() const { return touchEnabled_; }
  void setSwallowTouches(bool swallows);

  /// Off: neither this widget nor one inside it takes touches, and a button shows its disabled look.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  /// Whether a finger is down on it.
  bool isPressed() const { return pressed_; }

 protected:
  void init() override;
  void onExit() override;

  /// isEnabled() or isPressed() has changed.
  virtual void onStateChanged() {}
  /// Before the callback hears kEnded.
  virtual void onClicked() {}

 private:
  bool acceptsTouches() const;
  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchFinished(bool released);
  void setPressed(bool pressed);
  void tell(TouchEventType type) const;

  TouchListenerHandle listener_;
  TouchCallback callback_;
  bool touchEnabled_ = true;
  bool enabled_ = true;
  bool pressed_ = false;
};

}  // namespace lumora
