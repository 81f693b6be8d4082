/*
 * Fetches, stores and applies the offer that moves players to another package. A stored reply is
 * restored at start, so the getters and getNeedShowAlert can answer before the server does. An
 * info reply replaces both the fields and the stored copy, and a granted award is marked in both.
 * The match, award and offer fields therefore mirror qianyiCache_ and have to be changed together
 * with it. The page jump and the statistics labels read the offer through the getters, which give
 * nothing while none is held.
 */
#include <fmt/format.h>

#include "app/models/ModelUi.h"
#include "app/models/customized/CustomizedManager.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/Hooks.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/Utils.h"
#include "base/Text.h"

// The move of this edition's players to the new package.
namespace lumora {
namespace {

enum StId {
  kStQianyiTipUpdateAlertShow = 325,
  kStQianyiTipUpdateAlertClicked = 326,
  kStQianyiForceUpdateAlertShow = 327,
  kStQianyiForceUpdateAlertClicked = 328,
};

constexpr std::string_view kPlayElsewhereText = "该版本已暂停使用，请点击%s进行游戏";
constexpr std::string_view kOtherGameName = "另外一个游戏";
constexpr double kPlayElsewhereSeconds = 10;

// Keeps "no offer" apart from "not forced": an absent value ends up as "nil" in the label, not as
// "false".
StValue boolValue(std::optional<bool> value) {
  if (!value) return std::nullopt;
  return *value ? "true" : "false";
}

}  // namespace

void CustomizedManager::initGameState() {
  // Must come first: the load below and saveGameState both dereference qianyiState_.
  qianyiState_.emplace(saveFileNamed(kQianyiConfigFileName));
  // A new player has no cache yet: that is no failed load, so test for the file as the other stores do.
  if (qianyiState_->exists()) qianyiCache_ = qianyiState_->load().value_or(Json::Object{});
  // A stored value of another kind, such as a list, is dropped here, because the code below reads
  // and writes named members.
  if (!qianyiCache_.isObject()) qianyiCache_ = Json::Object{};
  // The state belongs to one player.
  if (qianyiCache_["pid"].integer() != getValue(kPid)) {
    qianyiCache_ = Json::Object{};
    saveGameState();
  }
  const Json& info = qianyiCache_["info"];
  // A failed info reply is stored with the pid alone, so after a restart it ends here and
  // didGetQianyi_ stays false.
  if (info.isNull()) return;
  qianyiMatch_ = info["match"].boolean().value_or(false);
  qianyiDidAward_ = info["didAward"].boolean().value_or(false);
  qianyiInfoData_ = CustomizedQianyiInfoData::create(info["award"]);
  didGetQianyi_ = true;
}

void CustomizedManager::saveGameState() {
  // Hands over a function, not a copy: what gets saved is the cache as it stands when that
  // function is called, including changes made in the meantime.
  qianyiState_->delaySave([this] { return qianyiCache_; }, GameState::kSaveDelay);
}

std::optional<std::string> CustomizedManager::getQianyiUrl() const {
  return qianyiInfoData_ ? qianyiInfoData_->getQianyiUrl() : std::nullopt;
}

std::optional<std::string> CustomizedManager::getQianyiPackage() const {
  return qianyiInfoData_ ? qianyiInfoData_->getQianyiPackage() : std::nullopt;
}

std::optional<int64_t> CustomizedManager::getQianyiChannel() const {
  return qianyiInfoData_ ? qianyiInfoData_->getQianyiChannel() : std::nullopt;
}

std::optional<std::string> CustomizedManager::getQianyiName() const {
  return qianyiInfoData_ ? qianyiInfoData_->getQianyiName() : std::nullopt;
}

std::optional<std::string> CustomizedManager::getQianyiTipUpdateMsg() const {
  return qianyiInfoData_ ? qianyiInfoData_->getTipUpdateMsg() : std::nullopt;
}

std::optional<std::string> CustomizedManager::getQianyiForceUpdateMsg() const {
  return qianyiInfoData_ ? qianyiInfoData_->getForceUpdateMsg() : std::nullopt;
}

std::optional<std::string> CustomizedManager::getQianyiGetAwardMsg() const {
  return qianyiInfoData_ ? qianyiInfoData_->getQianyiGetAwardMsg() : std::nullopt;
}

std::optional<bool> CustomizedManager::getQianyiIsForce() const {
  return qianyiInfoData_ ? std::optional(qianyiInfoData_->getForce()) : std::nullopt;
}

bool CustomizedManager::isDidInstallQianyiPackage() const {
  const auto package = getQianyiPackage();
  return package && gAppMiddleMgr->apk_checkInstall(*package);
}

QianyiAlertNeed CustomizedManager::getNeedShowAlert() const {
  if (!isQianyiOpen() || !qianyiMatch_) return {};
  // Running under the channel the offer names means that this is already the new package. With
  // channel 12 in both places the dialog is kNewPackage until the award is taken, then none. On
  // channel 9 it is kOldEdition first and kOldEditionAwarded afterwards, so the old edition keeps
  // sending its players over.
  if (getQianyiChannel() == gAppMiddleMgr->device_getChannelId()) {
    if (qianyiDidAward_) return {};
    return {true, QianyiAlert::kNewPackage};
  }
  return {true, qianyiDidAward_ ? QianyiAlert::kOldEditionAwarded : QianyiAlert::kOldEdition};
}

void CustomizedManager::gotoDownloadPage() const {
  if (isDidInstallQianyiPackage() || qianyiDidAward_) {
    // The name comes from the server: it is put in place, never read as a format.
    const std::string name = getQianyiName().value_or(std::string(kOtherGameName));
    gHooks->app->addToastFor(replaceAll(kPlayElsewhereText, "%s", name), kPlayElsewhereSeconds);
    return;
  }
  // Without an offer, or with one that has no address, the call does nothing.
  if (const auto url = getQianyiUrl()) utils::openAddress(*url);
}

SendResult CustomizedManager::requestQianyiInfo(std::optional<int64_t> uid) {
  // A missing uid goes out as a null field; the request is not refused for it.
  const Json params = Json::Object{{"uid", uid ? Json(*uid) : Json()},
                                   {"channel", gAppMiddleMgr->device_getChannelId()},
                                   {"udid", gAppMiddleMgr->device_getUDID()}};
  return send("pemo_qianyi_get_info", params, &CustomizedManager::responseQianyiInfo);
}

void CustomizedManager::responseQianyiInfo(int code, const Json& data) {
  QianyiInfoReply reply;
  // Starts again from the pid alone, so nothing of an earlier reply survives. After a failing code
  // the fields below also fall back to false and empty, and getNeedShowAlert then reports nothing
  // due.
  qianyiCache_ = Json::Object{{"pid", getValue(kPid)}};
  if (code == NetCode::OK) {
    reply = {.match = data["match"].boolean().value_or(false),
             .didAward = data["didAward"].boolean().value_or(false),
             .award = CustomizedQianyiInfoData::create(data["award"])};
    // Stored as it came, under the same keys that initGameState reads back at the next start.
    qianyiCache_.set("info", data);
  }
  qianyiMatch_ = reply.match;
  qianyiDidAward_ = reply.didAward;
  qianyiInfoData_ = reply.award;
  saveGameState();
  // Set whatever the code: it tells that an answer has arrived, not that it held an offer.
  didGetQianyi_ = true;
  sendMsg(EVENT_RESPONSE_QIANYI_INFO, {code, std::move(reply)});
}

SendResult CustomizedManager::requestQianyiGetAward(std::optional<int64_t> uid) {
  // Set before sending, as a reply within the call must find it already set. A refused message
  // gets no reply, so the mark is taken back below.
  isRequestingQianyiAward_ = true;
  const Json params = Json::Object{{"uid", uid ? Json(*uid) : Json()},
                                   {"channel", gAppMiddleMgr->device_getChannelId()},
                                   {"udid", gAppMiddleMgr->device_getUDID()}};
  const SendResult sent = send("pemo_qianyi_get_award", params, &CustomizedManager::responseQianyiGetAward);
  if (!sent) isRequestingQianyiAward_ = false;
  return sent;
}

void CustomizedManager::responseQianyiGetAward(int code, const Json& data) {
  isRequestingQianyiAward_ = false;
  std::optional<AwardData> award;
  if (code == NetCode::OK) {
    // Only the items are passed on, wrapped in a table of their own; other fields of the reply do
    // not reach AwardData.
    award = AwardData::create(Json::Object{{"items", data["items"]}});
    qianyiDidAward_ = true;
    // The stored reply has to learn of the award too, or the next start would restore the old
    // didAward and offer the award again. With no stored info only the field changes.
    if (!qianyiCache_["info"].isNull()) {
      qianyiCache_.member("info").set("didAward", true);
      saveGameState();
    }
  }
  sendMsg(EVENT_RESPONSE_QIANYI_GET_AWARD, {code, std::move(award)});
}

void CustomizedManager::stQianyiTipUpdateAlertShow() const {
  addEvent(kStQianyiTipUpdateAlertShow, stText(boolValue(getQianyiIsForce())));
}

void CustomizedManager::stQianyiTipUpdateAlertClicked(const StValue& value) const {
  // A clicked value of "ok" while no offer is held gives "ok;nil".
  addEvent(kStQianyiTipUpdateAlertClicked, fmt::format("{};{}", stText(value), stText(boolValue(getQianyiIsForce()))));
}

void CustomizedManager::stQianyiForceUpdateAlertShow() const { addEvent(kStQianyiForceUpdateAlertShow, ""); }

void CustomizedManager::stQianyiForceUpdateAlertClicked(const StValue& value) const {
  addEvent(kStQianyiForceUpdateAlertClicked, stText(value));
}

}  // namespace lumora
