// What a claim has brought, as the got-items dialog shows it.
#pragma once

#include <cstdint>
#include <vector>

#include "app/configs/Item.h"

namespace lumora {

using Items = std::vector<Item>;

struct Reward {
  Items items;
};

inline Item redDiamonds(int64_t count) { return {ItemId::kRedDiamond, static_cast<double>(count)}; }

}  // namespace lumora
