// Where red diamonds come from and what they are cashed out for.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/configs/Table.h"

namespace lumora {

struct PetRedDiamondRow {
  int level = 0;
  int64_t mergeRw = 0;                         ///< A merge into this level pays only when this is above 0.
  int64_t limit = 0;                           ///< The most merge rewards that the level pays.
  std::array<int, 3> weights{};                ///< Of the three ranges.
  std::array<std::array<int, 2>, 3> values{};  ///< Both ends included. A falling range gives its first bound.
  int64_t newPetRw = 0;                        ///< Offered for the first pet of this level; 0 for no offer.
  int adtimes = 0;                             ///< Multiplies that offer for a video; 0 for no video.
  int percent = 0;

  auto key() const { return level; }
  static void fields(auto& self, auto&& field) {
    field("level", self.level);
    field("mergeRw", self.mergeRw);
    field("limit", self.limit);
    field("weights", self.weights);
    field("values", self.values);
    field("newPetRw", self.newPetRw);
    field("adtimes", self.adtimes);
    field("percent", self.percent);
  }
};

/// The tier that stands in the place of tier 1 until it has been used.
inline constexpr int kOneTimeCashoutId = 99;

struct CashoutRow {
  int id = 0;
  int64_t rd = 0;  ///< Red diamonds.
  double rmb = 0;  ///< Yuan.

  /// Otherwise the amount follows the player's balance.
  bool isFixed() const { return rd > 0; }

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("rd", self.rd);
    field("rmb", self.rmb);
  }
};

/// A quality of the box that two pets of the top level merge into.
struct RefineBoxRow {
  int id = 0;
  std::string boxName;
  std::string luckWord;  ///< Phrases separated by ",".
  int weight = 0;

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("boxName", self.boxName);
    field("luckWord", self.luckWord);
    field("weight", self.weight);
  }
};

struct DropRateRow {
  int count = 0;  ///< Unopened sky-drop boxes on the farm.
  int rate = 0;   ///< A box drops when a draw from 1 to 100 is below this.

  auto key() const { return count; }
  static void fields(auto& self, auto&& field) {
    field("count", self.count);
    field("rate", self.rate);
  }
};

struct DropBoxRow {
  int rgLv = 0;   ///< The top pet level from which the row holds.
  int limit = 0;  ///< Sky-drop boxes over the whole game.

  auto key() const { return rgLv; }
  static void fields(auto& self, auto&& field) {
    field("rgLv", self.rgLv);
    field("limit", self.limit);
  }
};

struct FundRow {
  int id = 0;  ///< The day.
  int64_t reward = 0;
  bool ad = false;  ///< The claim needs a video.

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("reward", self.reward);
    field("ad", self.ad);
  }
};

/// What a ladder of the withdrawal activity counts.
enum class LadderGroup { kSignIns = 1, kPetLevel = 2, kVideos = 3, kFriends = 4 };

/// The ladders of cohorts that have none of their own.
inline constexpr std::string_view kDefaultLadderTag = "a";

struct WithdrawTaskRow {
  int id = 0;
  LadderGroup group{};
  std::string group_tag;  ///< The cohort.
  int lv = 0;             ///< The place in its ladder, from 1.
  int64_t condition = 0;
  std::string desc;  ///< "X" stands for the condition.

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("group", self.group);
    field("group_tag", self.group_tag);
    field("lv", self.lv);
    field("condition", self.condition);
    field("desc", self.desc);
  }
};

/// What a task of the earlier, day by day withdrawal activity asks for: `total` of groups 1 to 3, or `child_total`
/// invited friends who have reached `lv_total`.
struct DayTaskCondition {
  std::optional<int64_t> total;
  std::optional<int64_t> child_total;
  std::optional<int> lv_total;

  int64_t needed() const { return total ? *total : child_total.value_or(0); }

  static void fields(auto& self, auto&& field) {
    field("total", self.total);
    field("child_total", self.child_total);
    field("lv_total", self.lv_total);
  }
};

/// A task of the earlier withdrawal activity, which opens on its day of the player's registration.
struct WithdrawDayTaskRow {
  int id = 0;
  LadderGroup group{};
  std::string group_tag;
  int day = 0;  ///< From 1.
  std::string desc;
  int64_t wd_act_amount = 0;  ///< The task's share of the packet, in hundredths of a yuan.
  DayTaskCondition condition;

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("group", self.group);
    field("group_tag", self.group_tag);
    field("day", self.day);
    field("desc", self.desc);
    field("wd_act_amount", self.wd_act_amount);
    field("condition", self.condition);
  }
};

/// The names of a cohort's tables.
struct CohortRow {
  std::string tag;
  std::string petRewards;
  std::string cashout;
  std::string signDraw;

  auto key() const { return std::string_view(tag); }
  static void fields(auto& self, auto&& field) {
    field("tag", self.tag);
    field("petRewards", self.petRewards);
    field("cashout", self.cashout);
    field("signDraw", self.signDraw);
  }
};

}  // namespace lumora
