/*
 * Polls the device's network type every two seconds and sends an event when it differs from the
 * remembered one.
 */
#include "app/utils/NetworkManager.h"

#include "app/utils/AppMiddleManager.h"
#include "app/utils/MsgManager.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

constexpr double kPollInterval = 2;

}  // namespace

void NetworkManager::startLinstener() {
  // A second start while the poll is running changes nothing, so the interval isn't restarted.
  if (!poll_.pending()) poll_ = runtime().scheduler.every(owner_, kPollInterval, [this] { tick(); });
}

NetworkType NetworkManager::getNetStatus() {
  if (!status_) status_ = gAppMiddleMgr->app_getNetworkType();
  return *status_;
}

void NetworkManager::tick() {
  const NetworkType now = gAppMiddleMgr->app_getNetworkType();
  // If nothing is remembered yet, getNetStatus() asks the device itself, so a first reading isn't
  // announced as a change.
  if (now == getNetStatus()) return;
  // Stored before the event goes out, so that listeners calling getNetStatus() get the new kind.
  setNetStatus(now);
  sendMsg(EVENT_NETWORK_STATUS_CHANGE, {now});
}

}  // namespace lumora
