// Watches the kind of network that the device is on.
#pragma once

#include <optional>

#include "base/Event.h"
#include "base/Scheduler.h"
#include "base/Service.h"
#include "common/NativeBridge.h"

namespace lumora {

inline constexpr NetworkType kCCNetworkStatusNotReachable = NetworkType::kNotReachable;
inline constexpr NetworkType kCCNetworkStatusReachableViaWiFi = NetworkType::kWiFi;
inline constexpr NetworkType kCCNetworkStatusReachableViaWWAN = NetworkType::kWWAN;

struct NetworkStatusChange {
  NetworkType status{};
};

inline constexpr Event<NetworkStatusChange> EVENT_NETWORK_STATUS_CHANGE{"didChangeNetworkStatus"};

class NetworkManager : public Service<NetworkManager> {
 public:
  /// The poll starts at once.
  NetworkManager() { startLinstener(); }

  void startLinstener();
  void stopLinstener() { poll_.cancel(); }

  /// The last kind known, which is up to one poll old.
  NetworkType getNetStatus();
  void setNetStatus(NetworkType status) { status_ = status; }

 private:
  void tick();

  std::optional<NetworkType> status_;
  Timer poll_;
  Owner owner_;
};

inline constexpr Global<NetworkManager> gNetworkMgr;

}  // namespace lumora
