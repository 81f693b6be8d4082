/*
 * Builds the store's goods from the table rows plus the stored rest times and today's bonuses, and
 * books a claim against them. Claim counts and rest times live in AdPositions and bonuses in the
 * per-day store, so a StoreGood is a snapshot that has to be fetched again after a change.
 */
#include "app/models/advertisement/DiamondStoreGoods.h"

#include <algorithm>

#include "app/configs/Tables.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/utils/TodayManager.h"
#include "app/utils/ZyTime.h"

namespace lumora {
namespace {

constexpr int64_t kBonusForWaiting = 5;

std::string bonusKey(int gid) { return "kAddDiamond_" + std::to_string(gid); }

}  // namespace

std::vector<StoreGood> DiamondStoreGoods::getGoodsConfigs() const {
  std::vector<StoreGood> goods;
  for (const GoodsRow& row : gTables->goods()) {
    goods.push_back(
        {row, positions_.getCoolEndTime(kAdPosDiamondStore, row.gid), getTodayValue(Key<int64_t>{bonusKey(row.gid)})});
  }
  return goods;
}

int DiamondStoreGoods::getDiamondRemainCount(int gid) const {
  const GoodsRow* row = gTables->goods().find(gid);
  // An unknown gid has no claims left, and a count above the limit gives 0 rather than a negative
  // number.
  return row ? std::max(row->limit - positions_.getAwardedCountById(kAdPosDiamondStore, gid), 0) : 0;
}

bool DiamondStoreGoods::canClaim(const StoreGood& good) const {
  // A good whose rest ends in this very second is not claimable yet.
  return good.isFree() && getDiamondRemainCount(good.gid) > 0 && good.coolEndTime < ZyTime::GetCurrentTime();
}

bool DiamondStoreGoods::getDiamondRedPointFlag() const {
  return std::ranges::any_of(getGoodsConfigs(), [&](const StoreGood& good) { return canClaim(good); });
}

void DiamondStoreGoods::didGotDiamondFromStore(int gid, bool claimedToday) {
  // The loop works on rest times read before it starts, so the rests saved below don't hide a good
  // that was passed over.
  for (const StoreGood& good : getGoodsConfigs()) {
    if (!good.isFree()) continue;
    if (claimedToday && good.gid == gid) {
      positions_.addAwardedCountById(kAdPosDiamondStore, gid);
    } else if (claimedToday && canClaim(good)) {
      // With goods 1 and 2 both claimable, claiming 1 lifts the bonus of 2 from 0 to 5; a good
      // already resting or used up gains nothing.
      setTodayValue(Key<int64_t>{bonusKey(good.gid)}, good.bonus + kBonusForWaiting);
    }
    const int64_t restEnd = ZyTime::GetCurrentTime() + good.coolTime * kSecondsPerMinute;
    positions_.saveCoolEndTime(kAdPosDiamondStore, restEnd, good.gid);
  }
  if (claimedToday) setTodayValue(kDiamondShopCount, getTodayValue(kDiamondShopCount) + 1);
}

}  // namespace lumora
