// The one source of chance. The same seed gives the same run on every platform.
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

namespace lumora {

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  /// A seed that differs from run to run.
  static uint64_t freshSeed();

  uint64_t next();
  /// From 0 up to, but not including, 1.
  double unit();
  double real(double low, double high) { return low + (high - low) * unit(); }
  /// From `low` to `high`, both included. A falling range gives `low`.
  int64_t between(int64_t low, int64_t high);
  int between(int low, int high) { return static_cast<int>(between(int64_t{low}, int64_t{high})); }
  /// An index below `size`, which must be above 0.
  size_t index(size_t size) { return next() % size; }
  /// An index drawn in proportion to its weight; nothing when no weight is above 0.
  std::optional<size_t> weightedIndex(std::span<const double> weights);

  /// An element of a list that is not empty.
  auto& pick(auto& list) { return list[index(std::size(list))]; }

  void shuffle(auto& list) {
    for (size_t count = std::size(list); count > 1; --count) std::swap(list[count - 1], list[index(count)]);
  }

 private:
  uint64_t state_;
};

}  // namespace lumora
