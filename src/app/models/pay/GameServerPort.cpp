#include "app/models/pay/GameServerPort.h"

#include "app/models/ServerCall.h"

namespace lumora {
namespace {

GameServerLink* gLink = nullptr;

}  // namespace

void setGameServerLink(GameServerLink* link) { gLink = link; }

SendResult sendGameServerRequest(const Owner& owner, std::string_view request, Json params,
                                 GameServerLink::Reply reply) {
  if (gLink) return gLink->sendGameServer(owner, request, std::move(params), std::move(reply));
  return callGameServer(owner, request, std::move(params), std::move(reply));
}

}  // namespace lumora
