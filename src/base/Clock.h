// The one source of wall-clock time.
#pragma once

#include <atomic>
#include <cstdint>

namespace lumora {

/// Seconds since 1970. May be read from any thread.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual double now() const = 0;
  int64_t seconds() const { return static_cast<int64_t>(now()); }
};

class SystemClock final : public Clock {
 public:
  double now() const override;
};

/// A clock that moves only when told to, for tests and the driver.
class VirtualClock final : public Clock {
 public:
  /// 2027-01-15T08:00:00Z.
  static constexpr double kDefaultStart = 1'800'000'000;

  explicit VirtualClock(double start = kDefaultStart) { set(start); }

  double now() const override;
  void set(double time);
  void advance(double seconds);

 private:
  // Whole nanoseconds: a double of this size would lose a little of every frame.
  std::atomic<int64_t> nanoseconds_;
};

}  // namespace lumora
