// What a fight is for.
#pragma once

namespace lumora {

/// The tutorial fight has none, and plays as a fight outside the tower.
enum class FightMode { kNone = 0, kTower = 1, kPlunder = 2, kRevenge = 3 };

}  // namespace lumora
