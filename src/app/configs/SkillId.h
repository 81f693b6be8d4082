// The timed skills of the feeder and the stockman, rows of SkillConfig.
#pragma once

namespace lumora {

enum class SkillId {
  kWalk = 101,
  kDig = 102,
  kFeed = 103,
  kLoad = 104,
  kFeederCost = 105,
  kBonusDig = 112,
  kBonusFeed = 113,
  kBonusLoad = 114,
  kCollectTime = 201,
  kCollectAmount = 202,
  kStore = 203,
  kCollectGold = 204,
  kStockmanCost = 205,
  kBonusStore = 213,
  kActivateAll = 999,  ///< Never active itself: it starts the others.
};

/// The bonus skills are those that the groundhog hands out.
enum class SkillGroup { kNone, kFeeder, kStockman, kBonus };

constexpr SkillGroup groupOf(SkillId id) {
  const int number = static_cast<int>(id);
  if (number >= 100 && number <= 110) return SkillGroup::kFeeder;
  if (number >= 200 && number <= 210) return SkillGroup::kStockman;
  if ((number >= 111 && number <= 119) || (number >= 211 && number <= 219)) return SkillGroup::kBonus;
  return SkillGroup::kNone;
}

}  // namespace lumora
