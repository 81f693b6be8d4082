// The advertising networks and the promoted apps that a channel's configuration document lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumora {

/// One of the game's own promotion videos. The picture and the video lie under LaunchResPath.
struct SelfAdConfig {
  std::string pic;
  std::string video;
  std::string url;
  /// Seconds of the countdown.
  double time = 5;

  static void fields(auto& self, auto&& field) {
    field("pic", self.pic);
    field("video", self.video);
    field("url", self.url);
    field("time", self.time);
  }
};

/// One way of delivering a rewarded video or the splash.
struct SdkConfig {
  int id = 0;
  int sdkId = 0;
  double priority = 0;
  /// The first and the last day of use; fewer than two mean always.
  std::vector<int64_t> day;
  /// Plays a day.
  std::optional<int64_t> limit;
  /// Seconds of rest after a play.
  std::optional<int64_t> coolTime;
  std::vector<std::string> adIds;
  std::vector<SelfAdConfig> appDatas;
  std::optional<std::string> splashAdId;
  std::optional<int64_t> splashLimit;

  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("sdkId", self.sdkId);
    field("priority", self.priority);
    field("day", self.day);
    field("limit", self.limit);
    field("coolTime", self.coolTime);
    field("adIds", self.adIds);
    field("appDatas", self.appDatas);
    field("splashAdId", self.splashAdId);
    field("splashLimit", self.splashLimit);
  }
};

/// Met by a player who has reached each figure that it names.
struct QrGameCondition {
  std::optional<int64_t> petLevel;
  std::optional<int64_t> regDay;

  static void fields(auto& self, auto&& field) {
    field("pet_level", self.petLevel);
    field("reg_day", self.regDay);
  }
};

struct QrGameConfig {
  int64_t id = 0;
  /// 1 when the app is offered.
  int active = 0;
  /// Under LaunchResPath.
  std::string icon;
  std::string bubble;
  std::string name;
  std::string url;
  std::string title;

  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("active", self.active);
    field("icon", self.icon);
    field("bubble", self.bubble);
    field("name", self.name);
    field("url", self.url);
    field("title", self.title);
  }
};

/// The promoted apps, offered once any one of the conditions is met.
struct QrGameConfigs {
  std::vector<QrGameCondition> conditions;
  std::vector<QrGameConfig> adappConfigs;

  static void fields(auto& self, auto&& field) {
    field("conditions", self.conditions);
    field("adapp_configs", self.adappConfigs);
  }
};

}  // namespace lumora
