// A controller's reaction to a lost connection: log in again by itself, or tell the player.
#pragma once

#include <string>

namespace lumora {

class ControllerBase;

/// The reasons are for the statistics; none is shown.
class ConnectProtocal {
 public:
  explicit ConnectProtocal(ControllerBase& target) : target_(target) {}

  bool getIsLogin() const;
  /// Answers whether the player is logged in, and tells the player when not.
  bool checkConnectStatus() const;
  void connectAgain() const;
  void autoConnectAgain() const;

  void socketClosed(bool duringLogin) const;
  void socketConnectFailed() const;
  void httpRequestFailed() const;
  void reconnectTimeout() const;
  void networkStatusChanged() const;

  void showConnecting(double seconds = 15) const;
  void showConnectSuccessful() const;
  void showConnectFailed(const std::string& reason) const;
  void showConnectFailedToast() const;

 private:
  void giveUp() const;

  ControllerBase& target_;
};

}  // namespace lumora
