// What the game server's connection announces on the event bus.
#pragma once

#include <string_view>

#include "base/Event.h"
#include "base/Json.h"

namespace lumora {

struct SocketStatus {
  /// Whether the player was logged in at that moment.
  bool isLogin = false;
};

inline constexpr Event<SocketStatus> EVENT_SOCKET_CLOSE{"didSocketClose"};
inline constexpr Event<SocketStatus> EVENT_SOCKET_CONNECT_FAIL{"didSocketConnectError"};

/// A push from the server, re-sent on the bus under the push's own name.
struct SocketPush {
  /// The decoded push record; null when the push has none.
  Json data;
};

/// The bus event of a push name. The name must outlive the call that it is passed to.
inline Event<SocketPush> socketPushEvent(std::string_view name) { return {name}; }

}  // namespace lumora
