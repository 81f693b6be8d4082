#include "app/models/pay/GameServerPort.h"

#include <memory>

#include "app/network/RequestBase.h"
#include "app/network/SocketClient.h"

namespace lumora {
namespace {

GameServerLink* gLink = nullptr;

}  // namespace

void setGameServerLink(GameServerLink* link) { gLink = link; }

SendResult sendGameServerRequest(const Owner& owner, std::string_view request, Json params,
                                 GameServerLink::Reply reply) {
  if (gLink) return gLink->sendGameServer(owner, request, std::move(params), std::move(reply));
  const auto answered = owner.whileAlive([reply = std::move(reply)](const RequestBase& answer) {
    if (reply) reply(answer.getCode(), answer.getResponseModel());
  });
  return gSocketClient->sendGameServer(
      std::make_shared<RequestBase>(std::move(params), answered, std::string(request)));
}

}  // namespace lumora
