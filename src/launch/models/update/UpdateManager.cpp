#include "launch/models/update/UpdateManager.h"

#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "common/NativeCallback.h"
#include "launch/LaunchManager.h"
#include "launch/network/ParameterServer.h"
#include "launch/utils/LaunchLog.h"

namespace lumora::launch {
namespace {

LaunchAppMiddleManager& bridge() { return gLaunchMgr->getAppMiddleManager(); }

}  // namespace

UpdateManager::UpdateManager() {
  const auto relay = [this](DownloadStatus status, Event<DownloadChange> event) {
    return [this, status, event](const NativeDownloadStatus& native) {
      setDownloadStatus(status, status == DownloadStatus::FAIL ? native.msg : "");
      sendLaunchMsg(event, {status, native.msg});
    };
  };
  const auto progressed = [this](const NativeDownloadProgress& native) {
    setDownloadStatus(DownloadStatus::DOWNLOADING);
    if (native.progress <= progress_) return;
    progress_ = native.progress;
    sendLaunchMsg(EVENT_DID_DOWNLOAD_UPDATE_PROGRESS, {DownloadStatus::DOWNLOADING});
  };
  const auto finished = [this] {
    setDownloadStatus(DownloadStatus::FINISH);
    sendLaunchMsg(EVENT_DID_DOWNLOAD_FINISHED, {DownloadStatus::FINISH});
  };
  regLaunchMsg(this, relay(DownloadStatus::START, EVENT_DID_DOWNLOAD_START), EVENT_MIDDLE_DID_DOWNLOAD_START);
  regLaunchMsg(this, relay(DownloadStatus::PAUSE, EVENT_DID_DOWNLOAD_PAUSE), EVENT_MIDDLE_DID_DOWNLOAD_PAUSE);
  regLaunchMsg(this, relay(DownloadStatus::FAIL, EVENT_DID_DOWNLOAD_FAIL), EVENT_MIDDLE_DID_DOWNLOAD_FAIL);
  regLaunchMsg(this, progressed, EVENT_MIDDLE_DID_DOWNLOAD_UPDATE_PROGRESS);
  regLaunchMsg(this, finished, EVENT_MIDDLE_DID_DOWNLOAD_FINISHED);
}

void UpdateManager::didGetData(int code, const std::optional<StoreUpdate>& upd) {
  print_launch("UpdateManager:didGetData");
  if (code == kAnswerGood && upd) {
    data_ = *upd;
    checkStatus_ = judge(data_);
    if (hasUpdate() && isDownloadFinish()) {
      downloadStatus_ = DownloadStatus::FINISH;
      progress_ = 100;
    } else if (hasUpdate()) {
      progress_ = bridge().update_getCurProgress();
    }
  }
  gLaunchMgr->getSTManager().stUpdateCheck(checkType_, checkStatus_, data_.newAppForce, data_.newAppSilence,
                                           downloadStatus_ == DownloadStatus::FINISH);
}

CheckUpdateResult UpdateManager::judge(const StoreUpdate& upd) {
  if (upd.newAppVer.empty() || upd.newAppUrl.empty() || upd.maxVer.empty()) return CheckUpdateResult::NO_UPDATE;
  verInfo_ = upd.maxVerInfo;

  const std::string device = bridge().device_getVersion();
  if (!isVersion(device) || !isVersion(upd.newAppVer) || !isVersion(upd.maxVer)) {
    print_launch("版本号无法比较: {} {} {}, 忽略更新", device, upd.newAppVer, upd.maxVer);
    return CheckUpdateResult::NO_UPDATE;
  }
  // A test build, which has a letter in its version, is never offered a store build.
  const auto isOfDeviceKind = [&](const std::string& version) {
    return versionToCode(version).hasLetter == versionToCode(device).hasLetter;
  };
  if (!isOfDeviceKind(upd.newAppVer) || !isOfDeviceKind(upd.maxVer)) return CheckUpdateResult::NO_UPDATE;

  const bool must = std::is_lt(compareVersions(device, upd.newAppVer));
  if (!must && std::is_gteq(compareVersions(device, upd.maxVer))) return CheckUpdateResult::NO_UPDATE;
  force_ = must;
  return CheckUpdateResult::HAS_UPDATE;
}

void UpdateManager::requestVersion(bool isAuto) {
  print_launch("----> UpdateManager:requestVersion");
  checkType_ = isAuto ? CheckUpdateType::AUTO : CheckUpdateType::MANUAL;
  checkStatus_ = CheckUpdateResult::WAIT_UPDATE;
  const std::string query = fmt::format("/version_update?platform={}&channel={}&appVer={}", bridge().getPlatform(),
                                        bridge().device_getChannelId(), percentEncode(bridge().device_getVersion()));
  askParameterServer(*this, query, [this, isAuto](const Json& reply) {
    const double delay = kIsDebug() ? gLaunchMgr->getUserDefaultManager().getValueForKey(kDebugGetVersionDuration) : 0;
    if (delay <= 0) return responseVersion(reply, isAuto);
    runtime().scheduler.after(*this, delay, [this, reply, isAuto] { responseVersion(reply, isAuto); });
  });
}

void UpdateManager::responseVersion(const Json& reply, bool isAuto) {
  print_launch("<---- UpdateManager:responseVersion");
  const int code = fromJsonOr(reply["code"], kAnswerFailed);
  didGetData(code, StoreUpdate::read(reply["params"]["upd"]));
  bridge().update_setWifiOnlyDownload(false);
  sendLaunchMsg(EVENT_RESPONSE_CHECK_UPDATE, {isAuto, code, hasUpdate()});
}

const std::optional<std::vector<UpdateAward>>& UpdateManager::getNewAppAward() {
  if (award_) return award_;
  const Json list = Json::parse(data_.newAppAward).value_or(nullptr);
  if (!list.isArray()) return award_;
  award_.emplace();
  for (const Json& entry : list.elements()) {
    award_->push_back({fromJsonOr<UpdateAward::Kind>(entry["id"]), numberOrNumericText(entry["count"])});
  }
  return award_;
}

bool UpdateManager::isSupportUpdate() const { return bridge().update_isSupportUpdate(); }

bool UpdateManager::isWifi() const { return bridge().device_getApnType() == LaunchAppMiddleManager::kApnWifi; }

bool UpdateManager::startDownload() {
  bridge().update_setSilenceDownload(false);
  bridge().update_setWifiOnlyDownload(false);
  return bridge().update_download(data_.newAppUrl, data_.newAppMd5);
}

void UpdateManager::resumeDownload() { bridge().update_resumeDownload(); }

void UpdateManager::pauseDownload() { bridge().update_pauseDownload(); }

bool UpdateManager::install() { return bridge().update_install(); }

std::string UpdateManager::getDownloadedPath() const {
  if (data_.newAppUrl.empty() || data_.newAppMd5.empty()) return {};
  return bridge().update_getDownloadedPath(data_.newAppUrl, data_.newAppMd5);
}

void UpdateManager::setDownloadStatus(DownloadStatus status, std::string_view failure) {
  if (std::exchange(downloadStatus_, status) == status) return;
  gLaunchMgr->getSTManager().stUpdateStatusChange(force_, getNewAppSilence(), status, failure);
}

}  // namespace lumora::launch
