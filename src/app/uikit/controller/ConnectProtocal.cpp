/*
 * Decides, for one controller, whether a lost connection is retried or reported. Socket and
 * network events enter through the handlers and mostly lead to autoConnectAgain(), which asks the
 * legacy login for another attempt. Failures end in showConnectFailed() or its toast variant, and
 * both call giveUp() first to reset the reconnect state and remove the loading overlay. The retry
 * counters live in the login object, not here.
 */
#include "app/uikit/controller/ConnectProtocal.h"

#include "app/models/Managers.h"
#include "app/models/authorize/AuthorizeManager.h"
#include "app/models/login/LoginManager.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/LoadingRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/OnlineParamManager.h"

namespace lumora {
namespace {

constexpr int kMaxReconnects = 2;

LegacyLogin& reconnection() { return gMgr->getLoginManager().legacy(); }

bool awaitsChannelLogin() {
  AuthorizeManager& channel = gMgr->getAuthorizeManager();
  // True while the channel demands an authorization that has not succeeded yet and
  // getYoukeShowOpen() is off. Automatic reconnects then hold back, and a failure asks for a new
  // login instead of reporting the network.
  return channel.getNeedAuthorize() && !channel.getLoginSuccess() && !channel.getYoukeShowOpen();
}

}  // namespace

bool ConnectProtocal::getIsLogin() const { return gMgr->getLoginManager().getIsLogin(); }

// A false answer has already put something on the screen: the connecting overlay, a toast on the
// home scene when the network is unreachable, or otherwise a dialog.
bool ConnectProtocal::checkConnectStatus() const {
  if (getIsLogin()) return true;
  if (reconnection().getIsLogining()) {
    showConnecting();
  } else if (target_.getSceneId() == SceneId::kHomeScene && gNetworkMgr->getNetStatus() == NetworkType::kNotReachable) {
    showConnectFailedToast();
  } else {
    showConnectFailed("检测网络错误");
  }
  return false;
}

void ConnectProtocal::connectAgain() const {
  if (reconnection().loginAgain(false) && reconnection().getIsLogining()) showConnecting();
}

void ConnectProtocal::autoConnectAgain() const {
  if (awaitsChannelLogin()) return;
  // The current controller is asked here, which need not be target_.
  if (!currentController().getEnableAutoLogin()) return showConnectFailed("场景不自动重连");

  const SendResult attempt = reconnection().autoLoginAgain();
  if (!attempt) {
    // A refused attempt without a message ends silently.
    if (!attempt.message.empty()) showConnectFailed(std::string(attempt.message));
    return;
  }
  // Without an open network error dialog the attempt runs unseen. With one, the dialogs are closed
  // first, and the overlay appears if a login is under way.
  if (!alertRoot().getAlertLayerWithId(AlertId::kNetworkError)) return;
  alertRoot().popAllAlertLayer();
  if (reconnection().getIsLogining()) showConnecting();
}

void ConnectProtocal::socketClosed(bool duringLogin) const {
  loadingRoot().hideLoading();
  // Only a loss during login sets the limit here; otherwise the limit already in force stays.
  if (duringLogin) reconnection().setMaxReconnectCount(kMaxReconnects);
  autoConnectAgain();
}

void ConnectProtocal::socketConnectFailed() const {
  loadingRoot().hideLoading();
  // With a limit of 2, counts of 0 and 1 try again, and a count of 2 brings up the failure dialog.
  if (reconnection().getMaxReconnectCount() > reconnection().getReconnectCount()) return autoConnectAgain();
  showConnectFailed("长连接失败");
}

void ConnectProtocal::httpRequestFailed() const { showConnectFailed("http请求失败"); }

void ConnectProtocal::reconnectTimeout() const { showConnectFailed("重新连接超时"); }

void ConnectProtocal::networkStatusChanged() const {
  reconnection().setMaxReconnectCount(kMaxReconnects);
  autoConnectAgain();
}

void ConnectProtocal::showConnecting(double seconds) const {
  loadingRoot().showLoading({.text = "正在连接服务器...",
                             .delayTime = seconds,
                             .callBack = target_.whileAlive([this](AlertLayerBase&) { reconnectTimeout(); })});
}

void ConnectProtocal::showConnectSuccessful() const { showToast("连接成功"); }

void ConnectProtocal::giveUp() const {
  reconnection().initReconnect();
  loadingRoot().hideLoading();
}

void ConnectProtocal::showConnectFailed(const std::string& reason) const {
  giveUp();
  // The reason is dropped when the channel login is still due.
  awaitsChannelLogin() ? alertRoot().showLoginAgain() : alertRoot().showNetworkError(reason);
}

void ConnectProtocal::showConnectFailedToast() const {
  giveUp();
  showToast(gParamsManager->getBoolValueWithVersionCode(kConfigSingleOpen)
                ? "当前未连接网络或网络异常，可先去单机挑战一下哦"
                : "当前未连接网络或网络异常");
}

}  // namespace lumora
