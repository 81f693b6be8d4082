// Drives the loading screen's layout: a bar along which a piglet walks, the versions and a tip line.
#pragma once

#include "app/uikit/ViewBase.h"

namespace lumora {

class Label;
class ProgressBar;

class LoadingBackgroundMediator : public Mediator {
 public:
  explicit LoadingBackgroundMediator(Node& component);

  /// Walks there in so many seconds; backwards it jumps.
  void setProgress(double percent, double seconds);
  /// Leaves the bar where it is.
  void stopProgress();
  void setTips(std::string text);
  void hideSpine();

 private:
  void showProgress(double percent);
  /// Where the bar is at this frame's moment, also when its walk has not yet been advanced in this frame.
  double currentProgress() const;

  Weak<ProgressBar> bar_;
  Weak<Node> pointNode_;
  Weak<Label> pointText_;
  Weak<Action> walk_;
};

}  // namespace lumora
