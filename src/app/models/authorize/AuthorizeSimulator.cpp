/*
 * Imitates initialisation and login with two timers whose lengths and outcomes come from the user
 * defaults. A login asked for too early sets waitLogin, and the end of the initialisation takes it
 * up again. The outcome leaves through debugAuthorizeFinished as one callback message.
 */
#include "app/models/authorize/AuthorizeSimulator.h"

#include <fmt/format.h>

#include "app/utils/UserDefaultManager.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "base/Runtime.h"
#include "common/NativeCallback.h"

namespace lumora {
namespace {

constexpr int kSimulatedFailure = 500;

}  // namespace

bool AuthorizeSimulator::isOpenDebug() { return !runtime().kIsRelease && getValue(kDebugAuthOpen); }

std::vector<int> AuthorizeSimulator::getDebugAuthorizeTypeList() {
  std::vector<int> types;
  for (const std::string& piece : split(getValue(kDebugAuthTypeList), ",")) {
    // Pieces that are not whole numbers are skipped.
    if (const auto type = parseInteger(piece)) types.push_back(static_cast<int>(*type));
  }
  return types;
}

void AuthorizeSimulator::debugInit() {
  state_.initing = true;
  runtime().scheduler.after(*this, getValue(kDebugAuthInitTime), [this] {
    state_.initing = false;
    state_.initSuccess = getValue(kDebugAuthInitSuccess);
    // Without a waiting login the end of the initialisation is silent; with one, it leads on to
    // the login or reports the failure.
    if (!state_.waitLogin) return;
    if (state_.initSuccess) return debugLogin();
    debugAuthorizeFinished(false, "初始化失败");
  });
}

void AuthorizeSimulator::debugAuthorizeLoginWithType(int type) {
  type_ = type;
  debugLogin();
}

bool AuthorizeSimulator::debugAuthorizeDidEnterScene(int type, const std::vector<int>& offered) {
  // The first call uses up the attempt even if it then returns false. With type 0, {3} logs in
  // with 3, while {3, 5} does nothing.
  if (std::exchange(didAutoAuthorize_, true)) return false;
  if (type < 1 && offered.size() != 1) return false;
  debugAuthorizeLoginWithType(type < 1 ? offered.front() : type);
  return true;
}

void AuthorizeSimulator::debugLogin() {
  state_.waitLogin = true;
  // The end of the initialisation comes back here.
  if (state_.initing) return;
  // After a failed initialisation a login starts a new one; waitLogin, set above, brings it back
  // here.
  if (!state_.initSuccess) return debugInit();
  if (std::exchange(state_.logining, true)) return;

  runtime().scheduler.after(*this, getValue(kDebugAuthLoginTime), [this] {
    const bool success = getValue(kDebugAuthLoginSuccess);
    debugAuthorizeFinished(success, success ? "登录成功" : "登录失败");
  });
}

void AuthorizeSimulator::debugAuthorizeFinished(bool success, std::string_view text) {
  // The flags are reset before the callback, so that a listener can start another login at once.
  // An earlier successful initialisation survives a failed login.
  state_ = {.initSuccess = state_.initSuccess || success, .loginSuccess = success};
  Event_callBack(
      fmt::format("app.authorizeFinished|{}|{}|{}", success ? kNativeSuccess : kSimulatedFailure, text, type_));
}

}  // namespace lumora
