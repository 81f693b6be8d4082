/*
 * Keeps the ordered mishaps per method and makes delayed calls wait. A call takes the oldest
 * queued fault first, then the kept one, then none. Waiting threads register their release times
 * under the same mutex that guards the faults, so that another thread can count, forget or stop
 * them.
 */
#include "devserver/Faults.h"

#include <chrono>
#include <utility>

#include "base/Text.h"

namespace lumora::devserver {
namespace {

/// A clock tells nobody when it moves.
constexpr std::chrono::milliseconds kClockPoll{5};

}  // namespace

// The fixed words and the delay are tried before a plain number: "delay=2" waits two seconds, "94"
// becomes code 94, and a negative delay gives nothing.
std::optional<Fault> Fault::parse(std::string_view how) {
  constexpr std::string_view kDelay = "delay=";
  if (how == "refuse") return Fault{Kind::kRefuse};
  if (how == "lose-reply") return Fault{Kind::kLoseReply};
  if (how == "garbage") return Fault{Kind::kGarbage};
  if (how.starts_with(kDelay)) {
    const auto seconds = parseNumber(how.substr(kDelay.size()));
    if (!seconds || *seconds < 0) return std::nullopt;
    return Fault{.kind = Kind::kDelay, .delay = *seconds};
  }
  const auto code = parseInteger(how);
  if (!code || !std::in_range<int>(*code)) return std::nullopt;
  return Fault{.kind = Kind::kCode, .code = static_cast<int>(*code)};
}

void Faults::add(std::string_view method, Fault fault) {
  const std::scoped_lock lock(mutex_);
  waiting_[std::string(method)].push_back(fault);
}

void Faults::keep(std::string_view method, Fault fault) {
  const std::scoped_lock lock(mutex_);
  kept_.insert_or_assign(std::string(method), fault);
}

void Faults::lift(std::string_view method) {
  const std::scoped_lock lock(mutex_);
  if (const auto kept = kept_.find(method); kept != kept_.end()) kept_.erase(kept);
}

Fault Faults::take(std::string_view method) {
  const std::scoped_lock lock(mutex_);
  const auto queue = waiting_.find(method);
  // A queue that has been used up stays in the map, so an empty one must count like a missing one
  // before front() is called.
  if (queue == waiting_.end() || queue->second.empty()) {
    const auto kept = kept_.find(method);
    return kept != kept_.end() ? kept->second : Fault{};
  }
  const Fault fault = queue->second.front();
  queue->second.pop_front();
  return fault;
}

bool Faults::hold(double seconds) {
  std::unique_lock lock(mutex_);
  // Remembered by value, not by iterator, because forgetHeld() may clear the set during the wait.
  const double releaseTime = *releaseTimes_.insert(clock_.now() + seconds);
  while (!stopped_ && clock_.now() < releaseTime) wake_.wait_for(lock, kClockPoll);
  // Erases one entry through its iterator; erasing by value would also drop other calls due at the
  // same moment.
  if (const auto counted = releaseTimes_.find(releaseTime); counted != releaseTimes_.end())
    releaseTimes_.erase(counted);
  return !stopped_;
}

size_t Faults::held() const {
  const std::scoped_lock lock(mutex_);
  // Counted by the clock, not by who has woken up, so that a reply is due in the same frame in every run.
  const auto firstHeld = releaseTimes_.upper_bound(clock_.now());
  if (firstHeld != releaseTimes_.begin()) wake_.notify_all();
  return static_cast<size_t>(std::distance(firstHeld, releaseTimes_.end()));
}

void Faults::forgetHeld() {
  const std::scoped_lock lock(mutex_);
  // Only the count is reset: the waiting calls still sleep until their own release times.
  releaseTimes_.clear();
}

void Faults::stop() {
  const std::scoped_lock lock(mutex_);
  stopped_ = true;
  wake_.notify_all();
}

}  // namespace lumora::devserver
