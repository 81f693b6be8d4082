// The frame of the larger dialogs built in code: wood all round, a ribbon with a title picture, a close button.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/uikit/ViewBase.h"

namespace lumora {

/// As large as the content it frames; the wood lies outside that, so the content keeps the whole of its size.
class SubAlertFrameNode : public NodeBase {
 public:
  struct Params {
    Size size;
    /// A frame such as "#alert_title_setting.png"; empty for none.
    std::string titleImage;
    /// Lettering on the ribbon, for a frame without a title picture.
    std::string title;
    /// Off: only the border is drawn, and the content brings its own ground.
    bool showFrameBg = true;
    std::function<void()> frameNodeDidClickedClose;
  };

  explicit SubAlertFrameNode(Params params) : params_(std::move(params)) {}

  /// The width and height that the frame adds to the content.
  static Size border();

 protected:
  void init() override;

 private:
  Params params_;
};

/// Shrinks a dialog's content whose frame would be wider than the portrait screen.
void fitToScreen(Node& content, Size framed);

/// The main panel "pnlMain" of a dialog built in code, `params.size` large, centred on `screen` and shrunk to fit it,
/// framed, and keeping its touches from the dim behind.
std::unique_ptr<Node> createFramedPanel(Size screen, SubAlertFrameNode::Params params);

}  // namespace lumora
