// A fixture with the steps that tests of dialogs keep taking: buttons, toasts, calls, rewards and videos.
#pragma once

#include "app/uikit/dialog/AlertRootLayer.h"
#include "devserver/StandIn.h"
#include "engine/widget/Button.h"
#include "support/GameTest.h"

namespace lumora {

class DialogTest : public GameTest {
 protected:
  /// Also waits until the button takes touches again.
  void press(std::string_view button) {
    driver().tap(button);
    driver().wait(0.3);
  }
  bool isEnabled(std::string_view button) { return driver().node<Button>(button).isEnabled(); }
  bool toasts(const std::string& text) { return driver().shows("ToastRootLayer/text=" + text); }

  /// The parameters of that method's calls, since any were last asked for.
  std::vector<Json> calls(std::string_view method) {
    std::vector<Json> found;
    for (const auto& call : driver().server().takeRequests()) {
      if (call.method == method) found.push_back(call.params);
    }
    return found;
  }

  void dismissReward() {
    driver().until("GotItemAlertLayer");
    driver().back();
    driver().wait(0.5);
  }

  void finishVideo() {
    driver().until("ADTestAlertLayer/btnClose");
    driver().wait(0.1);
    press("ADTestAlertLayer/btnClose");
  }
  void watchVideo(std::string_view button) {
    press(button);
    finishVideo();
  }
  void abandonVideo(std::string_view button) {
    press(button);
    driver().until("ADTestAlertLayer", 1);
    alertRoot().removeAlertLayerWithId(AlertId::kAdAlertLayer);
    driver().wait(0.3);
  }
};

}  // namespace lumora
