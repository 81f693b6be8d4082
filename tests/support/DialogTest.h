// A fixture with the steps that tests of dialogs keep taking: buttons, toasts and videos.
#pragma once

#include "app/uikit/dialog/AlertRootLayer.h"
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
