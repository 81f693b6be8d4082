/*
 * Starts the managers that a run needs from the outset and answers the services' questions by
 * passing them on to those managers. The constructor makes the managers, then their push
 * subscriptions, and only then plugs itself into the hooks, so a service that calls in finds them
 * made.
 */
#include "app/models/Models.h"

#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdNetworks.h"
#include "app/models/advertisement/RewardedVideo.h"
#include "app/models/login/LoginManager.h"
#include "app/models/st/STManager.h"
#include "app/utils/AppMiddleManager.h"
#include "common/LaunchState.h"

namespace lumora {

Models::Models() {
  managers_.getSTManager();
  managers_.getUserManager();
  managers_.getSignManager();
  managers_.getAdManager();
  managers_.getPetManager();
  managers_.initPublishListener();
  gHooks->models.plug(this, plugged_);
  gZySTMgr->startSendEventScheduler();
}

void Models::prepareAdvertising() {
  managers_.getAdManager().networks().setSDKConfigs(gLaunch->LaunchSDKConfigs);
  gAppMiddleMgr->ad_setTopOnParams(managers_.getLoginManager().getRegisterDay(), gAppMiddleMgr->device_getChannelId());
}

void Models::requestAuth() { managers_.getLoginManager().renewSession(); }

void Models::stLENetworkError(const std::string& text) { gZySTMgr->stLENetworkError(text); }

bool Models::isLogin() {
  // Looks without making: until something has asked for the login manager, the answer is simply
  // false.
  const LoginManager* login = managers_.findManager<LoginManager>();
  return login && login->getIsLogin();
}

bool Models::isVideoShowing() { return managers_.getAdManager().video().isPlaying(); }

}  // namespace lumora
