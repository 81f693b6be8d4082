// The player's VIP level and what each level brings in the shop, in memory: a store that keeps VIP points puts the
// level in with setCurrentVipLevel().
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/models/ManagerBase.h"

namespace lumora {

struct VipData {
  int level = 0;
  std::string icon;
  /// The shop's extra gold, in per cent.
  int shopGoldAddPer = 0;
  /// The points that lead from this level to the next.
  int64_t needExp = 0;

  int getLevel() const { return level; }
  const std::string& getIcon() const { return icon; }
  int getShopGoldAddPer() const { return shopGoldAddPer; }
};

class VipManager : public ManagerBase {
 public:
  void init() override;

  /// None before the player has VIP data, which is always so until a store sends some.
  std::optional<VipData> getCurrentVipData() const;
  int getCurrentVipLevel() const { return level_.value_or(0); }
  void setCurrentVipLevel(std::optional<int> level) { level_ = level; }
  int64_t getExp() const { return exp_; }
  void setExp(int64_t exp) { exp_ = exp; }
  std::optional<VipData> getVipDataWithLevel(int level) const;
  /// The first level above `from` whose shop gold is raised.
  std::optional<VipData> getAddGoldBeginLevelVipData(int from) const;

  /// The card game's player level that goods' item limits ask for; 0 without such a profile.
  int getUserLevel() const { return userLevel_; }
  void setUserLevel(int level) { userLevel_ = level; }

 private:
  std::vector<VipData> levels_;
  std::optional<int> level_;
  int64_t exp_ = 0;
  int userLevel_ = 0;
};

}  // namespace lumora
