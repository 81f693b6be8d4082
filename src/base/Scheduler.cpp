/*
 * Holds timers in shared entries, which handles reference only weakly, and fires the due ones on
 * each update. Cancelling only marks an entry finished; update() skips such entries and erases
 * them at its end, so callbacks may add and cancel timers while it runs.
 */
#include "base/Scheduler.h"

#include <algorithm>
#include <tuple>

namespace lumora {
namespace {

// Three frames of 1/30 s must reach a deadline of 0.1 s, however the sum is rounded.
constexpr double kSlack = 1e-6;

}  // namespace

struct Timer::Entry {
  const Owner* owner;
  Lifetime lifetime;
  std::function<void()> callback;
  double deadline;
  double interval;
  uint64_t order;
  bool repeats;
  bool finished = false;

  bool live() const { return !finished && lifetime.active(); }
};

bool Timer::pending() const {
  const auto entry = entry_.lock();
  return entry && entry->live();
}

void Timer::cancel() {
  if (const auto entry = entry_.lock()) entry->finished = true;
}

Timer Scheduler::after(const Owner& owner, double delay, std::function<void()> callback) {
  return add(owner, delay, false, std::move(callback));
}

Timer Scheduler::every(const Owner& owner, double interval, std::function<void()> callback) {
  return add(owner, interval, true, std::move(callback));
}

Timer Scheduler::everyFrame(const Owner& owner, std::function<void(double)> callback) {
  // An interval of 0 is due at each update, and dt_ is set before any callback reads it.
  return every(owner, 0, [this, callback = std::move(callback)] { callback(dt_); });
}

Timer Scheduler::add(const Owner& owner, double delay, bool repeats, std::function<void()> callback) {
  // NaN becomes 0 here too; a NaN deadline would never be due.
  delay = delay > 0 ? delay : 0;
  Timer timer;
  timer.entry_ = entries_.emplace_back(std::make_shared<Timer::Entry>(
      Timer::Entry{&owner, owner.lifetime(), std::move(callback), now_ + delay, delay, nextOrder_++, repeats}));
  return timer;
}

void Scheduler::cancelAll(const Owner& owner) {
  for (const auto& entry : entries_) {
    if (entry->owner == &owner) entry->finished = true;
  }
}

void Scheduler::update(double dt) {
  dt_ = dt;
  now_ += dt;

  due_.clear();
  // Gathered before any callback runs: a callback may grow entries_, which moves the shared
  // pointers but not the entries themselves.
  for (const auto& entry : entries_) {
    if (entry->deadline <= now_ + kSlack) due_.push_back(entry.get());
  }
  std::ranges::sort(due_, {}, [](const Timer::Entry* entry) { return std::tie(entry->deadline, entry->order); });

  for (Timer::Entry* entry : due_) {
    if (!entry->live()) continue;
    // Settled before the callback, so that a cancel() inside it is not overwritten.
    entry->finished = !entry->repeats;
    entry->deadline += entry->interval;
    // Missed beats are dropped: interval 1 and deadline 1, updated to 3.5, fires once and moves to
    // 4.5.
    if (entry->deadline < now_) entry->deadline = now_ + entry->interval;
    errors_.guard(entry->callback);
  }
  std::erase_if(entries_, [](const auto& entry) { return !entry->live(); });
}

}  // namespace lumora
