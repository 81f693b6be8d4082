// What a reward consists of.
#pragma once

#include <optional>

#include "base/JsonFields.h"

namespace lumora {

/// The ids 1001 to 1999 are free eggs: see freeEggItem().
enum class ItemId {
  kGold = 101,
  kDiamond = 201,
  kRedDiamond = 202,
  kTrialCoin = 301,
  kPlunderChances = 501,
  kSuperEvolution = 4001,
};

inline constexpr int kFreeEggItemBase = 1000;
inline constexpr int kRedDiamondsPerYuan = 10000;

constexpr ItemId freeEggItem(int level) { return static_cast<ItemId>(kFreeEggItemBase + level); }

/// Nothing when the item is not a free egg.
constexpr std::optional<int> freeEggLevel(ItemId id) {
  const int number = static_cast<int>(id);
  if (number <= kFreeEggItemBase || number >= 2 * kFreeEggItemBase) return std::nullopt;
  return number - kFreeEggItemBase;
}

struct Item {
  ItemId id{};
  double count = 0;

  bool operator==(const Item&) const = default;

  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("count", asCount(self.count));
  }
};

}  // namespace lumora
