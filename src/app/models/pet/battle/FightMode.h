// What a fight is for.
#pragma once

namespace lumora {

enum class FightMode { kTower = 1, kPlunder = 2, kRevenge = 3 };

}  // namespace lumora
