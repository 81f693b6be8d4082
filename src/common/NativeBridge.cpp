/*
 * Answers the bridge's operations from the native side, guided by the method table of the current
 * platform. ask() goes through call() each time, while askOnce() goes through callOnce(), which
 * remembers the answer in cache_. Where the platform has no row for an operation, both return the
 * desktop answer given at the method. A failed call is different: it has a row, and that row's
 * default is used. Several methods read gLaunch without a check, so it must be set before they
 * run.
 */
#include "common/NativeBridge.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Crypto.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "common/Log.h"
#include "common/NativeMethods.h"

namespace lumora {
namespace {

constexpr int kDesktopVersionCode = 126001;
constexpr int kDesktopChannel = 997;
constexpr int kIosDebugChannel = 999;

// On a desktop the span stays empty and the result is null. Otherwise the pointer leads into the
// platform's table, which has to stay in place while it is used.
const NativeMethod* findMethod(std::string_view name) {
  std::span<const NativeMethod> methods;
  if (currentPlatform() == Platform::kAndroid) methods = androidMethods();
  if (currentPlatform() == Platform::kIos) methods = iosMethods();
  const auto found = std::ranges::find(methods, name, &NativeMethod::name);
  return found == methods.end() ? nullptr : &*found;
}

std::string iosBridgeClass() { return runtime().settings.text("iosBridgeClass"); }

NativeResult invoke(const NativeMethod& method, const Json& arguments) {
  if (currentPlatform() == Platform::kAndroid) {
    Json::Array ordered;
    // Java takes its arguments by position, so each name in the row fills its place even when the
    // caller left it out.
    for (const std::string_view name : method.arguments) ordered.push_back(arguments[name]);
    return NativeSide::current().callAndroid(kAndroidBridgeClass, method.name, ordered, method.descriptor);
  }
  Json::Object named;
  for (const std::string_view name : method.arguments) {
    // iOS takes them by name, so an argument that was not given is simply left out.
    if (arguments.contains(name)) named.emplace(name, arguments[name]);
  }
  return NativeSide::current().callIos(iosBridgeClass(), method.name, named);
}

/// On the development server every installation counts as a device of its own.
std::string deviceNumberPrefix() {
  // A device number of 7 gives "7_"; away from the development server, or without a number, the
  // prefix is empty.
  if (!gLaunch->isDevelopmentServer() || !gLaunch->LaunchDeviceNo) return {};
  return fmt::format("{}_", *gLaunch->LaunchDeviceNo);
}

// Codes outside the map get the text for unknown. That includes 0, the desktop answer for both the
// operator and the connection type.
std::string nameOf(int code, const std::map<int, const char*>& names) {
  const auto found = names.find(code);
  return found == names.end() ? "未知" : found->second;
}

}  // namespace

int64_t NativeBridge::getResVersion() const { return gLaunch->kResVersion; }

// On a desktop with resource version 5 this gives "t.1.26.1.5".
std::string NativeBridge::getVersion() { return fmt::format("{}.{}", device_getVersion(), getResVersion()); }

std::string NativeBridge::getOperatorName() {
  return nameOf(device_getOperator(), {{1, "移动"}, {2, "联通"}, {3, "电信"}});
}

std::string NativeBridge::getApnTypeName() {
  return nameOf(device_getApnType(), {{1, "WiFi"}, {2, "G"}, {3, "2/3G"}, {4, "4G"}, {-1, "无网络"}});
}

int NativeBridge::getPlatform() const { return getOSPlatformType() == "1" ? 1 : 2; }

std::string NativeBridge::getAudioFileSuffix() const { return currentPlatform() == Platform::kAndroid ? "ogg" : "mp3"; }

// The type is spelled out because the literal alone would make T a const char*.
std::string NativeBridge::device_getVersion() { return askOnce<std::string>("device_getVersion", "t.1.26.1"); }

int NativeBridge::device_getVersionCode() { return askOnce("device_getVersionCode", kDesktopVersionCode); }

int NativeBridge::device_getOperator() { return askOnce("device_getOperator", 0); }

int NativeBridge::device_getApnType() { return askOnce("device_getApnType", 0); }

std::string NativeBridge::device_getDeviceInfo() {
  return askOnce<std::string>("device_getDeviceInfo", "Simulator Mac|Mac 10|1136*640");
}

int NativeBridge::device_getChannelId() {
  const int channel = askOnce("device_getChannelId", kDesktopChannel);
  // Overrides apply to debug builds alone. iOS then has a fixed channel; elsewhere a stored
  // channel above 0 wins, but only on the development server.
  if (!isDebugBuild()) return channel;
  if (currentPlatform() == Platform::kIos) return kIosDebugChannel;
  return gLaunch->isDevelopmentServer() && debugChannelId() > 0 ? debugChannelId() : channel;
}

std::string NativeBridge::device_getUserDataSavePath() {
  const auto path = askOnce<std::string>("device_getUserDataSavePath", "");
  // Appending an empty path adds the closing separator, so "/data/x" becomes "/data/x/".
  return path.empty() ? (runtime().writablePath / "").string() : path;
}

std::string NativeBridge::device_getUDID() {
  const auto answer = callForUDID();
  if (!answer) return fallbackUDID();
  // The argument of value_or() is evaluated in any case, so the save path is asked for even when
  // the native side gave an identifier.
  return deviceNumberPrefix() + answer->as<std::optional<std::string>>().value_or(fallbackUDID());
}

// Derived from the save path and the device number, so it stays the same as long as they do.
std::string NativeBridge::fallbackUDID() { return md5Hex(deviceNumberPrefix() + device_getUserDataSavePath()); }

std::string NativeBridge::device_getIDFA() { return ask<std::string>("device_getIDFA", "MAC_SIMULATOR_IDFA_IS_NIL"); }

std::string NativeBridge::device_getIMEI() { return ask<std::string>("device_getIMEI", "simulator"); }

std::string NativeBridge::config_getStringForKey(const std::string& key, const std::string& defaultValue) {
  // The empty desktop answer lets value_or() supply defaultValue. After a failed call the row's
  // default comes first, and defaultValue follows if that holds no string.
  return ask<std::optional<std::string>>("config_getStringForKey", {}, {{"key", key}, {"defaultValue", defaultValue}})
      .value_or(defaultValue);
}

NetworkType NativeBridge::app_getNetworkType() { return ask("app_getNetworkType", NetworkType::kWiFi); }

std::optional<std::string> NativeBridge::ad_getSurportSdkIds() {
  return ask<std::optional<std::string>>("ad_getSurportSdkIds", "1,2,3,4,5,6,7,8,9,99");
}

void NativeBridge::report_brel_info(const std::string& event, const std::string& data) {
  call("report_brel_info", {{"event", event}, {"data", data}});
}

void NativeBridge::showSplash(int sdkId, const std::string& adId) {
  // The message appears where the platform has no row; a native call that fails still gives an
  // Answer and passes silently.
  if (!call("ad_loadAndShowSplash", {{"sdkId", sdkId}, {"adId", adId}})) printError("模拟器连，暂时不显示开屏广告");
}

std::optional<NativeBridge::Answer> NativeBridge::call(std::string_view operation, const Json::Object& arguments) {
  const NativeMethod* method = findMethod(operation);
  if (!method) return std::nullopt;
  // The row's default travels with the result, because the wanted type is known only later, in
  // as().
  return Answer{method->isFixed ? NativeResult{true, method->fallback} : invoke(*method, arguments), method->fallback};
}

const std::optional<NativeBridge::Answer>& NativeBridge::callOnce(std::string_view operation) {
  const auto found = cache_.find(operation);
  // The lookup comes first because the argument of emplace() would make the native call even for a
  // known operation. Failures and missing rows are remembered too. The returned reference stays
  // valid as the map grows.
  return (found != cache_.end() ? found : cache_.emplace(operation, call(operation)).first)->second;
}

void NativeBridge::registerScriptHandler() {
  if (currentPlatform() != Platform::kIos) return;
  // The handler captures this and is called later by the native side, so whileAlive() ties it to
  // the bridge's life.
  const auto handler = whileAlive([this](std::string_view key, std::string_view line) { handleEvent(key, line); });
  if (!NativeSide::current().registerScriptHandler(iosBridgeClass(), handler)) printError("bug!");
}

}  // namespace lumora
