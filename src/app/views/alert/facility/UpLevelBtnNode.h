// Drives the face of a level-up button with its price as a rich text. The dialogs use an ImgValueNode instead.
#pragma once

#include "app/uikit/ViewBase.h"

namespace lumora {

class RichLabel;

class UpLevelBtnNode : public NodeBase {
 public:
  struct Data {
    /// 0 while there is a next level.
    int state = 0;
    double gold = 0;
  };

  /// `uiNode` holds "nodeRich", "nodeNormal" and "nodeFull".
  UpLevelBtnNode(Node& uiNode, std::optional<Data> data) : uiNode_(&uiNode), data_(data) {}

 protected:
  void init() override;

 private:
  Weak<Node> uiNode_;
  std::optional<Data> data_;
};

}  // namespace lumora
