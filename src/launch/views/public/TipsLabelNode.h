// One line of tips, in which the next rolls over the last.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace lumora::launch {

/// The tip stands centred on the node's origin.
class TipsLabelNode : public Node {
 public:
  void showTip(std::string_view text);

  /// The tip shown, or none before the first.
  Node* getLabelNode() const { return labelNode_.get(); }
  void setLabelNode(Node* node) { labelNode_ = node; }
  const std::string& getTipString() const { return tipString_; }
  void setTipString(std::string text) { tipString_ = std::move(text); }

 private:
  Weak<Node> labelNode_;
  std::string tipString_;
};

}  // namespace lumora::launch
