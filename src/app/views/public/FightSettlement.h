// What a finished fight pays and costs.
#pragma once

#include "app/views/public/FightParams.h"

namespace lumora {

struct FightRewards {
  /// May have a fraction.
  double rwGold = 0;
  /// In the tower only.
  std::optional<double> rwTrial;
};

/// Pays the reward; a raid also uses up its chance and is reported, and a won floor is recorded. `myTopLevel` is the
/// player's as the fight began.
FightRewards settleFight(const FightParams& fight, int myTopLevel, bool won);

}  // namespace lumora
