// The goods of the diamond store, of which the free ones are earned with a video.
#pragma once

#include <cstdint>
#include <vector>

#include "app/configs/rows/AdRows.h"
#include "common/Key.h"

namespace lumora {

class AdPositions;

/// Per day: how many free goods have been claimed.
inline constexpr Key<int> kDiamondShopCount{"kDiamondShopCount"};

struct StoreGood : GoodsRow {
  int64_t coolEndTime = 0;
  /// Diamonds on top of the row's today, for having claimed another free good first.
  int64_t bonus = 0;

  bool isFree() const { return rmb == 0; }
};

class DiamondStoreGoods {
 public:
  explicit DiamondStoreGoods(AdPositions& positions) : positions_(positions) {}

  /// In table order, as they stand now.
  std::vector<StoreGood> getGoodsConfigs() const;
  /// Claims left today.
  int getDiamondRemainCount(int gid) const;
  /// Whether a free good can be claimed now.
  bool getDiamondRedPointFlag() const;
  /// Counts the claim, raises the bonus of the goods passed over, and rests them all. A claim of an earlier day,
  /// answered after midnight, rests the goods but counts in none of today's claims or bonuses.
  void didGotDiamondFromStore(int gid, bool claimedToday = true);

 private:
  bool canClaim(const StoreGood& good) const;

  AdPositions& positions_;
};

}  // namespace lumora
