/*
 * Stamps each event with its origin, time and sequence number, queues it, and hands the queue to
 * the log server as one package. Before startSendEventScheduler has run, adding an event sends it
 * directly; afterwards the periodic check decides by queue length and elapsed time. Sending
 * empties the queue first, then writes the events singly or, for a long queue, as counts.
 */
#include "app/models/st/EventQueue.h"

#include <map>

#include "app/network/HttpClient.h"
#include "app/network/socket/request/SocketRequests.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/Logging.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

constexpr int64_t kSequenceLimit = 10000;
constexpr double kSequenceSaveDelay = 1;

// Age is looked at only at this interval, so a batch may leave up to about one interval later than
// its waiting time says.
constexpr double kCheckSeconds = 5;
/// After so many seconds since the last batch, so many events are worth sending.
constexpr int64_t kModestWait = 15;
constexpr size_t kModestCount = 5;
constexpr int64_t kLongestWait = 30;
constexpr size_t kCrowdedAbove = 10;
/// A longer queue is sent as counts.
constexpr size_t kLargestPlainBatch = 100;

EventOrigin presentOrigin() { return {getValue(kPid), reportedVersion(), gAppMiddleMgr->device_getChannelId()}; }

int nextSequenceNumber() {
  // Stays within 0 to 9999: 41 is followed by 42, and 9999 by 0. A number therefore comes round
  // again and is no unique key.
  const int64_t seq = (getValue(kStnumber, 1) % kSequenceLimit + 1) % kSequenceLimit;
  gUserDefaultMgr->setValueForKey(kStnumber, seq, kSequenceSaveDelay);
  return static_cast<int>(seq);
}

void addEvents(LogPackage& package, const std::vector<QueuedEvent>& events) {
  package.uuid = getValue(kUuid);
  for (const QueuedEvent& event : events) {
    package.events.emplace_back(LogPackage::Event{event.id, event.time, event.seq, event.label});
  }
}

/// Only how often each event happened, and from when to when.
void addCounts(LogPackage& package, const std::vector<QueuedEvent>& events) {
  // The origin is part of the key, so the same event id under two players or versions gives two
  // counts. The map also fixes their order: by origin, then by id, not by time.
  std::map<std::pair<EventOrigin, int>, LogPackage::Count> counts;
  for (const QueuedEvent& event : events) {
    const LogPackage::Count first{.id = event.id, .beginTime = event.time};
    // Only the first event of a group sets beginTime, as try_emplace leaves an existing entry
    // alone, while each event overwrites endTime. Times 10, 12 and 17 thus give 10 to 17, which
    // relies on the queue being in order of arrival.
    LogPackage::Count& count = counts.try_emplace({event.origin, event.id}, first).first->second;
    ++count.count;
    count.endTime = event.time;
  }
  for (const auto& [group, count] : counts) package.events.emplace_back(count);
}

}  // namespace

std::string reportedVersion() {
  const std::string version = gAppMiddleMgr->getVersion();
  // The servers know this spelling.
  return version.empty() ? "unkown" : version;
}

void EventQueue::addEvent(int id, std::string label) {
  printEvent("{};{};{}", wallClockText("%H:%M:%S", runtime().clock.seconds()), id, label);
  addEventTable({presentOrigin(), id, ZyTime::GetCurrentTime(), std::move(label), nextSequenceNumber()});
}

void EventQueue::addEventTable(QueuedEvent event) {
  events_.push_back(std::move(event));
  if (!sendTimer_.pending()) sendEvent();
}

void EventQueue::startSendEventScheduler() {
  sendTimer_.cancel();
  sendTimer_ = runtime().scheduler.every(*this, kCheckSeconds, [this] { checkAndSendEvent(); });
}

void EventQueue::checkAndSendEvent() {
  const int64_t elapsed = ZyTime::GetCurrentTime() - oldSendTime_;
  // With 11 events the queue goes at the next check; 5 to 10 events wait for 15 s, and 1 to 4 for
  // 30 s. As oldSendTime_ starts at zero, the first check sees a very long wait.
  if (elapsed >= kLongestWait || events_.size() > kCrowdedAbove) {
    sendEvent();
  } else if (elapsed >= kModestWait) {
    sendEvent(kModestCount);
  }
}

void EventQueue::sendEvent(size_t minimum) {
  if (events_.empty() || events_.size() < minimum) return;
  // Taken out before anything is sent, so an event added meanwhile lands in a fresh queue. When no
  // player id is stored, the events taken here are dropped.
  const auto events = std::exchange(events_, {});
  if (!gUserDefaultMgr->findValue(kPid)) return;

  const EventOrigin origin = presentOrigin();
  LogPackage package{.uid = origin.uid, .ver = origin.ver, .chn = origin.chn};
  if (events.size() > kLargestPlainBatch) {
    addCounts(package, events);
    // The counts' own request of the game server; they travel to the log server all the same.
    const RequestEventCount request(Json::Object{{"uid", package.uid},
                                                 {"ver", package.ver},
                                                 {"chn", package.chn},
                                                 {"events", static_cast<int64_t>(package.events.size())}});
    print_st("{}: {} counts for {} events", request.getName(), package.events.size(), events.size());
  } else {
    addEvents(package, events);
    oldSendTime_ = ZyTime::GetCurrentTime();
  }
  gHttpClient->sendLogServer(this, package, /*callback=*/nullptr, "send_st_data");
}

}  // namespace lumora
