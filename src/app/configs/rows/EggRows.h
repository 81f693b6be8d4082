// The eggs, and the income of a farm by the level of its top pet.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/configs/Table.h"

namespace lumora {

struct EggRow {
  int level = 0;
  double gprice = 0;       ///< Gold for the first egg.
  double gaddPercent = 0;  ///< Rise with each egg bought for gold.
  double gpriceLimit = 0;  ///< Ceiling of the gold price; 0 for none.
  int64_t dprice = 0;      ///< Diamonds for the first egg; 0 when it is not sold for diamonds.
  double daddPercent = 0;
  double cprice = 0;     ///< Gold paid back for a recycled pet.
  double hTime = 0;      ///< Hatching, in milliseconds, before the hatchery's reduction.
  double droptime = 0;   ///< Seconds between sky drops while the top pet has this level.
  Weights dropweights;   ///< The levels that drop then; empty for no drops.
  double rwPercent = 0;  ///< Share of production that is paid for time away.
  double rwMaxTime = 0;  ///< Minutes. Shown in the profile, but caps nothing.
  std::vector<int> weights;

  auto key() const { return level; }
  static constexpr std::string_view kMayBeAbsent[] = {"gaddPercent", "gpriceLimit", "daddPercent", "dropweights",
                                                      "weights"};
  static void fields(auto& self, auto&& field) {
    field("level", self.level);
    field("gprice", self.gprice);
    field("gaddPercent", self.gaddPercent);
    field("gpriceLimit", self.gpriceLimit);
    field("dprice", self.dprice);
    field("daddPercent", self.daddPercent);
    field("cprice", self.cprice);
    field("hTime", self.hTime);
    field("droptime", self.droptime);
    field("dropweights", self.dropweights);
    field("rwPercent", self.rwPercent);
    field("rwMaxTime", self.rwMaxTime);
    field("weights", self.weights);
  }
};

}  // namespace lumora
