// The foot of the sign-in dialog: the days signed on a bar, and three rewards that are each collected with a video.
#pragma once

#include <array>
#include <optional>

#include "app/uikit/ViewBase.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class Button;
struct SignActReward;

/// Drives the layout's "pnlBottom".
class SignActivityPanel : public Mediator {
 public:
  explicit SignActivityPanel(Node& panel);

  void reloadView();
  /// For after a claim that has failed.
  void enableRows();
  bool isWaitingForVideo() const { return video_.isWaiting(); }

 private:
  struct Row {
    Weak<Node> node;
    Weak<Button> btnGet;
    /// The sign-ins that its reward needs.
    int total = 0;
    bool offerReported = false;
  };

  void reloadBar(int signCount);
  static void fillRow(Row& row, const SignActReward& reward);

  std::array<Row, 3> rows_;
  VideoButton video_;
};

}  // namespace lumora
