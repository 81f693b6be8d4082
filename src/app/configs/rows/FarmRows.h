// The hunters' path, the small parameters of the economy, and the places that made-up rivals live in.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/Table.h"

namespace lumora {

/// What a pet starts to do on reaching a point.
enum class PathAction { kWalk = 2, kEat = 4, kDig = 5, kEmerge = 6, kStore = 7 };

struct PointRow {
  int id = 0;
  float x = 0;
  float y = 0;
  float s = 0;  ///< Scale; a negative one mirrors the pet.
  float r = 0;  ///< Rotation in degrees.
  PathAction a = PathAction::kWalk;

  auto key() const { return id; }
  static constexpr std::string_view kMayBeAbsent[] = {"r", "a"};
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("x", self.x);
    field("y", self.y);
    field("s", self.s);
    field("r", self.r);
    field("a", self.a);
  }
};

/// From `count` on, `rate` holds.
struct RateStep {
  int64_t count = 0;
  double rate = 0;

  static void fields(auto& self, auto&& field) {
    field("count", self.count);
    field("rate", self.rate);
  }
};

struct LotusRange {
  std::array<int, 2> level{};  ///< Of the top pet, both ends included.
  Weights weights;             ///< By hours of income.

  static void fields(auto& self, auto&& field) {
    field("level", self.level);
    field("weights", self.weights);
  }
};

/// Steps stand in rising order.
struct EconomyParams {
  std::vector<RateStep> mergeRewardSteps;  ///< Scale a merge reward by the number already paid for that level.
  std::vector<RateStep> dropTimeSteps;     ///< Stretch the wait for a sky drop by the number landed today.
  std::vector<LotusRange> lotusHours;

  static void fields(auto& self, auto&& field) {
    field("mergeRewardSteps", self.mergeRewardSteps);
    field("dropTimeSteps", self.dropTimeSteps);
    field("lotusHours", self.lotusHours);
  }
};

/// The rate of the last step that `count` has reached, or 1 before the first.
inline double rateAt(const std::vector<RateStep>& steps, int64_t count) {
  double rate = 1;
  for (const RateStep& step : steps) {
    if (count >= step.count) rate = step.rate;
  }
  return rate;
}

/// The rows of a province stand together.
struct AreaRow {
  int id = 0;
  std::string province;
  std::optional<std::string> city;
  int weight = 0;  ///< Of the whole province.

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("province", self.province);
    field("city", self.city);
    field("weight", self.weight);
  }
};

}  // namespace lumora
