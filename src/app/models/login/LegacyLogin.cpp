/*
 * Picks the request that fits the stored account and the device id, sends it to the login server
 * and turns the reply into an event. loginAgain and autoLoginAgain both go through
 * quickLoginRegister; replies end in responseRegiser or responseLogin, and failures mostly in
 * fail. isLogining_ links the two halves: sendTracked raises it, a refused send or a failure
 * lowers it, and a success leaves it raised until setIsLogining is called. Reconnecting works only
 * after setMaxReconnectCount has given a limit above 0.
 */
#include "app/models/login/LegacyLogin.h"

#include <algorithm>

#include "app/configs/Events.h"
#include "app/models/ManagerBase.h"
#include "app/models/Managers.h"
#include "app/models/authorize/AuthorizeManager.h"
#include "app/models/login/LoginManager.h"
#include "app/network/HttpClient.h"
#include "app/network/socket/SocketClient.h"
#include "app/network/socket/request/SocketRequests.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/Logging.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaultManager.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "common/NativeSide.h"

namespace lumora {
namespace {

constexpr double kReconnectTimeout = 15;

/// What the native side answers when it has found no id.
constexpr std::string_view kMissingIds[] = {"", "vurn_", "vurn_null", "cmpay_", "cmpay_null"};
/// What many devices answer alike.
constexpr std::string_view kSharedIds[] = {"vurn010005_", "vurn010005_0",
                                           "vurn010005_ffffffff-e776-3000-ffff-ffffe7763000"};

/// In the order of LegacyLogin::Request.
constexpr std::string_view kRequestNames[] = {"usr_login", "usr_register", "usr_uuid_banding"};

// Without a "_", find returns npos and the whole id counts as the source. "vurn010005_0" gives
// "vurn010005".
std::string_view sourceOf(std::string_view id) { return id.substr(0, id.find('_')); }

}  // namespace

std::optional<std::string> LegacyLogin::getUUID() {
  const AuthorizeManager& channel = gMgr->getAuthorizeManager();
  if (channel.getNeedAuthorize() && !channel.getLoginSuccess()) return std::nullopt;
  if (auto testId = gUserDefaultMgr->findValue(kTestUuid); testId && !runtime().kIsRelease) return testId;

  std::string id = gAppMiddleMgr->device_getUUID();
  // The two replacements carry different prefixes, so equalsUuidPre takes them for ids of
  // different sources.
  if (std::ranges::count(kMissingIds, id) > 0) return "vurn010005_" + std::string(kOpenUDID);
  if (std::ranges::count(kSharedIds, id) > 0) return "vurn20151130_" + std::string(kOpenUDID);
  return id;
}

// A pid of 0 means no account. While getUUID has nothing to compare, a stored account counts as
// registered, and requestLogin then leaves the uuid out.
bool LegacyLogin::isRegistered() {
  if (getValue(kPid) == 0) return false;
  const auto id = getUUID();
  return !id || id == getValue(kUuid);
}

bool LegacyLogin::equalsUuidPre(std::string_view newId, std::string_view oldId) {
  return !newId.empty() && !oldId.empty() && sourceOf(newId) == sourceOf(oldId);
}

// With pid 7 and "a_1" stored, a device id of "a_1" logs in, "a_2" registers because the source is
// the same, and "b_2" re-binds. With no stored id there is nothing to re-bind, so it registers.
LegacyLogin::Request LegacyLogin::chooseRequest() {
  if (isRegistered()) return Request::kLogin;
  const std::string oldId = getValue(kUuid);
  return !oldId.empty() && !equalsUuidPre(getUUID().value_or(""), oldId) ? Request::kUuidBanding : Request::kRegister;
}

bool LegacyLogin::loginAgain(bool force) {
  if (isLogining_ && !force) return false;
  return static_cast<bool>(quickLoginRegister());
}

SendResult LegacyLogin::quickLoginRegister() {
  print_manager("asking the login server: {}", kRequestNames[static_cast<size_t>(chooseRequest())]);
  switch (chooseRequest()) {
    case Request::kLogin:
      return requestLogin(getValue(kPid), getValue(kPassword), true);
    case Request::kUuidBanding:
      return requestUserUuidBanding(getUUID().value_or(""), getValue(kUuid));
    case Request::kRegister:
      break;
  }
  return requestRegister();
}

Json LegacyLogin::deviceFields() {
  return Json::Object{{"version", gAppMiddleMgr->getVersion()},    {"channel", gAppMiddleMgr->device_getChannelId()},
                      {"apn", gAppMiddleMgr->device_getApnType()}, {"operator", gAppMiddleMgr->device_getOperator()},
                      {"platform", getOSPlatformType()},           {"udid", gAppMiddleMgr->device_getUDID()},
                      {"appVerison", LaunchState::kAppVersion}};
}

SendResult LegacyLogin::sendTracked(const RequestBase& request) {
  // Raised before the send, so that a reply handled during the call could lower it for good. A
  // refused send must lower it again, or loginAgain would turn down each later unforced attempt.
  isLogining_ = true;
  const SendResult sent = gHttpClient->sendLoginServer(request);
  if (!sent) isLogining_ = false;
  return sent;
}

SendResult LegacyLogin::requestRegister() {
  Json model = deviceFields();
  if (const auto id = getUUID()) model.set("uuid", *id);
  model.set("device", gAppMiddleMgr->device_getDeviceName());
  model.set("sysVer", gAppMiddleMgr->device_getDeviceInfo());
  return sendTracked(
      RequestRegister(std::move(model), whileAlive([this](const RequestBase& reply) { responseRegiser(reply); })));
}

SendResult LegacyLogin::requestLogin(int64_t uid, const std::string& password, bool enableRegistered) {
  Json model = deviceFields();
  model.set("uid", uid);
  model.set("password", password);
  if (const auto id = getUUID()) model.set("uuid", *id);
  return sendTracked(RequestLogin(std::move(model), whileAlive([this, enableRegistered](const RequestBase& reply) {
                                    responseLogin(reply, enableRegistered);
                                  })));
}

// The reply is handled like that of a registration, so a success is announced as
// EVENT_DID_RESPONSE_REGISER.
SendResult LegacyLogin::requestUserUuidBanding(const std::string& newId, const std::string& oldId) {
  Json model = deviceFields();
  model.set("newUuid", newId);
  model.set("oldUuid", oldId);
  model.set("password", getValue(kPassword));
  model.set("device", gAppMiddleMgr->device_getDeviceName());
  model.set("sysVer", gAppMiddleMgr->device_getDeviceInfo());
  const RequestBase request(std::move(model), whileAlive([this](const RequestBase& reply) { responseRegiser(reply); }),
                            std::string(kRequestNames[static_cast<size_t>(Request::kUuidBanding)]));
  return gHttpClient->sendLoginServer(request);
}

// A success code is not enough: a reply without a non-empty "ip" is treated as a failure by both
// handlers.
bool LegacyLogin::succeeded(const RequestBase& reply) const {
  const auto ip = reply.getResponseModel()["ip"].string();
  return ip && !ip->empty();
}

// The message and the flag are settled before the event goes out, so a listener can read the
// reason and start another login. A reply without "errorMsg" empties the previous reason.
void LegacyLogin::fail(const RequestBase& reply, bool needDisconnect) {
  kNetworkErrorMsg_ = reply.getResponseModel()["errorMsg"].string().value_or("");
  isLogining_ = false;
  if (reply.getCode() == NetCode::USR::FORCE_OUT) setValue(kIsForceOut, true);
  sendMsg(EVENT_HTTP_REQUEST_FAIL, {.code = reply.getCode(), .needDisconnect = needDisconnect});
}

void LegacyLogin::responseRegiser(const RequestBase& reply) {
  const int code = reply.getCode();
  if ((code == NetCode::OK || code == NetCode::USR::ALREADY_REGISTER) && succeeded(reply)) {
    print_manager("registered at the login server");
    setValue(kIsForceOut, false);
    lastLoginTime_ = reply.getResponseModel()["sysTime"].integer().value_or(0);
    // True only when the server already knew the device; a fresh registration stores false.
    setValue(kOriginalPwd, code == NetCode::USR::ALREADY_REGISTER);
    sendMsg(EVENT_DID_RESPONSE_REGISER, {code, reply.getResponseModel()});
    return;
  }
  // Only a failed registration also withdraws the logged-in marks here and in LoginManager; a
  // failed login leaves them.
  isLoginHTTP_ = false;
  gMgr->getLoginManager().setIsLogin(false);
  fail(reply, true);
}

void LegacyLogin::responseLogin(const RequestBase& reply, bool enableRegistered) {
  const int code = reply.getCode();
  if (code == NetCode::OK && succeeded(reply)) {
    setValue(kIsForceOut, false);
    lastLoginTime_ = reply.getResponseModel()["sysTime"].integer().value_or(0);
    sendMsg(EVENT_DID_RESPONSE_LOGIN, {code, reply.getResponseModel()});
    return;
  }
  // quickLoginRegister passes true, so a wrong password leads to a registration and no failure
  // event. switchAccount passes false, so the same code reaches fail, which then asks for no
  // disconnect.
  if (code == NetCode::USR::LOGIN_PASSWORD_ERROR && enableRegistered) {
    kNetworkErrorMsg_ = reply.getResponseModel()["errorMsg"].string().value_or("");
    isLogining_ = false;
    requestRegister();
    return;
  }
  fail(reply, enableRegistered);
}

void LegacyLogin::closeSocket() { gSocketClient->close(true); }

SendResult LegacyLogin::autoLoginAgain() {
  if (isLogining_) return {.sent = false};
  // With a limit of 3, three sent attempts bring the count to 3 and the fourth call is refused
  // with the first text. That call resets both numbers, so a fifth finds 0 <= 0 and gets the
  // second text.
  if (maxReconnectCount_ <= reconnectCount_) {
    // Has to be read before initReconnect, which sets the limit to 0.
    const bool wasReconnecting = maxReconnectCount_ > 0;
    initReconnect();
    return {false, wasReconnecting ? "重连次数超出限制" : "非重连逻辑"};
  }
  // Only an attempt that went out uses up the count and starts the timeout.
  if (loginAgain()) {
    ++reconnectCount_;
    startTimeoutHandle();
  }
  return {};
}

void LegacyLogin::initReconnect() {
  maxReconnectCount_ = 0;
  reconnectCount_ = 0;
  timeout_.cancel();
}

void LegacyLogin::startTimeoutHandle() {
  // A running timer is kept, so the time counts from the first attempt of a series and later ones
  // don't extend it.
  if (timeout_.pending()) return;
  timeout_ = runtime().scheduler.after(*this, kReconnectTimeout, [this] {
    // Reset before the event, so that a limit set by a listener isn't wiped out afterwards.
    initReconnect();
    sendMsg(EVENT_RECONNECT_TIMEOUT);
  });
}

}  // namespace lumora
