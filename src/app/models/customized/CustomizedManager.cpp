/*
 * Runs the privileged sign-in of the edition: it asks the game server for the player's sign-in
 * record and award, keeps the record, and passes the replies to the screens as events. A request
 * returns a SendResult at once, which only tells whether the message went out; the outcome arrives
 * later in the matching response method. An accepted record also starts the check for another
 * resource bundle, because the record and the config each carry a bundle version. The statistics
 * methods at the end turn their arguments into one label, with the fields joined by semicolons.
 */
#include "app/models/customized/CustomizedManager.h"

#include <fmt/format.h>

#include "app/configs/OnlineParams.h"
#include "app/models/Managers.h"
#include "app/models/ServerCall.h"
#include "app/models/authorize/AuthorizeManager.h"
#include "app/models/st/STManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/TextHelpers.h"
#include "app/utils/UserDefaultManager.h"
#include "base/JsonFields.h"
#include "base/Runtime.h"
#include "launch/LaunchManager.h"

namespace lumora {
namespace {

enum StId {
  kStClickedCustomizedButton = 159,
  kStShowedCustomizedSignAlert = 160,
  kStClickedButtonAtCustomizedSignAlert = 161,
  kStAwardCustomizedSign = 162,
};

constexpr std::string_view kAlreadyHeldText = "已经获取";
constexpr std::string_view kBadParameterText = "参数错误";
constexpr std::string_view kRequestingText = "正在获取";

std::string text(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string stText(const StValue& value) { return value.value_or("nil"); }

CustomizedManager::CustomizedManager() = default;
CustomizedManager::~CustomizedManager() = default;

void CustomizedManager::init() {
  ManagerBase::init();
  needAutoShow_ = true;
  initGameState();
  // A bundle that a former run installed stays in use, unless the game failed on it; an unfinished one was never
  // installed.
  const auto installed = launch::BundleUpdater::installedBundle(bundleFolder(), kCustomizedManifestName);
  if (!installed) return;
  reloadFiles();
  if (auto* launcher = launch::LaunchManager::currentOrNull()) {
    launcher->useBundle(launch::BundleUpdater::fallback(bundleFolder()), *installed);
  }
}

void CustomizedManager::didChangeDay() {
  needAutoShow_ = true;
  if (isTeQuanOpen()) requestCustomizedSignInfo(getValue(kPid));
}

// A reply that was pending when the connection dropped may never come. Without this reset
// requestCustomizedSignInfo would go on refusing with kRequestingText.
void CustomizedManager::didDisconnectedSocket() {
  requestingCustomizedInfo_ = false;
  isRequestingQianyiAward_ = false;
}

void CustomizedManager::didDisconnectedHttp() { didDisconnectedSocket(); }

const CustomizedSignAwardConfig& CustomizedManager::getConfig() {
  // Filled on first use and emptied by reloadFiles, so the next call reads the table again through
  // the search paths. The returned reference does not survive such a reload and must not be held
  // across one.
  if (!config_) {
    config_ = fromJsonOr<CustomizedSignAwardConfig>(runtime().files.readJson(kCustomizedConfigName));
    config_->color = convertColor(config_->colorStr);
  }
  return *config_;
}

bool CustomizedManager::isTeQuanOpen() const { return gParamsManager->getBoolValueWithVersionCode(kConfigTeQuanOpen); }

bool CustomizedManager::isQianyiOpen() const { return gParamsManager->getBoolValueWithVersionCode(kConfigQianyiOpen); }

bool CustomizedManager::getIsLaunchFromCenter() const { return gMgr->getAuthorizeManager().getLaunchFromCenter(); }

// The first answer is kept for the manager's lifetime, so the enableAward field of the request and
// the last field of the alert's statistics label agree.
bool CustomizedManager::getIsOpenFromCenter() {
  if (!isOpenFromCenter_) isOpenFromCenter_ = getIsLaunchFromCenter();
  return *isOpenFromCenter_;
}

SendResult CustomizedManager::send(const std::string& message, Json params,
                                   void (CustomizedManager::*response)(int, const Json&)) {
  return callGameServer(*this, message, std::move(params),
                        [this, response](int code, const Json& data) { (this->*response)(code, data); });
}

SendResult CustomizedManager::requestCustomizedSignInfo(std::optional<int64_t> uid) {
  // The order decides the message: a held record comes before a missing uid, and that before a
  // running request. A second call made before the reply gets kRequestingText and sends nothing.
  if (customizedSignData_) return {false, kAlreadyHeldText};
  if (!uid) return {false, kBadParameterText};
  if (requestingCustomizedInfo_) return {false, kRequestingText};

  // Set before sending, so that a reply delivered within the call itself would still be the one to
  // clear it last.
  requestingCustomizedInfo_ = true;
  const Json params = Json::Object{{"uid", *uid}, {"resVer", getResVer()}, {"enableAward", getIsOpenFromCenter()}};
  const SendResult sent = send(getConfig().infoProtoName, params, &CustomizedManager::responseCustomizedSignInfo);
  // A message that never went out gets no reply that could clear the mark.
  if (!sent) requestingCustomizedInfo_ = false;
  return sent;
}

void CustomizedManager::responseCustomizedSignInfo(int code, const Json& data) {
  requestingCustomizedInfo_ = false;
  // Built whatever the code, because the event carries it after a failure too. Only an OK reply
  // replaces the held record.
  CustomizedSignData record = CustomizedSignData::create(data);
  if (code == NetCode::OK) {
    customizedSignData_ = record;
    // Has to follow the assignment, since checkUpdate reads the bundle version from the held
    // record.
    checkUpdate();
  }
  sendMsg(EVENT_RESPONSE_CUSTOMIZED_SIGN_INFO, {code, std::move(record)});
}

SendResult CustomizedManager::requestCustomizedSignAward(std::optional<int64_t> uid) {
  if (!uid) return {false, kBadParameterText};
  const Json params = Json::Object{{"uid", *uid}, {"resVer", getResVer()}};
  return send(getConfig().awardProtoName, params, &CustomizedManager::responseCustomizedSignAward);
}

void CustomizedManager::responseCustomizedSignAward(int code, const Json& data) {
  auto award = AwardData::create(data);
  // A code of 6001 closes the award just as OK does; any other code leaves it enabled, so the
  // player can try again.
  const bool isTaken = code == NetCode::OK || code == kCustomizedAwardTakenCode;
  if (isTaken && customizedSignData_) customizedSignData_->setEnableAward(false);
  stAwardCustomizedSign(code);
  sendMsg(EVENT_RESPONSE_CUSTOMIZED_SIGN_AWARD, {code, std::move(award)});
}

void CustomizedManager::addEvent(int id, std::string label) const { gZySTMgr->addEvent(id, std::move(label)); }

void CustomizedManager::stClickedCustomizedButton(const StValue& first, const StValue& second) const {
  // Absent values keep their place in the label: "a" with no second value gives "a;nil".
  addEvent(kStClickedCustomizedButton, fmt::format("{};{}", stText(first), stText(second)));
}

// Not const, because asking for the launch origin may fill its cache. Taken, without a reason and
// not from the centre, gives "true;nil;false".
void CustomizedManager::stShowedCustomizedSignAlert(bool taken, const StValue& reason) {
  addEvent(kStShowedCustomizedSignAlert,
           fmt::format("{};{};{}", text(taken), stText(reason), text(getIsOpenFromCenter())));
}

void CustomizedManager::stClickedButtonAtCustomizedSignAlert(const StValue& name) const {
  addEvent(kStClickedButtonAtCustomizedSignAlert, stText(name));
}

void CustomizedManager::stAwardCustomizedSign(int code) const {
  addEvent(kStAwardCustomizedSign, std::to_string(code));
}

}  // namespace lumora
