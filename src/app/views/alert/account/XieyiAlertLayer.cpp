/*
 * Shows the consent dialog and wires its buttons. Agreeing stores kAgreeSrvAndSct and hides the
 * dialog, leaving quits the app, and two further buttons open the documents.
 */
#include "app/views/alert/account/XieyiAlertLayer.h"

#include "app/configs/BuildConfig.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/UserDefaultManager.h"
#include "base/Runtime.h"
#include "engine/Engine.h"

namespace lumora {
namespace {

void serverOnClicked() { gEngine->openAddress(ServiceAgreementUrl(runtime().settings)); }

void sceretOnClicked() { gEngine->openAddress(SecretAgreementUrl(runtime().settings)); }

}  // namespace

void XieyiAlertLayer::init() {
  // The back key must not dismiss the dialog, or the player would get past it with the flag still
  // unset.
  setEnableBackKeyToClose(false);
  setLayout("ccs/app/alert/layer_xieyi_alert");
  setAgreementLinks(*this);
  setClickHandler(*this, "btnAgree", [this] { agreeOnClicked(); });
  setClickHandler(*this, "btnExitGame", [] { gAppMiddleMgr->app_exit(); });
}

void XieyiAlertLayer::agreeOnClicked() {
  setValue(kAgreeSrvAndSct, true);
  hide();
}

Weak<XieyiAlertLayer> showXieyiAlert() { return showAlert<XieyiAlertLayer>(); }

// The handlers hold no reference to a dialog, so `root` can be another layout with the same two
// buttons.
void setAgreementLinks(const Node& root) {
  setClickHandler(root, "btnServer", serverOnClicked);
  setClickHandler(root, "btnSecret", sceretOnClicked);
}

}  // namespace lumora
