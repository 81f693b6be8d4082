// A drawn frame, with a title and a close button, for dialogs that are built in code.
#pragma once

#include <functional>
#include <string>

#include "app/uikit/ViewBase.h"

namespace lumora {

class Label;

/// It swallows the touches that begin on it.
class AlertFrameNode : public NodeBase {
 public:
  struct Params {
    Size frameSize;
    /// Empty: a thin strip in place of the title's roof.
    std::string title;
    bool showCloseNode = false;
    std::string bgFile = "#alert_bg_block_scale_2.png";
    std::function<void()> frameNodeDidClickedClose;
  };

  explicit AlertFrameNode(Params params) : params_(std::move(params)) {}

  void setShowCloseNode(bool show);
  /// Grows or shrinks the frame, keeping its parts at their edges.
  void resetFrameSize(float width, float height);
  /// Each of these two does nothing on a frame that was made without that part.
  void showTopbg(bool show);
  void setTitle(std::string title);

 protected:
  void init() override;

 private:
  void layoutParts();

  Params params_;
  Weak<Node> background_;
  Weak<Node> roof_;
  Weak<Label> title_;
  Weak<Node> strip_;
  Weak<Node> closeButton_;
};

}  // namespace lumora
