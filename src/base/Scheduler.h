// Timers on game time, which advances frame by frame and stands still while the engine is paused.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Errors.h"
#include "base/Owner.h"

namespace lumora {

/// A handle on a timer. Dropping it leaves the timer running: that ends with its owner.
class Timer {
 public:
  bool pending() const;
  /// Safe at any time, also from inside the timer's own callback.
  void cancel();

 private:
  friend class Scheduler;
  struct Entry;

  std::weak_ptr<Entry> entry_;
};

/// Timers fire in the order of their deadlines, equal ones in the order in which they were set. A timer set during an
/// update never fires in that update, so a delay of 0 means "on the next frame".
class Scheduler {
 public:
  explicit Scheduler(ErrorLog& errors) : errors_(errors) {}

  Timer after(const Owner& owner, double delay, std::function<void()> callback);
  /// Keeps its beat over uneven frames, but fires at most once an update.
  Timer every(const Owner& owner, double interval, std::function<void()> callback);
  Timer everyFrame(const Owner& owner, std::function<void(double dt)> callback);
  void cancelAll(const Owner& owner);

  void update(double dt);
  /// Seconds of game time so far.
  double now() const { return now_; }

 private:
  Timer add(const Owner& owner, double delay, bool repeats, std::function<void()> callback);

  ErrorLog& errors_;
  std::vector<std::shared_ptr<Timer::Entry>> entries_;
  std::vector<Timer::Entry*> due_;
  double now_ = 0;
  double dt_ = 0;
  uint64_t nextOrder_ = 0;
};

}  // namespace lumora
