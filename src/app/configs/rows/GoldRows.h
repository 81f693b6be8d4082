// Amounts of gold that grow with a level.
#pragma once

#include "app/configs/Table.h"

namespace lumora {

struct GoldRow {
  int level = 0;
  double coin = 0;

  auto key() const { return level; }
  static void fields(auto& self, auto&& field) {
    field("level", self.level);
    field("coin", self.coin);
  }
};

struct QuizRewardRow {
  int level = 0;
  double coin = 0;
  double coin1 = 0;  ///< For a news story that is offered without a video.

  auto key() const { return level; }
  static void fields(auto& self, auto&& field) {
    field("level", self.level);
    field("coin", self.coin);
    field("coin1", self.coin1);
  }
};

}  // namespace lumora
