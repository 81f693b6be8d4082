/*
 * Steps one 64-bit state and shapes each output into fractions, whole numbers and weighted draws,
 * so results depend on the seed and the order of calls.
 */
#include "base/Random.h"

#include <algorithm>
#include <random>

namespace lumora {

uint64_t Random::freshSeed() {
  std::random_device device;
  return uint64_t{device()} << 32 | device();
}

// SplitMix64.
uint64_t Random::next() {
  uint64_t z = state_ += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

double Random::unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }

int64_t Random::between(int64_t low, int64_t high) {
  if (high <= low) return low;
  // Unsigned, so that no range overflows; the full range has 2^64 values, which wraps count to 0.
  const uint64_t count = static_cast<uint64_t>(high) - static_cast<uint64_t>(low) + 1;
  return static_cast<int64_t>(static_cast<uint64_t>(low) + (count == 0 ? next() : next() % count));
}

std::optional<size_t> Random::weightedIndex(std::span<const double> weights) {
  double total = 0;
  for (const double weight : weights) total += std::max(weight, 0.0);

  double remaining = unit() * total;
  std::optional<size_t> drawn;
  // Weights 1, 0, 3 with unit() at 0.5 leave 2, then 1, then -2, so index 2 is drawn.
  for (size_t i = 0; i < weights.size() && remaining >= 0; ++i) {
    if (weights[i] <= 0) continue;
    drawn = i;
    remaining -= weights[i];
  }
  return drawn;
}

}  // namespace lumora
