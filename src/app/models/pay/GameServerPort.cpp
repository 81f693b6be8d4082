#include "app/models/pay/GameServerPort.h"

namespace lumora {
namespace {

GameServerPort* gPort = nullptr;

}  // namespace

void setGameServerPort(GameServerPort* port) { gPort = port; }

SendResult sendGameServerRequest(const std::string& request, const Json& params, GameServerReply reply) {
  if (!gPort) return {false, kGameServerNotConnected};
  return gPort->send(request, params, std::move(reply));
}

}  // namespace lumora
