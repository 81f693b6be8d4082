/*
 * Reads the system's time, or a virtual time held as atomic nanoseconds that set() replaces and
 * advance() adds to.
 */
#include "base/Clock.h"

#include <chrono>
#include <cmath>

namespace lumora {
namespace {

constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;

// Converts the fraction apart from the whole seconds to keep its precision. For -0.25 that is -1
// second plus 750,000,000, giving -250,000,000.
int64_t toNanoseconds(double seconds) {
  const double whole = std::floor(seconds);
  return static_cast<int64_t>(whole) * kNanosecondsPerSecond + std::llround((seconds - whole) * kNanosecondsPerSecond);
}

}  // namespace

double SystemClock::now() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double VirtualClock::now() const {
  const auto [whole, rest] = std::div(nanoseconds_.load(), kNanosecondsPerSecond);
  return static_cast<double>(whole) + static_cast<double>(rest) / kNanosecondsPerSecond;
}

void VirtualClock::set(double time) { nanoseconds_ = toNanoseconds(time); }

void VirtualClock::advance(double seconds) { nanoseconds_ += toNanoseconds(seconds); }

}  // namespace lumora
