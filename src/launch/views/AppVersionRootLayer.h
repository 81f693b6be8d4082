// The launcher's layer in every scene of the game: the bars and alerts of updates that go on while it runs.
#pragma once

#include "base/Event.h"
#include "engine/scene/Node.h"

namespace lumora::launch {

class Mediator;

/// A scene controller adds one at depth 110. The store update's bar and alert displace the hot update's bar.
class AppVersionRootLayer : public Layer {
 public:
  /// The top bars go into `progressRootNode`, whose origin is that of the screen.
  explicit AppVersionRootLayer(Node* progressRootNode) : progressRootNode_(progressRootNode) {}

 private:
  /// The two views of one kind of update.
  struct Views {
    Weak<Mediator> topBar;
    Weak<Mediator> alert;
  };

  void init() override;
  void onEnter() override;
  void onExit() override;

  void addUpdateAlert();
  void removeUpdateAlert();
  void addRegengAlert();
  void removeRegengAlert();
  /// Opens the alert now when the game allows it; else toasts, and sets `due` for the next scene.
  void autoShow(const Views& views, void (AppVersionRootLayer::*addAlert)(), std::string_view toast, bool& due);
  void handleAppAutoShowAlert();

  template <class TopBar>
  void showTopBar(Views& views);
  template <class Alert>
  void openAlert(Views& views, std::string_view layout);
  /// False when there was none.
  bool closeAlert(Views& views);

  Weak<Node> progressRootNode_;
  Weak<Node> block_;
  Views update_;
  Views regeng_;
};

}  // namespace lumora::launch
