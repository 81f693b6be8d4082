// The sign-in wheel and the rewards by day.
#pragma once

#include <cstdint>

#include "app/configs/Item.h"
#include "app/configs/Table.h"

namespace lumora {

/// A slot of the wheel.
struct SignDrawRow {
  int id = 0;
  Item item;
  int fWeight = 0;  ///< In the first three days after registering.
  int cWeight = 0;  ///< From the fourth day on.

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("item", self.item);
    field("fWeight", self.fWeight);
    field("cWeight", self.cWeight);
  }
};

struct SignRewardRow {
  int day = 0;
  int64_t reward = 0;

  auto key() const { return day; }
  static void fields(auto& self, auto&& field) {
    field("day", self.day);
    field("reward", self.reward);
  }
};

struct SignGoldRow {
  int day = 0;
  double coin = 0;

  auto key() const { return day; }
  static void fields(auto& self, auto&& field) {
    field("day", self.day);
    field("coin", self.coin);
  }
};

}  // namespace lumora
