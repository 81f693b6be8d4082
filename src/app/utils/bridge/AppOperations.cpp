/*
 * Asks the native side about the application, its login and its surroundings, and hands it
 * commands such as leaving, recording or opening a store. Questions go through ask with a fallback
 * that also serves where there is no native side. Commands use call, and some replace a missing
 * answer by a log line, a delayed event or the engine's own means. Results that come later arrive
 * as events and not as return values.
 */
#include "app/utils/bridge/AppOperations.h"

#include "app/utils/AudioManager.h"
#include "app/utils/Hooks.h"
#include "app/utils/Logging.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "base/Runtime.h"
#include "common/NativeCallback.h"
#include "engine/Engine.h"

namespace lumora {

bool AppOperations::app_isNetworkConnected() { return ask("app_isNetworkConnected", true); }

int AppOperations::app_getLaunchDuration() { return ask("app_getLaunchDuration", 0); }

bool AppOperations::app_isAppStore() { return askOnce("app_isAppStore", false); }

std::string AppOperations::app_getAppName() { return ask("app_getAppName", runtime().settings.text("appName")); }

std::string AppOperations::app_getPackageName() {
  return ask("app_getPackageName", runtime().settings.text("packageName"));
}

void AppOperations::app_setUid(std::optional<int64_t> uid) {
  // Only an absent uid takes the stored id; an explicit 0 is sent as 0.
  const int64_t id = uid.value_or(getValue(kPid));
  if (!call("app_setUid", {{"uid", id}})) print_app("uid:{}", id);
}

std::vector<int> AppOperations::app_authorizeTypeList() {
  const auto answer = call("app_authorizeTypeList");
  // Empty is kept for the unanswered case, so callers can tell it from an SDK that lists no types.
  if (!answer) return {};
  const std::vector<int> types = parseNumberList(answer->as<std::string>());
  // An answer without numbers becomes the single type 0. The braces matter: they make one element
  // of value 0, where std::vector<int>(0) would be empty.
  return types.empty() ? std::vector{0} : types;
}

bool AppOperations::app_isAuthorizeIniting() { return ask("app_isAuthorizeIniting", false); }

bool AppOperations::app_isAuthorizeInitSuccess() { return ask("app_isAuthorizeInitSuccess", false); }

bool AppOperations::app_isAuthorizeLogining() { return ask("app_isAuthorizeLogining", false); }

bool AppOperations::app_isAuthorizeLoginSuccess() { return ask("app_isAuthorizeLoginSuccess", false); }

bool AppOperations::app_isWaitAuthorizeLogin() { return ask("app_isWaitAuthorizeLogin", false); }

void AppOperations::app_authorizeLoginWithType(int type) {
  if (call("app_authorizeLoginWithType", {{"authorizeType", type}})) return;
  // Answers after a delay, as an SDK would, so the event comes once the caller has returned. It
  // carries the success code and a default NativeLogin with login type 0, not the requested type.
  runtime().scheduler.after(*this, kDesktopAnswerDelay, [] { sendMsg(EVENT_MIDDLE_AUTH_FINISHED, {kNativeSuccess}); });
}

bool AppOperations::app_authorizeDidEnterScene(int type) {
  return ask("app_authorizeDidEnterScene", false, {{"authorizeType", type}});
}

bool AppOperations::app_showLogin() { return ask("app_showLogin", false); }

bool AppOperations::app_showExit() { return ask("app_showExit", false); }

std::string AppOperations::app_getChannelNickname() { return ask<std::string>("app_getChannelNickname", ""); }

std::string AppOperations::app_getChannelHeadUrl() { return ask<std::string>("app_getChannelHeadUrl", ""); }

// Unanswered means no request, which is neither mute nor sound on.
MuteStatus AppOperations::app_getMuteStatus() { return ask("app_getMuteStatus", MuteStatus::kNoRequest); }

bool AppOperations::app_exit() {
  // True means the native side has taken over the leaving, so the game's own exit must not run as
  // well.
  if (ask("app_exit", false)) return true;
  gHooks->app->exit();
  // On a phone false says that the native side did not take over, although the game's own exit has
  // been called by then.
  return !isPhone();
}

void AppOperations::app_openQrGame(const std::string& url) { call("app_openQrGame", {{"url", url}}); }

void AppOperations::app_goToSocialCenter() { call("app_goToSocialCenter"); }

bool AppOperations::customized_isLaunchFromCenter() {
  // The stored debug value is the fallback, so this start can be tried without a native side.
  return ask("customized_isLaunchFromCenter", getValue(kDebugLaunchFromCenter));
}

bool AppOperations::customized_openGameCenter() { return ask("customized_openGameCenter", false); }

void AppOperations::update_player_info(const std::string& first, const std::string& second) {
  call("update_player_info", {{"first", first}, {"second", second}});
}

void AppOperations::update_player_more_info(const std::string& level, const std::string& nickname,
                                            const std::string& extra) {
  call("update_player_more_info", {{"level", level}, {"nickname", nickname}, {"extra", extra}});
}

bool AppOperations::speech_startRecord() { return callRecorder("speech_startRecord"); }

bool AppOperations::speech_stopRecord(bool isCancel) {
  return callRecorder("speech_stopRecord", {{"isCancel", isCancel}});
}

// Android's two methods return nothing, so only iOS can report a success.
bool AppOperations::callRecorder(std::string_view operation, const Json::Object& arguments) {
  const auto answer = call(operation, arguments);
  // The request is sent on every platform; only the result is tied to iOS. A false on Android is
  // therefore no sign that recording failed.
  return answer && answer->ok && currentPlatform() == Platform::kIos;
}

void AppOperations::speech_play(const std::string& path) {
  // Android plays the file through the audio manager without asking the bridge. Elsewhere the
  // native side comes first, and playSpeechEffect is used only when it gives no answer.
  if (currentPlatform() == Platform::kAndroid) {
    gAudioMgr->playEffect(path);
  } else if (!call("speech_play", {{"path", path}})) {
    gAudioMgr->playSpeechEffect(path);
  }
}

bool AppOperations::rateToMarketApp(const std::string& first, const std::string& second) {
  // An answer of false is returned as it is, and no address is opened after it.
  if (const auto answer = call("rateToMarketApp", {{"first", first}, {"second", second}})) return answer->as<bool>();
  if (isPhone()) {
    // The order is second, then first: "42" and "app/" give "app/42".
    NativeSide::current().openUrl(second + first);
  } else if (gEngine) {
    gEngine->openAddress(runtime().settings.text("storePage"));
  }
  // Also reached when there is no engine and nothing was opened, so true does not prove that a
  // page is showing.
  return true;
}

bool AppOperations::isApplicationExist(const std::string& package) {
  // Without an answer the package counts as installed.
  return ask("isApplicationExist", true, {{"package", package}});
}

}  // namespace lumora
