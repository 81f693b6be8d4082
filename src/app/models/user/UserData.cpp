/*
 * Reads a player's profile from the server's table, writes part of it back, and decides which name
 * and head picture to show. For the player on this device the channel account's name and picture
 * come before the server's. Both choices are made on first use and cached until the matching
 * setter clears them. The uploaded picture's path is kept apart from the profile, in the device's
 * settings.
 */
#include "app/models/user/UserData.h"

#include <filesystem>

#include "app/configs/OnlineParams.h"
#include "app/models/Managers.h"
#include "app/models/authorize/AuthorizeManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/ResourceNames.h"
#include "app/utils/UserDefaultManager.h"
#include "base/JsonFields.h"
#include "base/Text.h"

namespace lumora {
namespace {

/// The server's mark for a next level that it does not know.
constexpr int64_t kUnknownMaxExp = -1;
constexpr std::string_view kUnknownArea = "未知";
constexpr std::string_view kLocalIconPrefix = "localHeadIcon_";

/// One a player, since players may share a device.
std::string localIconKey() { return std::string(kLocalIconPrefix) + std::to_string(getValue(kPid)); }

}  // namespace

// Mends two gaps after reading: without a "curWins" key the streak is `straight`, and with exp 120
// and maxExp -1 the latter becomes 120.
UserData UserData::create(const Json& table) {
  UserData data = fromJsonOr<UserData>(table);
  if (!table.contains("curWins")) data.curWins = data.straight;
  if (data.maxExp == kUnknownMaxExp) data.maxExp = data.exp;
  return data;
}

// Takes the raw `nickname` and `icon`, not the getters, so the channel account's name and picture
// do not go to the server.
Json UserData::toTable() const {
  return Json::Object{{"uid", uid},           {"icon", icon},
                      {"nickname", nickname}, {"sex", sex},
                      {"title", title},       {"lv", lv},
                      {"exp", exp},           {"win", win},
                      {"lose", lose},         {"tie", tie},
                      {"gold", gold},         {"city", city},
                      {"wins", wins},         {"curWins", getCurWins()},
                      {"vipLevel", vipLevel}, {"vipNicknameColor", vipNicknameColor},
                      {"vipPoint", vipPoint}, {"newtitle", newtitle}};
}

bool UserData::isSelf() const { return uid == kSelfRobotId || uid == getValue(kPid); }

// The cached name is kept even if the channel account's changes later.
const std::string& UserData::getNickname() const {
  if (!isSelf()) return nickname;
  if (!shownNickname_) {
    const std::string channel = gMgr->getAuthorizeManager().getNickname();
    shownNickname_ = channel.empty() ? nickname : channel;
  }
  return *shownNickname_;
}

// Assigning the field directly would leave the old name in the cache. For the player on this
// device the channel's name, if there is one, still wins afterwards.
void UserData::setNickname(std::string name) {
  nickname = std::move(name);
  shownNickname_.reset();
}

// Cached for every player, so whether this is the player on this device is settled by the first
// call.
const std::string& UserData::getIconUrl() const {
  if (!iconUrl_) {
    const std::string channel = isSelf() ? gMgr->getAuthorizeManager().getHeadUrl() : std::string();
    iconUrl_ = channel.empty() ? NetHeadImageUrl(icon) : channel;
  }
  return *iconUrl_;
}

void UserData::setIcon(std::string name) {
  icon = std::move(name);
  iconUrl_.reset();
}

// Fills in `city` itself, hence not const; a later toTable then carries the filled-in text.
const std::string& UserData::getArea() {
  if (city.empty()) city = kUnknownArea;
  return city;
}

void UserData::setTitleId(int64_t id) { title = id; }

// Only the part after the last dot counts, and only these two spellings: "a.b.jpg" passes, while
// "a.Jpg", "a.jpeg" and a name without a dot do not.
bool UserData::iconIsImage() const {
  const size_t dot = icon.rfind('.');
  const std::string_view extension =
      dot == std::string::npos ? std::string_view() : std::string_view(icon).substr(dot + 1);
  return extension == "jpg" || extension == "JPG";
}

std::string UserData::getSexFlag() const {
  return sex == Sex::kMale ? "public_icon_sex_1.png" : "public_icon_sex_0.png";
}

std::string UserData::getDefaultIconImage() const {
  return sex == Sex::kMale ? "image/icon_default/icon_default_head_1.jpg"
                           : "image/icon_default/icon_default_head_0.jpg";
}

std::string UserData::getProfileSceneDefaultIconImage() const {
  if (isSelf() && !getIconUrl().empty()) {
    // With the parameter off the account's picture is shown. With it on only the local upload is,
    // and without one the default head.
    if (!gParamsManager->getBoolValue(kConfigChangeHeadOpen)) return getIconUrl();
    if (const auto local = getLocalIconPath()) return *local;
  }
  return getDefaultIconImage();
}

std::optional<std::string> UserData::getLocalIconPath() {
  const std::string path = gUserDefaultMgr->read(localIconKey()).string().value_or("");
  // With an error code the check does not throw on a file system error; the picture then counts as
  // absent.
  std::error_code error;
  if (path.empty() || !std::filesystem::exists(path, error)) return std::nullopt;
  return path;
}

void UserData::setLocalIconPath(const std::string& path) { gUserDefaultMgr->write(localIconKey(), path); }

}  // namespace lumora
