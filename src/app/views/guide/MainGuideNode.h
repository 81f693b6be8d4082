// The box in which the tutorial tells its story, a character at a time.
#pragma once

#include <functional>

#include "app/uikit/ViewBase.h"

namespace lumora {

class RichLabel;
struct GuideRow;

/// It hangs from its origin.
class MainGuideNode : public NodeBase {
 public:
  using Callback = std::function<void(bool skipped)>;
  /// The `type` of the tutorial fight's two boxes.
  static constexpr int kLeftSide = 1;
  static constexpr int kRightSide = 2;

  /// On the main line a large pet speaks; in the fight, cards on one side of the box.
  explicit MainGuideNode(int guideLine = 1, int type = kLeftSide) : guideLine_(guideLine), type_(type) {}

  /// Types that row's text and calls back a second later, or at once when skipped. Hides for a row without a text.
  void setContent(int guideId, Callback callback = {});
  void skipOnClicked();
  /// Stops the typing, and does not call back.
  void stopGuide();

 protected:
  void init() override;

 private:
  void showCards(const GuideRow& row);
  void didShowText(bool skipped);

  int guideLine_;
  int type_;
  Weak<RichLabel> labContent_;
  Weak<Node> btnSkip_;
  Weak<Node> cards_;
  Callback callback_;
  bool showing_ = false;
};

}  // namespace lumora
