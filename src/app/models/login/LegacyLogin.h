// The older account login over a login server, with its counted reconnections.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Scheduler.h"
#include "common/Envelope.h"

namespace lumora {

/// The open device id, which is the same on every device.
inline constexpr std::string_view kOpenUDID = "39test_111111111";

/// This build has no login server, so every attempt is refused at once; the scenes' connection handling still goes
/// by the counters and answers here.
class LegacyLogin : public Owner {
 public:
  enum class Request { kLogin, kRegister, kUuidBanding };

  /// The device's id; nothing while the channel's own login is still to be done.
  static std::optional<std::string> getUUID();
  static bool isRegistered();
  /// Whether two ids come from the same source, which the text before their first "_" names.
  static bool equalsUuidPre(std::string_view newId, std::string_view oldId);
  /// What an attempt would ask of the login server.
  static Request chooseRequest();

  /// Whether a request went out. Unless forced, none does while one is running.
  bool loginAgain(bool force = false);
  /// Refuses when the attempts are used up. Otherwise it succeeds, even when nothing was sent: a failure would have
  /// the caller show its network-error dialog at every change of network.
  SendResult autoLoginAgain();
  void initReconnect();
  /// Announces EVENT_RECONNECT_TIMEOUT in 15 s. Does nothing while that is running.
  void startTimeoutHandle();

  bool getIsLogining() const { return isLogining_; }
  void setIsLogining(bool running) { isLogining_ = running; }
  int getMaxReconnectCount() const { return maxReconnectCount_; }
  void setMaxReconnectCount(int count) { maxReconnectCount_ = count; }
  int getReconnectCount() const { return reconnectCount_; }
  void setReconnectCount(int count) { reconnectCount_ = count; }

 private:
  bool isLogining_ = false;
  int maxReconnectCount_ = 0;
  int reconnectCount_ = 0;
  Timer timeout_;
};

}  // namespace lumora
