// An on/off slider that is tapped or dragged.
#pragma once

#include <functional>

#include "app/uikit/ViewBase.h"

namespace lumora {

/// A strip with an off and an on half slides behind a mask, and a thumb with it. Starts off; anchored at its centre.
class ZySwitchButton : public NodeBase {
 public:
  struct Parts {
    /// These three are required. The mask gives the switch its size.
    std::unique_ptr<Node> mask, off, on;
    /// Without its on counterpart, an off part shows in both states.
    std::unique_ptr<Node> offThumb, onThumb, offFrame, onFrame;
  };

  /// Null, with a warning, when a required part is missing.
  static std::unique_ptr<ZySwitchButton> create(Parts parts);

  /// Never calls the listener.
  void setOn(bool on);
  bool getOn() const { return on_; }
  /// Told when a tap or a drag has changed the state.
  void setChangeValueListener(std::function<void(bool on)> listener) { changed_ = std::move(listener); }

 private:
  struct Pair {
    Weak<Node> off, on;
  };

  void assemble(Parts parts);
  void slideTo(float x);
  float restingX() const;
  void follow(const Touch& touch);
  void release();

  Weak<Node> strip_;
  Weak<Node> thumb_;
  Pair halves_, thumbs_, frames_;
  std::function<void(bool)> changed_;
  bool on_ = false;
  bool dragged_ = false;
  bool movingRight_ = false;
};

}  // namespace lumora
