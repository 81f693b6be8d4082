// The game server's requests of the shop and the bag: callGameServer(), which this game's unconnected socket refuses,
// unless another link has been plugged in, as a test does to play the server's side.
#pragma once

#include <functional>
#include <string_view>

#include "base/Json.h"
#include "base/Owner.h"
#include "common/Envelope.h"

namespace lumora {

inline constexpr std::string_view kGameServerNotConnected = "网络未连接无法请求";

/// Stands where the socket would, for whoever plays the server's side.
class GameServerLink {
 public:
  /// `data` is the reply's table, `code` its result code.
  using Reply = std::function<void(int code, const Json& data)>;

  virtual ~GameServerLink() = default;

  /// False, with the reason, when the message could not go out; then no reply comes. A reply ends with its owner.
  virtual SendResult sendGameServer(const Owner& owner, std::string_view message, Json params, Reply reply) = 0;
};

/// Null: callGameServer().
void setGameServerLink(GameServerLink* link);
/// The reply comes at most once, and not after the owner has gone.
SendResult sendGameServerRequest(const Owner& owner, std::string_view request, Json params,
                                 GameServerLink::Reply reply);

}  // namespace lumora
