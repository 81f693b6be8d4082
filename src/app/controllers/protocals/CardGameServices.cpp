#include "app/controllers/protocals/CardGameServices.h"

#include "app/network/HttpClient.h"
#include "app/network/RequestBase.h"
#include "app/utils/Logging.h"

namespace lumora {

CardGame& cardGame() {
  static CardGame game;
  return game;
}

void logMissingCardService(std::string_view what) { printInfo("这个版本没有{}", what); }

namespace cardgame {

// The records hold passwords, so they are never logged here.
SendResult sendGameServer(const std::string& request, const Json& params) {
  GameServerLink* server = cardGame().server;
  if (!server) return {false, kNotConnected};
  return server->sendGameServer(request, params);
}

SendResult requestSetPassword(int64_t uid, const std::string& newPassword, const std::string& oldPassword) {
  return sendGameServer("user_setting_password",
                        Json::Object{{"uid", uid}, {"oldPassword", oldPassword}, {"newPassword", newPassword}});
}

SendResult requestBuyGoods(std::optional<int64_t> uid, std::optional<int64_t> goodsId) {
  if (!uid || !goodsId) return {false, "参数错误"};
  return sendGameServer("shopping_buy_goods", Json::Object{{"uid", *uid}, {"goodsId", *goodsId}});
}

SendResult switchAccount(int64_t account, const std::string& password) {
  return gHttpClient->sendLoginServer(
      RequestBase(Json::Object{{"pid", account}, {"password", password}}, nullptr, "user_login"));
}

}  // namespace cardgame
}  // namespace lumora
