// A layout aid: lets a finger drag a node about and writes the node's position on it.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace lumora {

class Label;

/// It acts on its parent, and starts switched on: `node.add<DraggableProtocolEx>()`.
class DraggableProtocolEx : public Node {
 public:
  void setDraggableEnable(bool enable) { enabled_ = enable; }
  void showPosition();
  void hidePosition() { setVisible(false); }
  /// Called after every move.
  void setUpdateCallback(std::function<void()> callback) { updateCallback_ = std::move(callback); }

 protected:
  void init() override;
  void onEnter() override;

 private:
  bool touchBegan(const Touch& touch) const;
  void touchMoved(const Touch& touch);

  Weak<Label> posLabel_;
  std::function<void()> updateCallback_;
  bool enabled_ = true;
};

}  // namespace lumora
