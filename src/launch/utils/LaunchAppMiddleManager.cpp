#include "launch/utils/LaunchAppMiddleManager.h"

#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "common/NativeCallback.h"
#include "engine/Engine.h"
#include "launch/LaunchManager.h"
#include "launch/utils/LaunchLog.h"

namespace lumora::launch {

LaunchAppMiddleManager::LaunchAppMiddleManager() {
  if (!gLaunch->eventEntry) gLaunch->eventEntry = whileAlive([this](std::string_view line) { receive(line); });
  registerScriptHandler();
}

std::string LaunchAppMiddleManager::device_getUUID() {
  const auto answer = call("device_getUUID", {{"uuid", ""}});
  if (!answer) return "mac_" + device_getUDID();
  const char* prefix = currentPlatform() == Platform::kAndroid ? "android_" : "ios_";
  return answer->as<std::optional<std::string>>().value_or(prefix + fallbackUDID());
}

bool LaunchAppMiddleManager::update_isSupportUpdate() { return ask("update_isSupportUpdate", true); }

bool LaunchAppMiddleManager::update_download(const std::string& url, const std::string& /*md5*/) {
  if (!isWebAddress(url)) return false;
  if (!NativeSide::currentOrNull()) return gEngine->openAddress(url);
  NativeSide::current().openUrl(url);
  return true;
}

void LaunchAppMiddleManager::update_pauseDownload() { call("update_pauseDownload"); }

void LaunchAppMiddleManager::update_resumeDownload() {
  if (!call("update_resumeDownload")) simulateDownload();
}

bool LaunchAppMiddleManager::update_install() { return ask("update_install", true); }

std::string LaunchAppMiddleManager::update_getDownloadedPath(const std::string& url, const std::string& md5) {
  return ask<std::string>("update_getDownloadedPath", "", {{"url", url}, {"md5", md5}});
}

double LaunchAppMiddleManager::update_getCurProgress() { return ask("update_getCurProgress", 0.0); }

void LaunchAppMiddleManager::update_setWifiOnlyDownload(bool flag) {
  call("update_setWifiOnlyDownload", {{"flag", flag}});
}

void LaunchAppMiddleManager::update_setSilenceDownload(bool flag) {
  call("update_setSilenceDownload", {{"flag", flag}});
}

void LaunchAppMiddleManager::handleEvent(std::string_view eventKey, std::string_view resultStr) {
  print_launch("LaunchAppMiddleManager:handleEvent");
  print_launch("     eventKey:{}", eventKey);
  print_launch("     resultStr:{}", CallbackLine(resultStr).masked());
  if (eventKey == "Event_callBack") Event_callBack(resultStr);
}

bool LaunchAppMiddleManager::isDebugBuild() const { return kIsDebug(); }

int LaunchAppMiddleManager::debugChannelId() const {
  return gLaunchMgr->getUserDefaultManager().getValueForKey(kDebugChannelId);
}

std::optional<NativeBridge::Answer> LaunchAppMiddleManager::callForUDID() {
  if (currentPlatform() != Platform::kIos) return NativeBridge::callForUDID();
  auto& store = gLaunchMgr->getUserDefaultManager();
  Json::Object arguments;
  if (const auto stored = store.findValue(kUdid)) arguments["udid"] = *stored;
  auto answer = call("device_getUDID", arguments);
  if (const auto udid = answer->as<std::optional<std::string>>()) store.setValueForKey(kUdid, *udid);
  return answer;
}

void LaunchAppMiddleManager::receive(std::string_view text) {
  const CallbackLine line(text);
  print_launch("[Event_callBack]{}", line.masked());
  runtime().scheduler.after(*this, kCallbackDelay, [line] { relayStoreUpdate(line); });
}

void LaunchAppMiddleManager::simulateDownload() {
  constexpr double kPercentPerSecond = 10;
  double progress = gLaunchMgr->getUserDefaultManager().getValueForKey(kTestTimeOut);
  simulation_.cancel();
  simulation_ = runtime().scheduler.every(*this, 1, [this, progress]() mutable {
    progress += kPercentPerSecond;
    sendLaunchMsg(EVENT_MIDDLE_DID_DOWNLOAD_UPDATE_PROGRESS, {progress});
    if (progress < 100) return;
    simulation_.cancel();
    sendLaunchMsg(EVENT_MIDDLE_DID_DOWNLOAD_FINISHED, {.result = 1});
  });
}

}  // namespace lumora::launch
