// The pets: one row a level, the six beasts of the top level, and the encyclopaedia.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/configs/BattleStats.h"
#include "app/configs/Table.h"

namespace lumora {

inline constexpr int kTopPetLevel = 100;
/// The levels above this one show the pictures of levels 2 to 50 again.
inline constexpr int kLastPicturedLevel = 50;
inline constexpr int kFirstBeastPicId = 901;
inline constexpr int kLastBeastPicId = 906;

/// Nothing for the top level, where each pet is one of the six beasts.
constexpr std::optional<int> picIdOfLevel(int level) {
  if (level >= kTopPetLevel) return std::nullopt;
  return level <= kLastPicturedLevel ? level : level - kLastPicturedLevel + 1;
}

/// Whether a picture, an icon and a rig are drawn for this picture id: one of the levels' own, or a beast's.
constexpr bool hasPetPicture(int picId) {
  return (picId >= 1 && picId <= kLastPicturedLevel) || (picId >= kFirstBeastPicId && picId <= kLastBeastPicId);
}

/// What the ordinary pets and the six beasts have in common.
struct PetSpecies : BattleStats {
  int level = 0;
  std::string name;
  std::string read;  ///< Pinyin in square brackets.
  std::string profile;
  int type = 0;      ///< Part of the names of the picture, the icon and the skeleton.
  Trait property{};  ///< The trait that a hatched pet most likely has.
  int action = 1;    ///< How many attack clips the skeleton has.

  static constexpr std::string_view kMayBeAbsent[] = {"action"};
  static void fields(auto& self, auto&& field) {
    BattleStats::fields(self, field);
    field("level", self.level);
    field("name", self.name);
    field("read", self.read);
    field("profile", self.profile);
    field("type", self.type);
    field("property", self.property);
    field("action", self.action);
  }
};

struct PetRow : PetSpecies {
  double food = 0;      ///< Eaten at one feeding.
  double wspeed = 200;  ///< Walking speed, in points a second.
  double cbspeed = 0;   ///< Play speed of the walking clip.
  double dTime = 0;     ///< Digging, in milliseconds.
  double uTime = 0;     ///< Storing, in milliseconds.
  double bring = 0;     ///< Gold a trip.

  auto key() const { return level; }
  static constexpr std::string_view kMayBeAbsent[] = {"action", "wspeed"};
  static void fields(auto& self, auto&& field) {
    PetSpecies::fields(self, field);
    field("food", self.food);
    field("wspeed", self.wspeed);
    field("cbspeed", self.cbspeed);
    field("dTime", self.dTime);
    field("uTime", self.uTime);
    field("bring", self.bring);
  }
};

/// The first three are the rival's team of the tutorial fight, the others the player's.
struct GuidePetRow : PetSpecies {
  int index = 0;
  int level2 = 0;  ///< Shown in place of the level in that fight.
  int picId = 0;

  auto key() const { return picId; }
  static void fields(auto& self, auto&& field) {
    PetSpecies::fields(self, field);
    field("index", self.index);
    field("level2", self.level2);
    field("picId", self.picId);
  }
};

struct IntroductionRow {
  int level = 0;  ///< For the six beasts, the picture id.
  int type = 0;
  std::string description;

  auto key() const { return level; }
  static void fields(auto& self, auto&& field) {
    field("level", self.level);
    field("type", self.type);
    field("description", self.description);
  }
};

}  // namespace lumora
