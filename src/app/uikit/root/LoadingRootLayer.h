// The waiting overlay of a scene. It lies above every dialog, and there is at most one.
#pragma once

#include <functional>

#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class Label;

struct LoadingOptions {
  /// Before the spinner and the text appear. Counts only when the overlay is not up yet.
  double delayShowTime = 0;
  /// Dims the screen and swallows its touches.
  bool needBlock = false;
  bool enableBackKeyToClose = false;
  bool enableOutside = false;
  /// Of the spinner; absent: the centre of the screen.
  std::optional<Vec2> pos;
  std::string text;
  /// The time-out. Without one, a time-out that is running goes on.
  std::optional<double> delayTime;
  /// Called at the time-out, in place of hiding.
  std::function<void(AlertLayerBase& layer)> callBack;
};

class LoadingLayer : public AlertLayerBase {
 public:
  void reset(const LoadingOptions& options);

 protected:
  void init() override;

 private:
  Weak<Label> hintLabel_;
  Weak<Action> timeOut_;
};

class LoadingRootLayer : public LayerBase, private AlertHolder {
 public:
  /// Resets the overlay when it is up already.
  void showLoading(const LoadingOptions& options);
  void hideLoading();
  /// The key is used up whenever the overlay is up.
  bool backKeyOnClicked();

  void showLoginAgain();
  void showSwitchAccount();
  void showPayLoading();
  void showNetworkLoading(std::string text, double delayShowTime);
  void showCheckVersionLoading(std::function<void()> timedOut);
  void showRestoreLoading();
  void showGetingActivityInfoLoading();
  /// Shows or hides the frame statistics in the corner; with the release flag on they never show.
  void setFrameRateShown(bool shown);

 protected:
  void init() override;

 private:
  void didCloseAlertLayer(AlertLayerBase& alert) override;

  Weak<LoadingLayer> loadingLayer_;
  Weak<Node> frameRate_;
};

}  // namespace lumora
