/*
 * Sends the profile requests, turns their answers and the server's pushes into the kept record,
 * and announces each result as an event. An answer about the player's own account goes through
 * setUserData, which also updates gold and level, and then through storeProfile into the local
 * save. Events that close an answer or a push are sent last, so their listeners read the updated
 * state. The account values belong to the owner of the profile and are only referred to here;
 * pushes fill them bit by bit.
 */
#include "app/models/user/UserProfile.h"

#include <regex>

#include "app/configs/OnlineParams.h"
#include "app/configs/SocketMessages.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdGroup.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/network/HttpClient.h"
#include "app/network/socket/request/SocketRequests.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/ResourceNames.h"
#include "app/utils/TextHelpers.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "base/Files.h"
#include "base/JsonFields.h"

namespace lumora {
namespace {

constexpr std::string_view kNothingToChange = "没有修改信息";
constexpr std::string_view kBadParameter = "参数错误";
constexpr std::string_view kPlainNicknameColor = "FFFFFF";
/// An SMS code of this kind binds the phone.
constexpr int64_t kBindingSmsCode = 1;
constexpr std::string_view kMaskStars = "*****";

int64_t ownPid() { return getValue(kPid); }

/// The lines of "userProperty", which a developer panel shows.
std::string propertyText(const AccountValues& values) {
  // A value that the server has not told yet is shown as 0.
  const auto line = [](std::string_view label, const std::optional<int64_t>& value) {
    return std::string(label) + "\t" + std::to_string(value.value_or(0));
  };
  return line("玩家分群", values.userGroupId) + "\n" + line("玩家价值", values.playerValue) + "\n" +
         line("游戏价值", values.gameValue) + "\n" + line("活跃天数", values.activeDays) + "\n" +
         line("  rfm分群", values.rfmValue);
}

// A field that is missing or no integer leaves the earlier value, so a push may carry just some of
// the values.
void takeOver(std::optional<int64_t>& value, const Json& field) {
  if (const auto number = field.integer()) value = number;
}

}  // namespace

SendResult UserProfile::send(std::string_view name, Json params,
                             std::function<void(int code, const Json& data)> handler) {
  return callGameServer(*this, name, std::move(params), std::move(handler));
}

SendResult UserProfile::requestSelfInfo(std::optional<int64_t> gameId, std::optional<int64_t> minGold) {
  Json params =
      Json::Object{{"pid", ownPid()}, {"versionCode", gAppMiddleMgr->device_getVersionCode()}, {"usrLastTime", 0}};
  if (gameId) params.set("gameId", *gameId);
  if (minGold) params.set("minGold", *minGold);
  const LoginManager* login = gMgr->findManager<LoginManager>();
  const int64_t launched = login ? login->getLastLaunchTime() : 0;
  // Without a login manager, or before it knows a launch time, the present time stands in.
  params.set("activeSerial", launched > 0 ? launched : ZyTime::GetCurrentTime());
  return send(REQUEST_USER_SELF_INFO, std::move(params),
              [this](int code, const Json& data) { responseSelfInfo(code, data); });
}

SendResult UserProfile::requestUserInfo(int64_t uid) {
  return send(REQUEST_USER_INFO, Json::Object{{"uid", uid}},
              [this](int code, const Json& data) { responseUserInfo(code, data); });
}

SendResult UserProfile::requestSetPassword(int64_t uid, const std::string& newPassword,
                                           const std::string& oldPassword) {
  Json params = Json::Object{{"uid", uid}, {"oldPassword", oldPassword}, {"newPassword", newPassword}};
  return send(REQUEST_USER_SETTING_PASSWORD, std::move(params), [newPassword](int code, const Json& data) {
    if (code == NetCode::OK) {
      setValue(kOriginalPwd, true);
      // The store is the game's enciphered save, from which the older login reads the password back.
      setValue(kPassword, newPassword);
      gUserDefaultMgr->delaySave();
    }
    sendMsg(EVENT_RESPONSE_SET_PASSWORD, {data, code});
  });
}

SendResult UserProfile::requestSetUserInfo(int64_t uid, const Json& fields) {
  // Nothing is sent and no event follows, so the caller learns of the refusal from the returned
  // result alone.
  if (!fields.isObject() || fields.members().empty()) return {false, kNothingToChange};
  // A copy takes the uid, so that the fields handed to the merge and to the event below stay as
  // the caller gave them.
  Json params = fields;
  params.set("uid", uid);
  return send(REQUEST_USER_SETTING_INFO, std::move(params), [this, fields](int code, const Json&) {
    // Without a record there is nothing to merge into, and the title is not stored either. The
    // event still goes out.
    if (code == NetCode::OK && userData_) {
      if (const auto title = fields["newtitle"].integer()) setValue(kTitleId, *title);
      gUserDefaultMgr->delaySave();
      // The record makes a round trip through JSON, so that the changed fields can be laid over it
      // by name. Fields that were not sent keep their values: a change of newtitle alone leaves
      // the nickname as it was.
      Json merged = toJson(*userData_);
      for (const auto& [name, value] : fields.members()) merged.set(name, value);
      readJson(merged, *userData_);
      // Through the setters, which forget the shown name and picture.
      userData_->setNickname(userData_->nickname);
      userData_->setIcon(userData_->icon);
    }
    // Listeners get the fields that were asked for, not the server's reply, which is read for its
    // code only.
    sendMsg(EVENT_RESPONSE_SET_USER_INFO, {fields, code});
  });
}

SendResult UserProfile::requestUploadImage(int64_t uid, const std::string& bigPath, const std::string& smallPath) {
  if (bigPath.empty()) return {false, kBadParameter};
  Json model = Json::Object{{"uid", uid}};
  if (const auto big = readFile(bigPath)) model.set("big", *big);
  if (const auto small = readFile(smallPath)) model.set("small", *small);
  RequestUploadImage request(std::move(model), whileAlive([this, bigPath](const RequestBase& reply) {
                               if (reply.ok()) {
                                 UserData::setLocalIconPath(bigPath);
                                 // The reply to the upload is used only for its result. The fresh
                                 // record comes with this request, and as it is the player's own,
                                 // responseUserInfo also keeps and stores it.
                                 requestUserInfo(ownPid());
                               }
                               sendMsg(EVENT_RESPONSE_UPLOAD_IMAGE, {reply.getCode()});
                             }));
  // Today's servers take no uploads: the HTTP client refuses schema messages.
  return gHttpClient->send_proto_request(request);
}

SendResult UserProfile::requestCrossDay(int64_t uid) {
  return send(REQUEST_USER_CROSS_DAY, Json::Object{{"uid", uid}},
              [](int code, const Json&) { sendMsg(EVENT_RESPONSE_CROSS_DAY, {code}); });
}

SendResult UserProfile::requestGetSmsVerificationCode(int64_t uid, const std::string& phone, int64_t smsCode) {
  Json params = Json::Object{{"uid", uid},
                             {"phone", phone},
                             {"smsCode", smsCode},
                             {"smsAccessKey", gParamsManager->getNormalValue(kConfigSmsAccessKey)}};
  return send(REQUEST_USER_SMS_VERIFICATION_CODE, std::move(params),
              [](int code, const Json&) { sendMsg(EVENT_RESPONSE_GET_SMS_VERIFICATION_CODE, {code}); });
}

SendResult UserProfile::requestSubmitSmsVerificationCode(int64_t uid, const std::string& phone,
                                                         const std::string& verifyCode, int64_t smsCode) {
  Json params = Json::Object{{"uid", uid}, {"phone", phone}, {"verifyCode", verifyCode}, {"smsCode", smsCode}};
  return send(REQUEST_USER_SMS_SUBMIT_VERIFICATION_CODE, params, [this, params](int code, const Json&) {
    // The number is taken from the captured parameters, so it is the one that was submitted with
    // this code, whatever was typed since. A code of another kind leaves the bound number alone.
    if (code == NetCode::OK && params["smsCode"].integer() == kBindingSmsCode)
      bindingPhoneNumber_ = params["phone"].string();
    sendMsg(EVENT_RESPONSE_SUBMIT_SMS_VERIFICATION_CODE, {params, code});
  });
}

void UserProfile::storeProfile(const UserData& data) {
  bool changed = false;
  const auto store = [&](auto key, const auto& value) {
    // Equal values are not written again, so a record that brings nothing new causes no save.
    if (getValue(key) == value) return;
    setValue(key, value);
    changed = true;
  };
  store(kNickname, data.nickname);
  store(kSex, data.sex);
  store(kIcon, data.icon);
  store(kTitleId, data.newtitle);
  // One save covers all four values, however many of them changed.
  if (changed) gUserDefaultMgr->delaySave();
}

void UserProfile::reportToNative(const UserData& data) const {
  // Level and uid both travel as text: level 5 and uid 1001 become "5" and a JSON text whose uid
  // is "1001".
  gAppMiddleMgr->update_player_more_info(std::to_string(data.lv), data.getNickname(),
                                         Json(Json::Object{{"uid", std::to_string(data.uid)}}).dump());
}

void UserProfile::responseSelfInfo(int code, const Json& data) {
  // Built before the code is checked, because the event at the end carries the record on failure
  // too.
  const UserData record = UserData::create(data);
  if (code == NetCode::OK) {
    // Works on a copy. The record that is stored and announced below stays as the server sent it,
    // without the colour and highest gold that setUserData may put in.
    setUserData(record);
    storeProfile(record);
    const std::string review = data["reviewIcon"].string().value_or("");
    // A missing address and an empty one both clear the kept review picture.
    reviewIconUrl_ = review.empty() ? std::nullopt : std::optional(NetHeadImageUrl(review));
    // The seats of the older product's game are not part of this one: there is nothing to restore.
    if (record.gameId <= 0 && record.roomId <= 0) sendMsg(EVENT_RESPONSE_RESTORE, {code});
    setRegisterVersion(data["registerVersion"].string());
    // An answer without a phone clears the bound number.
    bindingPhoneNumber_ = data["phone"].string();
    // Needed on every good answer, since setUserData reports only a rise in level.
    reportToNative(record);
    ZyTime::InitCheckIsSameDay();
  }
  sendMsg(EVENT_DID_RESPONSE_SELF_INFO, {toJson(record), code});
}

void UserProfile::responseUserInfo(int code, const Json& data) {
  const UserData record = UserData::create(data);
  // The record of another player is not kept. It only travels on in the event, with isSelfInfo
  // false.
  const bool isSelfInfo = code == NetCode::OK && record.uid == ownPid();
  if (isSelfInfo) {
    setUserData(record);
    storeProfile(record);
  }
  sendMsg(EVENT_DID_RESPONSE_USER_INFO, {toJson(record), code, isSelfInfo});
}

void UserProfile::setUserData(std::optional<UserData> data) {
  userData_ = std::move(data);
  // Clearing the record leaves gold and both levels as they were.
  if (!userData_) return;
  // Comes after the record is in place, so that setGold can also raise its highest gold: a record
  // with gold 500 and maxGold 300 ends with 500 in both.
  setGold(userData_->gold);
  if (userData_->vipLevel == 0) userData_->vipNicknameColor = kPlainNicknameColor;
  const int64_t level = userData_->lv;
  // On a rise the old level stays until didShowLevelUp takes over the new one. With 4 kept and 5
  // arriving, oldLevel_ is 4 and newLevel_ is 5; another record with 5 before that call sends the
  // event again. The first record has no old level to compare with and so announces nothing.
  if (oldLevel_ && *oldLevel_ < level) {
    newLevel_ = level;
    reportToNative(*userData_);
    sendMsg(EVENT_DID_LEVEL_UP, {*oldLevel_, level});
  } else {
    // The first, an equal or a lower level is taken over silently, which leaves no rise to show.
    oldLevel_ = level;
    newLevel_ = level;
  }
}

void UserProfile::setMaxGold(double gold) {
  if (userData_) userData_->maxGold = gold;
}

std::optional<int64_t> UserProfile::getLastLogoutTime() const {
  if (!userData_) return std::nullopt;
  return userData_->logout_time;
}

void UserProfile::setGold(double gold) {
  // Compared before gold_ is overwritten. The event goes out only on a real change, and after the
  // record has the new amount too.
  const bool changed = gold != gold_;
  gold_ = gold;
  if (userData_) {
    userData_->gold = gold;
    if (gold > userData_->maxGold) setMaxGold(gold);
  }
  if (changed) sendMsg(EVENT_USER_GOLD_CHANGE);
}

void UserProfile::setDiamond(std::optional<int64_t> diamond) {
  if (diamond) diamond_ = diamond;
}

void UserProfile::setRegisterVersion(const std::optional<std::string>& text) {
  if (!text) {
    registerVersion_.reset();
    return;
  }
  static const std::regex kVersion(R"(\d+.\d+.\d+)");
  std::smatch found;
  // The first match anywhere in the text counts, so "v1.2.3-beta" gives "1.2.3". A text without a
  // match, such as "1.2", leaves the earlier version in place.
  if (std::regex_search(*text, found, kVersion)) registerVersion_ = found.str();
}

std::optional<std::string> UserProfile::getPhoneNumberMask() const {
  // The check also guards the cut below, as substr throws when the text is shorter than the
  // position 8 where the tail starts.
  if (!bindingPhoneNumber_ || !CheckIsMobile(*bindingPhoneNumber_)) return std::nullopt;
  const std::string& phone = *bindingPhoneNumber_;
  // Shows positions 0 to 2 and 8 to 10; the five stars stand for the five digits between them.
  return phone.substr(0, 3) + std::string(kMaskStars) + phone.substr(8, 3);
}

void UserProfile::onPublishUserSystemInfo(const Json& push) {
  takeOver(accountValues_.userGroupId, push["groupId"]);
  // A push that does not name the marquee leaves it as it is, while one that names it with an
  // empty list hands on an empty list.
  if (push.contains("contentsMarquee")) {
    std::vector<std::string> entries;
    readJson(push["contentsMarquee"], entries);
    gMgr->getMarqueeManager().updateMarqueeInfo(entries);
  }
  AdManager& ads = gMgr->getAdManager();
  ads.group().requestAdvertisementGetInfo(ads.isAdOpen());
  sendMsg(EVENT_ON_USER_SYSTEM_INFO, {push});
}

void UserProfile::onPublishUserIconChange(const Json& push) {
  // Without a record the pushed icon is neither stored nor shown, though the event still goes out.
  if (userData_ && push["icon"].isString()) {
    const std::string icon = *push["icon"].string();
    setValue(kIcon, icon);
    gUserDefaultMgr->delaySave();
    userData_->setIcon(icon);
  }
  if (const auto review = push["reviewIcon"].string(); review && !review->empty()) {
    reviewIconUrl_ = NetHeadImageUrl(*review);
  } else {
    // A push without a review picture means that none is pending any more, so even one that only
    // changes the icon clears it.
    reviewIconUrl_.reset();
  }
  sendMsg(EVENT_ON_USER_ICON_CHANGE, {push});
}

void UserProfile::onPublishUserInfo(const Json& push) {
  takeOver(accountValues_.userGroupId, push["groupId"]);
  takeOver(accountValues_.playerValue, push["playerValue"]);
  takeOver(accountValues_.gameValue, push["gameValue"]);
  takeOver(accountValues_.activeDays, push["activeDays"]);
  takeOver(accountValues_.rfmValue, push["rfmValue"]);
  // Written from all kept values, not just from those in this push: one that carries playerValue
  // alone still leaves the earlier group in the text.
  setValue(kUserProperty, propertyText(accountValues_));
  gUserDefaultMgr->delaySave();
  sendMsg(EVENT_ON_USER_INFO, {push});
}

}  // namespace lumora
