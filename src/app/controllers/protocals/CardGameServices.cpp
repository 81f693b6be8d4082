/*
 * Holds the one CardGame that handlers look their services up in, and passes password, purchase
 * and account-switch requests on to the user manager, the game socket and the login manager.
 */
#include "app/controllers/protocals/CardGameServices.h"

#include "app/configs/SocketMessages.h"
#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/socket/SocketClient.h"
#include "app/network/socket/request/SocketRequests.h"
#include "app/utils/Logging.h"

namespace lumora {

CardGame& cardGame() {
  // Built on the first call and shared by all callers, so a service plugged in through the
  // returned reference is found by later lookups.
  static CardGame game;
  return game;
}

void logMissingCardService(std::string_view what) { printInfo("这个版本没有{}", what); }

namespace cardgame {

SendResult requestSetPassword(int64_t uid, const std::string& newPassword, const std::string& oldPassword) {
  return gMgr->getUserManager().profile().requestSetPassword(uid, newPassword, oldPassword);
}

SendResult requestBuyGoods(std::optional<int64_t> uid, std::optional<int64_t> goodsId) {
  // Both values are dereferenced below, so an absent one has to be refused before the request is
  // built.
  if (!uid || !goodsId) return {false, "参数错误"};
  return gSocketClient->sendGameServer(
      std::make_shared<SocketRequest<REQUEST_SHOP_BUY_GOODS>>(Json::Object{{"uid", *uid}, {"goodsId", *goodsId}}));
}

void switchAccount(int64_t account, const std::string& password) {
  gMgr->getLoginManager().legacy().switchAccount(account, password);
}

}  // namespace cardgame
}  // namespace lumora
