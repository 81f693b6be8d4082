// Numbers the statistics events, keeps them in memory and sends them to the log server in batches.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Scheduler.h"

namespace lumora {

/// The game's version as the servers are told it.
std::string reportedVersion();

/// Who an event or a batch comes from.
struct EventOrigin {
  int64_t uid = 0;
  std::string ver;
  int chn = 0;

  auto operator<=>(const EventOrigin&) const = default;  // NOLINT(modernize-use-nullptr): Clang 14 misreads the default
};

struct QueuedEvent {
  EventOrigin origin;
  int id = 0;
  int64_t time = 0;
  std::string label;
  int seq = 0;
};

/// Statistics are best effort: a batch leaves the queue when it is handed over and is never sent again.
class EventQueue : public Owner {
 public:
  void addEvent(int id, std::string label);
  /// Until the scheduler runs, every event leaves at once.
  void addEventTable(QueuedEvent event);

  void startSendEventScheduler();
  /// Sends a crowded queue at once, a modest one after 15 s and any other after 30 s.
  void checkAndSendEvent();
  /// Sends the queue when it holds at least that many events.
  void sendEvent(size_t minimum = 1);

  const std::vector<QueuedEvent>& getAllEvent() const { return events_; }
  void clearAllEvent() { events_.clear(); }

 private:
  std::vector<QueuedEvent> events_;
  Timer sendTimer_;
  int64_t oldSendTime_ = 0;
};

}  // namespace lumora
