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

  bool isTower() const { return fightMode == FightMode::kTower; }
  const PetList& himWarDatas() const {
    return std::visit([](const auto& rival) -> const PetList& { return rival.warDatas; }, himData);
  }
};

}  // namespace lumora
