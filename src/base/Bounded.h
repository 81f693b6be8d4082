// Numbers that come from a server or a save file, kept where the sums made on them cannot overflow.
//
// A balance of 2^63 - 1 or a count of 1e30 is nonsense, but it must not wrap into a negative balance or sink a
// check. What is read from outside stays within `kWholeLimit`, far from the ends of its type, and a double becomes a
// whole number only through `wholeOf`.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace lumora {

/// Whole numbers from outside stay within plus or minus this: 2^53 (what a double holds exactly) for 64 bits, and a
/// quarter of the range for narrower types. Either leaves room for the sums that the game makes on them.
template <std::integral T>
inline constexpr T kWholeLimit = sizeof(T) >= sizeof(int64_t) ? static_cast<T>(int64_t{1} << 53)
                                                              : std::numeric_limits<T>::max() / 4;

/// Amounts in doubles (gold) stay within plus or minus this, far enough from the largest double that sums stay finite.
inline constexpr double kAmountLimit = 1e300;

/// How a number from outside is read. A count or an amount has no meaning below zero, and a negative reads as 0.
enum class Bound { kCount, kWhole };

template <class T>
constexpr T lowestOf(Bound bound) {
  if (bound == Bound::kCount) return T{0};
  if constexpr (std::floating_point<T>) {
    return static_cast<T>(-kAmountLimit);
  } else {
    return std::is_signed_v<T> ? static_cast<T>(-kWholeLimit<T>) : T{0};
  }
}

template <class T>
constexpr T highestOf() {
  if constexpr (std::floating_point<T>) {
    return static_cast<T>(kAmountLimit);
  } else {
    return kWholeLimit<T>;
  }
}

/// The value inside the bounds of its kind.
template <class T>
requires std::is_arithmetic_v<T>
constexpr T bounded(T value, Bound bound) {
  if constexpr (std::floating_point<T>) {
    if (std::isnan(value)) return T{0};
  }
  const T lowest = lowestOf<T>(bound);
  if (value < lowest) return lowest;
  return value > highestOf<T>() ? highestOf<T>() : value;
}

/// A double as a whole number, cut towards zero, within `kWholeLimit`; NaN is 0.
template <std::integral T>
constexpr T wholeOf(double value, Bound bound = Bound::kWhole) {
  if (std::isnan(value)) return T{0};
  const auto lowest = static_cast<double>(lowestOf<T>(bound));
  const auto highest = static_cast<double>(kWholeLimit<T>);
  return static_cast<T>(value < lowest ? lowest : value > highest ? highest : std::trunc(value));
}

/// A whole number in a narrower type, within that type's `kWholeLimit`.
template <std::integral T>
constexpr T narrowWhole(std::integral auto value, Bound bound = Bound::kWhole) {
  using Wide = decltype(value);
  if (std::cmp_less(value, lowestOf<T>(bound))) return lowestOf<T>(bound);
  if (std::cmp_greater(value, kWholeLimit<T>)) return kWholeLimit<T>;
  return static_cast<T>(static_cast<Wide>(value));
}

/// a + b, stopping at the ends of the type.
template <std::integral T>
constexpr T addSaturating(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b < T{0} ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
}

}  // namespace lumora
