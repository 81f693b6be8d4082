/*
 * Decides from a channel document whether a hot update is taken, and steers the download code of
 * the base class. didGetData() fills data_ and checkStatus_, on which the other answers rest.
 * Status changes come back through dispatchStatus(), which logs, stores and announces them, and a
 * finished install through didInstall().
 */
#include "launch/models/regeng/RegengLaunchManager.h"

#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "engine/Engine.h"
#include "launch/LaunchManager.h"
#include "launch/models/regeng/RegengFallback.h"
#include "launch/utils/LaunchLog.h"

namespace lumora::launch {

void RegengLaunchManager::didGetData(const ChannelDocument* document) {
  if (document) {
    data_ = *document;
    const int64_t newest = getNewResVer();
    // An update that a start failed on is never taken again, though the channel may still offer it.
    const bool isTaken = newest > gLaunch->kResVersion && !RegengFallback(runtime().writablePath).isSetAside(newest);
    checkStatus_ = isTaken ? CheckRegengResult::HAS_UPDATE : CheckRegengResult::NO_UPDATE;
    if (newest == 0) {
      print_launch("没有热更信息");
    } else if (!hasRegeng()) {
      print_launch("最新资源号是:{} <= 当前资源号:{}, 忽略更新", newest, gLaunch->kResVersion);
    }
  } else {
    print_launch("请求服务器版本号失败, 错误码: {}", kAnswerFailed);
  }
  // A failed answer is reported as WAIT_UPDATE, while checkStatus_ keeps what an earlier check
  // left.
  gLaunchMgr->getSTManager().stRegengCheck(document ? checkStatus_ : CheckRegengResult::WAIT_UPDATE, getNewResForce());
}

// The guard binds only this start(): a retry after FAIL goes through startDownloadFile(), which
// calls the base class's own, non-virtual one.
void RegengLaunchManager::start() {
  if (getStatus() == RegengStatus::NONE) RegengManager::start();
}

bool RegengLaunchManager::isWaitDownloadFlist() const {
  return hasRegeng() && (getStatus() == RegengStatus::NONE || getStatus() == RegengStatus::FLIST_DOWNLOADING);
}

bool RegengLaunchManager::isNeedShowRegeng() const {
  return hasRegeng() && (getStatus() != RegengStatus::FAIL || getNewResForce());
}

// With lastForceVer at 120, a running version of 120 is forced and 121 is not.
bool RegengLaunchManager::getNewResForce() const {
  return static_cast<double>(gLaunch->kResVersion) <= data_.lastForceVer;
}

bool RegengLaunchManager::isSmallResDownload() const {
  return getTotalDownloadSize() < data_.newSmallResLimit * kBytesPerMegabyte;
}

std::string RegengLaunchManager::getNewResFlistMd5() const {
  return data_.newResFlistMd5.value_or(runtime().settings.text("newResFlistMd5"));
}

// The old status is compared before it is overwritten, so repeated progress reports reach the
// listeners but are not logged again. NONE must not be passed, as the event table begins with the
// status after it. autoStart() comes last because it may dispatch DOWNLOADING from inside this
// call.
void RegengLaunchManager::dispatchStatus(RegengChange change) {
  change.needForce = getNewResForce();
  if (change.status != getStatus()) {
    const auto big = isDidDownloadServerFlist() ? std::optional(!isSmallResDownload()) : std::nullopt;
    gLaunchMgr->getSTManager().stRegengStatusChange(change.needForce, big, change.status);
  }
  setStatus(change.status);
  sendLaunchMsg(kRegengStatusEvents[static_cast<size_t>(change.status) - 1], change);
  if (change.status == RegengStatus::FLIST_COMPLETE) autoStart();
}

// Runs before COMPLETE is dispatched, so that event's needForce already goes by the new version.
void RegengLaunchManager::didInstall(int64_t resVersion) {
  gLaunch->kResVersion = resVersion;
  isHideRegeng_ = false;
  checkStatus_ = CheckRegengResult::NO_UPDATE;
  gEngine->dropCaches();
}

void RegengLaunchManager::autoStart() {
  if (!hasRegeng() || getStatus() != RegengStatus::FLIST_COMPLETE) return;
  if (isSmallResDownload() || isOnWifi()) startDownloadFile();
}

}  // namespace lumora::launch
