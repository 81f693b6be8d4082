// A full-screen dialog that shows one animation of the game on its own, with a close button, for the effects gallery.
#pragma once

#include <functional>

#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class TestVfxAlertLayer : public AlertLayerBase {
 public:
  using NodeMaker = std::function<std::unique_ptr<Node>()>;

  /// The node is made when the dialog is built, and centred on the screen. It may remove itself earlier.
  explicit TestVfxAlertLayer(NodeMaker makeNode) : makeNode_(std::move(makeNode)) {}

 protected:
  void init() override;

 private:
  NodeMaker makeNode_;
};

}  // namespace lumora
