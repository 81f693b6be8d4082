// The profile of a player as the game server tells it: level, results, gold, VIP marks and the head picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/configs/AccountIds.h"
#include "base/Json.h"
#include "base/JsonFields.h"

namespace lumora {

/// Made only from the game server's answers, which never come in this game.
struct UserData {
  /// The id that stands for the player on this device when the server has given none.
  static constexpr int64_t kSelfRobotId = -1000;

  int64_t uid = 0;
  std::string icon;
  std::string nickname;
  Sex sex = Sex::kFemale;
  int64_t title = 0;
  int64_t lv = 1;
  int64_t exp = 0;
  int64_t maxExp = 0;
  int64_t win = 0;
  int64_t lose = 0;
  int64_t tie = 0;
  int64_t wins = 0;
  double gold = 0;
  std::string city;
  int64_t gameId = 0;
  int64_t roomId = 0;
  std::optional<int64_t> curWins;
  int64_t straight = 0;
  int64_t vipLevel = 0;
  int64_t vipPoint = 0;
  std::string vipIcon;
  std::string vipNicknameColor;
  int64_t newtitle = 0;
  Json hallGameInfo;
  Json equips;
  int64_t maxLv = 1;
  bool online = false;
  int64_t status = -1;
  int64_t intimacy = 0;
  int64_t logout_time = 0;
  double maxGold = 0;

  static void fields(auto& self, auto&& field) {
    field("uid", self.uid);
    field("icon", self.icon);
    field("nickname", self.nickname);
    field("sex", self.sex);
    field("title", self.title);
    field("lv", self.lv);
    field("exp", self.exp);
    field("maxExp", self.maxExp);
    field("win", self.win);
    field("lose", self.lose);
    field("tie", self.tie);
    field("wins", self.wins);
    field("gold", asCount(self.gold));
    field("city", self.city);
    field("gameId", self.gameId);
    field("roomId", self.roomId);
    field("curWins", self.curWins);
    field("straight", self.straight);
    field("vipLevel", self.vipLevel);
    field("vipPoint", self.vipPoint);
    field("vipIcon", self.vipIcon);
    field("vipNicknameColor", self.vipNicknameColor);
    field("newtitle", self.newtitle);
    field("hallGameInfo", self.hallGameInfo);
    field("equips", self.equips);
    field("maxLv", self.maxLv);
    field("online", self.online);
    field("status", self.status);
    field("intimacy", self.intimacy);
    field("logout_time", asWhole(self.logout_time));
    field("maxGold", self.maxGold);
  }

  /// From an answer's table: the streak falls back on `straight`, and an unknown next level's experience (-1) on
  /// the present experience.
  static UserData create(const Json& table);
  /// The fields that travel back to the server.
  Json toTable() const;

  /// The player on this device.
  bool isSelf() const;
  /// For the player on this device the channel account's nickname wins, when it has one.
  const std::string& getNickname() const;
  void setNickname(std::string name);
  const std::string& getIconUrl() const;
  const std::string& getSmallIconUrl() const { return getIconUrl(); }
  void setIcon(std::string name);
  /// "未知" for a player without an area, which is then kept.
  const std::string& getArea();
  int64_t getCurWins() const { return curWins.value_or(straight); }
  int64_t getLevel() const { return lv; }
  int64_t getMaxLevel() const { return maxLv; }
  int64_t getLastLogoutTime() const { return logout_time; }
  /// Nothing sets it.
  std::optional<int64_t> getDiamond() const { return std::nullopt; }
  void setTitleId(int64_t id);
  bool isFullLevel() const { return maxLv <= lv; }
  /// Whether the icon names a photograph rather than one of the packaged heads.
  bool iconIsImage() const;
  std::string getSexFlag() const;
  std::string getDefaultIconImage() const;
  /// The head for the profile screen: the player's own upload where it may be shown, else the default of the sex.
  std::string getProfileSceneDefaultIconImage() const;

  /// The head picture that this device uploaded last, while that file is still there.
  static std::optional<std::string> getLocalIconPath();
  static void setLocalIconPath(const std::string& path);

 private:
  mutable std::optional<std::string> shownNickname_;
  mutable std::optional<std::string> iconUrl_;
};

}  // namespace lumora
