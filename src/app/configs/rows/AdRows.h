// The rewarded videos: their positions, the frog, the flying treasure, the daily tasks and the diamond store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/configs/AdPosition.h"
#include "app/configs/Table.h"
#include "app/configs/TaskId.h"

namespace lumora {

struct AdRow {
  AdPosition id{};
  std::string name;
  std::string items;
  int level = 0;                    ///< The top pet level from which it is offered.
  std::optional<int> limit;         ///< Rewards a day.
  std::optional<int64_t> coolTime;  ///< Minutes.
  bool vedio = false;               ///< The reward can be had for a video.
  std::optional<int> vRate;         ///< Multiplies the reward then.
  bool diamond = false;             ///< The reward can be multiplied for diamonds.
  std::optional<int> dRate;
  std::optional<int64_t> dValue;  ///< The price of that.

  auto key() const { return id; }
  static constexpr std::string_view kMayBeAbsent[] = {"diamond"};
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("name", self.name);
    field("items", self.items);
    field("level", self.level);
    field("limit", self.limit);
    field("coolTime", self.coolTime);
    field("vedio", self.vedio);
    field("vRate", self.vRate);
    field("diamond", self.diamond);
    field("dRate", self.dRate);
    field("dValue", self.dValue);
  }
};

struct FrogTaskRow {
  int id = 0;
  std::string title;
  int64_t diamond = 0;
  int64_t coolTime = 0;  ///< Minutes until the next request.

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("title", self.title);
    field("diamond", self.diamond);
    field("coolTime", self.coolTime);
  }
};

struct OnlineRewardRow {
  int id = 0;
  int64_t time = 0;  ///< Seconds of play before the flying treasure comes.
  Weights rwWeight;  ///< By number of diamonds.

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("time", self.time);
    field("rwWeight", self.rwWeight);
  }
};

enum class TaskType { kDaily = 1, kOnce = 2 };

struct TaskRow {
  TaskId id{};
  TaskType type{};
  std::string desc;  ///< Rich text.
  int maxProgress = 0;
  int64_t rdReward = 0;

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("type", self.type);
    field("desc", self.desc);
    field("maxProgress", self.maxProgress);
    field("rdReward", self.rdReward);
  }
};

struct GoodsRow {
  int gid = 0;
  int rmb = 0;  ///< Yuan; 0 for goods that cost a video.
  int64_t diamond = 0;
  int limit = 0;         ///< Free claims a day.
  int64_t coolTime = 0;  ///< Minutes.
  int64_t nGive = 0;     ///< Extra diamonds of every purchase.
  int64_t fGive = 0;     ///< Extra diamonds of the first.
  std::optional<int> buyLimit;
  std::string icon;

  auto key() const { return gid; }
  static void fields(auto& self, auto&& field) {
    field("gid", self.gid);
    field("rmb", self.rmb);
    field("diamond", self.diamond);
    field("limit", self.limit);
    field("coolTime", self.coolTime);
    field("nGive", self.nGive);
    field("fGive", self.fGive);
    field("buyLimit", self.buyLimit);
    field("icon", self.icon);
  }
};

}  // namespace lumora
