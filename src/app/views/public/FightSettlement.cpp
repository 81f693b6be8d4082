/*
 * Works out what a finished fight pays and books it with the pet manager's wallet, tower and
 * plunder records. settleFight() picks the tower or the raid path by the fight's mode, and both
 * return the amounts for display. It changes the player's records, so it must run once per fight.
 */
#include "app/views/public/FightSettlement.h"

#include <algorithm>

#include "app/configs/rows/BattleRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/wallet/Wallet.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

constexpr int kDoubleRewardBuff = 20;
/// A raid pays this much more for each level that the rival's best pet is ahead, within limits.
constexpr double kFactorPerLevel = 0.2;
constexpr double kLowestFactor = 0.6;
constexpr double kHighestFactor = 1.4;

FightRewards settleFloor(const TowerFloorData& floor, int gkNo, bool won) {
  // A lost floor still returns a trial reward of 0, not an empty one, and records nothing.
  if (!won) return {0, 0};
  PetManager& pets = gMgr->getPetManager();
  const int times = pets.tower().getTrialBoughtCount(kDoubleRewardBuff) > 0 ? 2 : 1;
  const FightRewards rewards{floor.gReward * times, floor.tReward * times};
  if (rewards.rwGold > 0) pets.wallet().addGold(rewards.rwGold);
  pets.tower().saveTowerData(gkNo, *rewards.rwTrial);
  return rewards;
}

FightRewards settleRaid(const OfflineUserData& rival, std::optional<int64_t> mailId, int myTopLevel, bool won) {
  PetManager& pets = gMgr->getPetManager();
  int himLevel = 0;
  for (const PetPtr& pet : rival.warDatas) himLevel = std::max(himLevel, pet->level);
  // Two levels either way reach the limits: a rival at 31 against 30 gives 1.2, at 32 or above
  // 1.4. A rival without pets counts as level 0.
  const double factor = std::clamp(1 + (himLevel - myTopLevel) * kFactorPerLevel, kLowestFactor, kHighestFactor);
  const PlunderRewardRow& row = *pets.plunder().getPlunderRwCfg(myTopLevel);
  // A reward of 1000 with factor 1.2 and a roll of 90 pays 1080.
  const double gold = (won ? row.winReward : row.lostReward) * factor * runtime().random.between(85, 105) / 100;
  if (gold > 0) pets.wallet().addGold(gold);
  // Both calls are made after a defeat too, and when no gold was gained.
  pets.plunder().plunderOfflineUser(mailId);
  pets.plunder().requestFinishPlunder(rival.player.pid, gold);
  return {.rwGold = gold};
}

}  // namespace

// Every mode but the tower is settled as a raid. std::get throws if himData holds the other kind,
// so mode and rival must agree.
FightRewards settleFight(const FightParams& fight, int myTopLevel, bool won) {
  return fight.isTower() ? settleFloor(std::get<TowerFloorData>(fight.himData), fight.gkNo, won)
                         : settleRaid(std::get<OfflineUserData>(fight.himData), fight.mailId, myTopLevel, won);
}

}  // namespace lumora
