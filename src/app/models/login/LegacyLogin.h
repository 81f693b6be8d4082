// The older account login over a login server, with its counted reconnections.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/models/ServerCall.h"
#include "base/Json.h"
#include "base/Scheduler.h"
#include "common/Envelope.h"

namespace lumora {

class RequestBase;

inline constexpr Event<Answer<Json>> EVENT_DID_RESPONSE_REGISER{"didResponseRegiser"};
inline constexpr Event<Answer<Json>> EVENT_DID_RESPONSE_LOGIN{"didResponseLogin"};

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
  /// Logs in when registered, else registers, or re-binds an account whose device id has changed.
  SendResult quickLoginRegister();
  SendResult requestRegister();
  /// With `enableRegistered`, a wrong password registers the device instead.
  SendResult requestLogin(int64_t uid, const std::string& password, bool enableRegistered);
  SendResult requestUserUuidBanding(const std::string& newId, const std::string& oldId);
  void switchAccount(int64_t uid, const std::string& password) { requestLogin(uid, password, false); }
  /// Closes the game server's connection without announcing it.
  void closeSocket();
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
  bool getIsLoginHTTP() const { return isLoginHTTP_; }
  void setIsLoginHTTP(bool loggedIn) { isLoginHTTP_ = loggedIn; }
  int64_t getLastLoginTime() const { return lastLoginTime_; }
  void setLastLoginTime(int64_t time) { lastLoginTime_ = time; }
  bool getConnectEntrying() const { return connectEntrying_; }
  void setConnectEntrying(bool entrying) { connectEntrying_ = entrying; }
  /// The reason that the last failed reply gave; the network-error dialog shows it in place of its own text.
  const std::string& getNetworkErrorMsg() const { return kNetworkErrorMsg_; }

  void responseRegiser(const RequestBase& reply);
  void responseLogin(const RequestBase& reply, bool enableRegistered);

 private:
  /// The fields of the device that every request of the login server carries.
  static Json deviceFields();
  SendResult sendTracked(const RequestBase& request);
  bool succeeded(const RequestBase& reply) const;
  void fail(const RequestBase& reply, bool needDisconnect);
  bool isLogining_ = false;
  bool isLoginHTTP_ = false;
  bool connectEntrying_ = false;
  int64_t lastLoginTime_ = 0;
  std::string kNetworkErrorMsg_;
  int maxReconnectCount_ = 0;
  int reconnectCount_ = 0;
  Timer timeout_;
};

}  // namespace lumora
