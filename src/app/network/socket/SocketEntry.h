// The socket server's answer to a player's entry.
#pragma once

#include "base/Event.h"

namespace lumora {

struct SocketEntry {
  int code = 0;
};
inline constexpr Event<SocketEntry> EVENT_RESPONSE_SOCKET_ENTRY{"responseSocketEntry"};

}  // namespace lumora
