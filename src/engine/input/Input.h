// Hands touches, the back key, typed text and the motion sensor's readings to the nodes of the running scene.
#pragma once

#include <functional>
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
  /// The topmost node that holds the present touch, or null.
  Node* touchedNode() const;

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
  enum class Phase { kMoved, kEnded, kCancelled };

  /// The running scene's nodes for which `wanted` holds, topmost first.
  std::vector<Weak<Node>> topmostFirst(bool (*wanted)(const Node&)) const;
  bool offer(Node& node, const TouchListenerHandle& handle, const Weak<Node>* swallower);
  void notify(const Claim& claim, Phase phase) const;
  void finishTouch(Phase phase);

  const Stage& stage_;
  Touch touch_;
  std::vector<Claim> claims_;
  Weak<TextReceiver> focus_;
  Accelerometer accelerometer_;
};

}  // namespace lumora
