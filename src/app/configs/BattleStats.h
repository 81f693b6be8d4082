// What a pet fights with: its trait and its six figures.
#pragma once

#include <array>
#include <cstddef>

namespace lumora {

enum class Trait { kNone = 0, kScissors = 1, kHammer = 2, kCloth = 3 };

/// The hammer beats the scissors, the cloth the hammer, and the scissors the cloth.
constexpr bool beats(Trait a, Trait b) {
  using enum Trait;
  return (a == kHammer && b == kScissors) || (a == kCloth && b == kHammer) || (a == kScissors && b == kCloth);
}

enum class Stat { kAttack, kDefense, kBlood, kDodge, kCrit, kSpeed };

inline constexpr std::array kStats{Stat::kAttack, Stat::kDefense, Stat::kBlood,
                                   Stat::kDodge,  Stat::kCrit,    Stat::kSpeed};

struct BattleStats {
  double attack = 0;
  double defense = 0;
  double blood = 0;
  double dodge = 0;  ///< In 1/10000.
  double crit = 0;   ///< In 1/10000.
  double speed = 0;

  /// The combat power.
  constexpr double sword() const { return 4 * attack + 2 * defense + blood + 3 * dodge + 4 * crit + speed; }

  constexpr double& operator[](Stat stat) { return this->*member(stat); }
  constexpr double operator[](Stat stat) const { return this->*member(stat); }
  bool operator==(const BattleStats&) const = default;

  static void fields(auto& self, auto&& field) {
    field("attack", self.attack);
    field("defense", self.defense);
    field("blood", self.blood);
    field("dodge", self.dodge);
    field("crit", self.crit);
    field("speed", self.speed);
  }

 private:
  static constexpr double BattleStats::*member(Stat stat) {
    constexpr std::array members{&BattleStats::attack, &BattleStats::defense, &BattleStats::blood,
                                 &BattleStats::dodge,  &BattleStats::crit,    &BattleStats::speed};
    return members[static_cast<size_t>(stat)];
  }
};

}  // namespace lumora
