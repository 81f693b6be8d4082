// Chance by whole-number weights, drawn from the run's one generator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace lumora {

template <class T>
struct WeightedDraw {
  /// Nothing when there was nothing to choose from.
  std::optional<T> choice;
  int64_t total = 0;
};

/// Draws from 1 to `total` (0: the sum of the weights) and gives the first index whose running sum reaches the draw,
/// or index 0 when none does.
WeightedDraw<size_t> RandomWithWeight(std::span<const int64_t> weights, int64_t total = 0);

/// For a map, or a list of pairs, from key to weight.
template <class Weights, class Choice = std::remove_const_t<typename Weights::value_type::first_type>>
WeightedDraw<Choice> RandomWithWeightMap(const Weights& map) {
  std::vector<int64_t> weights;
  weights.reserve(std::size(map));
  for (const auto& [key, weight] : map) weights.push_back(static_cast<int64_t>(weight));
  const auto [index, total] = RandomWithWeight(weights);
  if (total <= 0) return {};
  return {std::next(map.begin(), *index)->first, total};
}

/// Nothing when the weights do not add up to more than 0.
auto getRandomWithWeightMap(const auto& map) { return RandomWithWeightMap(map).choice; }

/// True in so many cases of a hundred.
bool RandomWithPro(double percentage);

}  // namespace lumora
