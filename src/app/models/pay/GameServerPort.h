// The game server's requests of the shop and the bag: callGameServer(), which this game's unconnected socket refuses,
// unless another link has been plugged in, as a test does to play the server's side.
#pragma once

#include <string_view>

#include "app/models/customized/GameServerLink.h"

namespace lumora {

inline constexpr std::string_view kGameServerNotConnected = kSocketNotConnectedText;

/// Null: callGameServer().
void setGameServerLink(GameServerLink* link);
/// The reply comes at most once, and not after the owner has gone.
SendResult sendGameServerRequest(const Owner& owner, std::string_view request, Json params,
                                 GameServerLink::Reply reply);

}  // namespace lumora
