/*
 * Draws a number and walks the weights until they use it up.
 */
#include "app/utils/WeightedChoice.h"

#include <numeric>

#include "base/Runtime.h"

namespace lumora {

WeightedDraw<size_t> RandomWithWeight(std::span<const int64_t> weights, int64_t total) {
  if (weights.empty()) return {};
  if (total == 0) total = std::accumulate(weights.begin(), weights.end(), int64_t{0});
  if (total <= 0) return {0, total};

  int64_t left = runtime().random.between(int64_t{1}, total);
  for (size_t index = 0; index < weights.size(); ++index) {
    // Weights 2, 3, 5 and a draw of 4 leave 2, then -1: index 1.
    left -= weights[index];
    if (left <= 0) return {index, total};
  }
  return {0, total};
}

// Whole draws make 12.5 act like 12.
bool RandomWithPro(double percentage) { return runtime().random.between(1, 100) <= percentage; }

}  // namespace lumora
