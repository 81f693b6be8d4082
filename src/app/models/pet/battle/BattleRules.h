// Three against three: combat power, the choice of fighters, and the damage of one hit.
#pragma once

#include <string>
#include <vector>

#include "app/models/pet/PetData.h"
#include "app/models/pet/PetPart.h"
#include "app/models/pet/battle/FightMode.h"

namespace lumora {

inline constexpr int kTeamSize = 3;

enum class FightSide { kPlayer = 1, kRival = 2 };

struct Hurt {
  double value = 0;
  /// The element factor in it: 2, 1 or 0.5.
  double multiple = 1;
};

struct AttackResult : Hurt {
  bool dodge = false;
  bool crit = false;
};

struct GuideTeams {
  PetList himWarDatas;
  PetList meWarDatas;
};

class BattleRules : public PetPart {
 public:
  using PetPart::PetPart;

  static double getPetSword(const BattleStats& stats) { return stats.sword(); }
  static double getPetsSword(const PetList& pets);
  /// The last level before the first that is stronger than this, and at least 1.
  static int getPetLevelBySword(double sword);

  /// Marks the first three as the line-up, and the others as not in it.
  static void markSoldiers(const PetList& pets);
  /// The pets that can fight, best first, with the first three marked and, in the tower, the stat buffs applied.
  PetList getCanWarPetDatas(FightMode mode);
  /// Those that are marked, in their order.
  PetList getWarPetDatas() const;
  /// New records for the tutorial fight.
  static GuideTeams getGuidePetDatas();
  /// Adds a held stat buff to each pet's `config`, as a share of its level's row.
  void addPetFightConfig(const PetList& pets, int buffId) const;

  /// Trial elements count in the tower only.
  static PetElement fightingElement(FightMode mode, const PetData& pet);
  /// The damage before chance has its say.
  static Hurt getHurtValue(FightMode mode, const PetData& attacker, const PetData& defender);
  /// Rolls one hit and logs it. The caller takes it off the defender's blood.
  AttackResult getAttackResult(FightMode mode, const PetData& attacker, const PetData& defender,
                               FightSide defenderSide);

  const std::vector<std::string>& getFightLogs() const { return logs_; }
  void setFightLogs(std::vector<std::string> logs = {}) { logs_ = std::move(logs); }
  void addFightLogs(std::string line) { logs_.push_back(std::move(line)); }

 private:
  std::vector<std::string> logs_;
};

}  // namespace lumora
