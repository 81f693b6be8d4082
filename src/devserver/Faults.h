// The mishaps that a test has ordered for coming calls.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/Clock.h"

namespace lumora::devserver {

struct Fault {
  enum class Kind { kNone, kCode, kRefuse, kLoseReply, kGarbage, kDelay };

  /// See StandIn::fail().
  static std::optional<Fault> parse(std::string_view how);

  Kind kind = Kind::kNone;
  int code = 0;
  double delay = 0;
};

/// Safe from any thread.
class Faults {
 public:
  explicit Faults(const Clock& clock) : clock_(clock) {}

  void add(std::string_view method, Fault fault);
  /// Every call of `method` meets `fault` once those added for it one by one are met, until lifted.
  void keep(std::string_view method, Fault fault);
  void lift(std::string_view method);
  /// Of kind kNone when none is waiting.
  Fault take(std::string_view method);

  /// Blocks until the clock has moved that far. False when the server stops first.
  bool hold(double seconds);
  size_t held() const;
  void forgetHeld();
  void stop();

 private:
  const Clock& clock_;
  mutable std::mutex mutex_;
  mutable std::condition_variable wake_;
  std::map<std::string, std::deque<Fault>, std::less<>> waiting_;
  std::map<std::string, Fault, std::less<>> kept_;
  std::multiset<double> releaseTimes_;
  bool stopped_ = false;
};

}  // namespace lumora::devserver
