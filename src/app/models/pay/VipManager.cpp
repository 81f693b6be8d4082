/*
 * Answers questions about VIP levels from a table of levels 0 to 10 that init() fills, so a lookup
 * made before it finds nothing. Rows are handed out as copies.
 */
#include "app/models/pay/VipManager.h"

#include <algorithm>

#include "app/models/Managers.h"

namespace lumora {

VipManager& Managers::getVipManager() { return getManager<VipManager>(); }

void VipManager::init() {
  ManagerBase::init();
  constexpr int kLevels = 10;
  // Level 3, for example, adds 15 per cent and needs 100 * 4 * 4 = 1600 points.
  for (int level = 0; level <= kLevels; ++level) {
    levels_.push_back(VipData{.level = level,
                              .icon = "public_vip_" + std::to_string(level) + ".png",
                              .shopGoldAddPer = level < 2 ? 0 : level * 5,
                              .needExp = 100LL * (level + 1) * (level + 1)});
  }
}

std::optional<VipData> VipManager::getCurrentVipData() const {
  if (!level_) return std::nullopt;
  return getVipDataWithLevel(*level_);
}

std::optional<VipData> VipManager::getVipDataWithLevel(int level) const {
  const auto found = std::ranges::find(levels_, level, &VipData::level);
  if (found == levels_.end()) return std::nullopt;
  return *found;
}

// Takes the first match, so the rows must stay in rising order: from 0 it passes over level 1,
// which adds nothing, and gives level 2; from 10 it gives none.
std::optional<VipData> VipManager::getAddGoldBeginLevelVipData(int from) const {
  const auto found =
      std::ranges::find_if(levels_, [from](const VipData& vip) { return vip.level > from && vip.shopGoldAddPer > 0; });
  if (found == levels_.end()) return std::nullopt;
  return *found;
}

}  // namespace lumora
