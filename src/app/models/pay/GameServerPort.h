// The game server's requests of the shop and the bag, as the models send them: over the socket client, which this
// game never connects, so that every request is refused with its text; or over another link plugged in for a test.
#pragma once

#include <string_view>

#include "app/models/customized/GameServerLink.h"

namespace lumora {

inline constexpr std::string_view kGameServerNotConnected = kSocketNotConnectedText;

/// Null: the socket client.
void setGameServerLink(GameServerLink* link);
/// The reply comes at most once, and not after the owner has gone.
SendResult sendGameServerRequest(const Owner& owner, std::string_view request, Json params,
                                 GameServerLink::Reply reply);

}  // namespace lumora
