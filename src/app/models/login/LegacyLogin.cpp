#include "app/models/login/LegacyLogin.h"

#include <algorithm>

#include "app/configs/Events.h"
#include "app/models/Managers.h"
#include "app/models/authorize/AuthorizeManager.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/Logging.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaultManager.h"
#include "base/Runtime.h"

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

std::string_view sourceOf(std::string_view id) { return id.substr(0, id.find('_')); }

}  // namespace

std::optional<std::string> LegacyLogin::getUUID() {
  const AuthorizeManager& channel = gMgr->getAuthorizeManager();
  if (channel.getNeedAuthorize() && !channel.getLoginSuccess()) return std::nullopt;
  if (auto testId = gUserDefaultMgr->findValue(kTestUuid); testId && !runtime().kIsRelease) return testId;

  std::string id = gAppMiddleMgr->device_getUUID();
  if (std::ranges::count(kMissingIds, id) > 0) return "vurn010005_" + std::string(kOpenUDID);
  if (std::ranges::count(kSharedIds, id) > 0) return "vurn20151130_" + std::string(kOpenUDID);
  return id;
}

bool LegacyLogin::isRegistered() {
  if (getValue(kPid) == 0) return false;
  const auto id = getUUID();
  return !id || id == getValue(kUuid);
}

bool LegacyLogin::equalsUuidPre(std::string_view newId, std::string_view oldId) {
  return !newId.empty() && !oldId.empty() && sourceOf(newId) == sourceOf(oldId);
}

LegacyLogin::Request LegacyLogin::chooseRequest() {
  if (isRegistered()) return Request::kLogin;
  const std::string oldId = getValue(kUuid);
  return !oldId.empty() && !equalsUuidPre(getUUID().value_or(""), oldId) ? Request::kUuidBanding : Request::kRegister;
}

bool LegacyLogin::loginAgain(bool force) {
  if (isLogining_ && !force) return false;
  print_manager("no login server takes {}", kRequestNames[static_cast<size_t>(chooseRequest())]);
  isLogining_ = false;
  return false;
}

SendResult LegacyLogin::autoLoginAgain() {
  if (isLogining_) return {.sent = false};
  if (maxReconnectCount_ <= reconnectCount_) {
    const bool wasReconnecting = maxReconnectCount_ > 0;
    initReconnect();
    return {false, wasReconnecting ? "重连次数超出限制" : "非重连逻辑"};
  }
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
  if (timeout_.pending()) return;
  timeout_ = runtime().scheduler.after(*this, kReconnectTimeout, [this] {
    initReconnect();
    sendMsg(EVENT_RECONNECT_TIMEOUT);
  });
}

}  // namespace lumora
