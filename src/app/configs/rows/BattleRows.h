// The trial tower, its items, and what battles pay.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/configs/BattleStats.h"
#include "app/configs/Table.h"

namespace lumora {

enum class BuffType {
  kConvertGuardians = 1,  ///< Guardians of the trait `from` get the trait `to`.
  kForceTrait = 2,        ///< One of the player's pets gets the trait `to`.
  kRaiseStat = 3,         ///< The stat `key` of all the player's pets rises by `percent`, or else by `value`.
};

struct BuffEffect {
  Trait from{};
  Trait to{};
  Stat key{};
  std::optional<double> percent;
  std::optional<double> value;

  static constexpr std::string_view kMayBeAbsent[] = {"from", "to", "key"};
  static void fields(auto& self, auto&& field) {
    field("from", self.from);
    field("to", self.to);
    field("key", self.key);
    field("percent", self.percent);
    field("value", self.value);
  }
};

struct BuffRow {
  int id = 0;
  std::string name;
  std::string desc;
  std::string target;
  std::string eTime;
  BuffType type{};
  BuffEffect effect;
  int64_t dPrice = 0;  ///< In diamonds.
  int64_t tPrice = 0;  ///< In trial coins.
  int limit = 0;

  /// Buying it replaces the held item of its type. All other items stack without a cap.
  bool isExclusive() const { return limit == 1; }

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("name", self.name);
    field("desc", self.desc);
    field("target", self.target);
    field("eTime", self.eTime);
    field("type", self.type);
    field("effect", self.effect);
    field("dPrice", self.dPrice);
    field("tPrice", self.tPrice);
    field("limit", self.limit);
  }
};

/// A floor of the tower.
struct TrialRow {
  int id = 0;
  double dWeight = 0;            ///< Multiplies the stats of the player's top pet.
  std::array<double, 2> NPC1{};  ///< The range of a second multiplier, for each guardian.
  std::array<double, 2> NPC2{};
  std::array<double, 2> NPC3{};
  double bonusFactor = 0;  ///< Gold, in multiples of TrialRewardRow::bReward.
  int64_t tReward = 0;     ///< Trial coins.

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("dWeight", self.dWeight);
    field("NPC1", self.NPC1);
    field("NPC2", self.NPC2);
    field("NPC3", self.NPC3);
    field("bonusFactor", self.bonusFactor);
    field("tReward", self.tReward);
  }
};

struct TrialRewardRow {
  int level = 0;
  double bReward = 0;

  auto key() const { return level; }
  static void fields(auto& self, auto&& field) {
    field("level", self.level);
    field("bReward", self.bReward);
  }
};

struct PlunderRewardRow {
  int level = 0;
  double winReward = 0;
  double lostReward = 0;

  auto key() const { return level; }
  static void fields(auto& self, auto&& field) {
    field("level", self.level);
    field("winReward", self.winReward);
    field("lostReward", self.lostReward);
  }
};

}  // namespace lumora
