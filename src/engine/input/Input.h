// Hands touches, the back key, typed text and the motion sensor's readings to the nodes of the running scene.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Owner.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/Touch.h"

namespace lumora {

class Node;
class Stage;

/// What has the keyboard.
class TextReceiver {
 public:
  virtual void insertText(std::string_view text) = 0;
  /// What the input method is still composing.
  virtual void setComposition(std::string_view text) = 0;
  virtual void deleteBackward() = 0;
  /// The return key.
  virtual void submit() = 0;
  virtual void onFocusLost() = 0;
  /// Where the input method should show its candidates, in world points. A touch elsewhere ends the typing.
  virtual Rect textArea() const = 0;

 protected:
  ~TextReceiver() = default;
};

/// The window and the driver feed it. Nothing is dispatched while scenes are being switched.
class Input {
 public:
  explicit Input(const Stage& stage) : stage_(stage) {}

  void touchBegan(Vec2 location);
  void touchMoved(Vec2 location);
  void touchEnded(Vec2 location);
  void cancelTouch();
  /// Cancels the present touch for every claimant but this node.
  void captureTouch(const Node& node);
  /// Cancels the present touch for the claimants drawn below `cover`, which has just appeared over them. A touch that
  /// is being offered is offered to nothing more.
  void cancelTouchUnder(const Node& cover);
  /// The topmost node that holds the present touch, or null.
  Node* touchedNode() const;
  /// Whether a touch is being offered, moved, ended or cancelled: what a callback does now, a touch has done.
  bool isDispatchingTouch() const { return dispatching_ > 0; }

  /// For that long after the finger that is down now lifts (from now, when none is), a touch that begins on the node
  /// reaches nothing at all: neither the node, nor its descendants, nor what is drawn below it, even where the node
  /// would let it through. Beside the node, what its descendants would claim and swallow is still kept from below.
  void holdTouches(const Node& node, double seconds);
  /// Whether a node that shows is held.
  bool holdsTouches() const;
  /// Whether a hold of this very node has yet to end.
  bool holdsTouchesOn(const Node& node) const;

  /// The mouse wheel turned with the pointer there, standing for a drag of `shift` that no finger makes. It goes to
  /// the topmost listener that takes it, and no further than one that would claim a touch there.
  void wheel(Vec2 location, Vec2 shift);

  /// While text is being typed, it only ends the typing.
  void pressBackKey();

  /// Null while nothing has the keyboard.
  TextReceiver* focus() const { return focus_.get(); }
  void setFocus(Weak<TextReceiver> receiver);

  Accelerometer& accelerometer() { return accelerometer_; }

 private:
  struct Claim {
    Weak<Node> node;
    TouchListenerHandle listener;
  };
  struct Hold {
    Weak<const Node> node;
    double seconds;
    /// Unset while the finger that was down when the hold began has not lifted.
    std::optional<double> until;
  };
  enum class Phase { kMoved, kEnded, kCancelled };

  /// The running scene's nodes for which `wanted` holds, topmost first.
  std::vector<Weak<Node>> topmostFirst(bool (*wanted)(const Node&)) const;
  bool offer(Node& node, const TouchListenerHandle& handle, const Weak<Node>* swallower);
  void notify(const Claim& claim, Phase phase);
  void finishTouch(Phase phase);
  void cancelClaimsUnder(const Node* cover);
  /// Starts the time of the holds that waited for the finger to lift.
  void liftFinger();
  static bool isHolding(const Hold& hold, double now);
  bool isHeld(const Node& node) const;
  /// The held nodes that show and that a touch there would land on.
  std::vector<const Node*> holdersAt(Vec2 location) const;
  /// Whether one of the node's listeners would claim a touch there and hide it from what lies below.
  static bool wouldSwallow(const Node& node, Vec2 location);

  const Stage& stage_;
  Touch touch_;
  std::vector<Claim> claims_;
  std::vector<Hold> holds_;
  bool fingerDown_ = false;
  /// A dialog or the like has come over the touch while it was being offered.
  bool covered_ = false;
  Weak<const Node> cover_;
  int dispatching_ = 0;
  Weak<TextReceiver> focus_;
  Accelerometer accelerometer_;
};

}  // namespace lumora
