// The item catalogue that the shop's goods, the bag's coupons and the purchase dialogs name items from. It lives in
// memory: a store with a catalogue of its own puts its records in with setItemConfig().
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "app/models/ManagerBase.h"
#include "app/models/item/ItemData.h"
#include "base/Color.h"

namespace lumora {

/// The item kinds that the shop's dialogs tell apart.
inline constexpr ItemKind kItemKindPackage{5};

struct ItemQualityData {
  int quality = 0;
  Color fontColor = kWhite;
  Color getFontColorData() const { return fontColor; }
};

class ItemManager : public ManagerBase {
 public:
  static constexpr int64_t kGoldItemId = 101;
  static constexpr int64_t kDiamondItemId = 201;

  void init() override;

  std::optional<ItemData> getItemConfigDataWithId(int64_t id) const;
  const std::map<int64_t, ItemData>& getItemConfigDict() const { return items_; }
  void setItemConfig(ItemData item);
  /// None for a quality without a colour of its own.
  std::optional<ItemQualityData> getItemQualityDataWithId(int quality) const;

 private:
  std::map<int64_t, ItemData> items_;
};

}  // namespace lumora
