// Whom the player fights, and what for.
#pragma once

#include <optional>
#include <variant>

#include "app/models/pet/battle/FightMode.h"
#include "app/models/pet/battle/Plunder.h"
#include "app/models/pet/battle/Tower.h"
#include "app/uikit/Application.h"

namespace lumora {

/// The player's own team is not here: it is marked in the pets' records.
struct FightParams {
  static constexpr SceneId kScene = SceneId::kFightScene;

  FightMode fightMode = FightMode::kTower;
  /// A floor in the tower, else a farm.
  std::variant<TowerFloorData, OfflineUserData> himData;
  /// The floor's number.
  int gkNo = 0;
  /// The plunder report that a revenge answers.
  std::optional<int64_t> mailId;
  /// The tutorial fight: fixed beasts on both sides, its own dialogue, and no fight mode. Its openers set this alone.
  bool guide = false;

  /// What the battle plays as.
  FightMode battleMode() const { return guide ? FightMode::kNone : fightMode; }
  bool isTower() const { return battleMode() == FightMode::kTower; }
  /// A plunder raid or a revenge.
  bool isRaid() const { return battleMode() == FightMode::kPlunder || battleMode() == FightMode::kRevenge; }
  const PetList& himWarDatas() const {
    return std::visit([](const auto& rival) -> const PetList& { return rival.warDatas; }, himData);
  }
};

}  // namespace lumora
