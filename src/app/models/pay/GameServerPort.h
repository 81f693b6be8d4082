// The game server's requests of the shop and the bag, as the models send them. This game has no game server: until the
// socket client is plugged in with setGameServerPort(), every request is refused with kGameServerNotConnected.
#pragma once

#include <functional>
#include <string>

#include "base/Json.h"
#include "common/Envelope.h"

namespace lumora {

inline constexpr std::string_view kGameServerNotConnected = "网络未连接无法请求";

/// What the server answered: its code and its data.
using GameServerReply = std::function<void(int code, const Json& data)>;

class GameServerPort {
 public:
  /// A request that went out is answered through `reply`, at most once.
  virtual SendResult send(const std::string& request, const Json& params, GameServerReply reply) = 0;

 protected:
  ~GameServerPort() = default;
};

/// Null: the refusal.
void setGameServerPort(GameServerPort* port);
SendResult sendGameServerRequest(const std::string& request, const Json& params, GameServerReply reply);

}  // namespace lumora
