// What the edition needs of the game server's socket: one message out, and its one reply back.
#pragma once

#include <functional>
#include <string_view>

#include "base/Json.h"
#include "base/Owner.h"
#include "common/Envelope.h"

namespace lumora {

class GameServerLink {
 public:
  /// `data` is the reply's table, `code` its result code.
  using Reply = std::function<void(int code, const Json& data)>;

  virtual ~GameServerLink() = default;

  /// False, with the reason, when the message could not go out; then no reply comes. A reply ends with its owner.
  virtual SendResult sendGameServer(const Owner& owner, std::string_view message, Json params, Reply reply) = 0;
};

inline constexpr std::string_view kSocketNotConnectedText = "网络未连接无法请求";

/// Nothing in this build opens the socket, so every message is refused at once.
class UnconnectedGameServer final : public GameServerLink {
 public:
  SendResult sendGameServer(const Owner&, std::string_view, Json, Reply) override {
    return {false, kSocketNotConnectedText};
  }
};

}  // namespace lumora
