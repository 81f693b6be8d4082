// The edition's model on the stand-in, with the game server's messages carried by the player server.
#pragma once

#include "app/models/Managers.h"
#include "app/models/customized/CustomizedManager.h"
#include "app/utils/UserDefaultManager.h"
#include "support/ModelTest.h"

namespace lumora {

/// The stand-in answers the socket's messages as methods of the same names.
class HttpGameServer final : public GameServerLink {
 public:
  SendResult sendGameServer(const Owner& owner, std::string_view message, Json params, Reply reply) override {
    return callServerForJson(owner, message, std::move(params), std::move(reply), Server::kPlayer);
  }
};

class CustomizedTest : public ModelTest {
 protected:
  explicit CustomizedTest(bool isRelease = true) : ModelTest(isRelease) {}

  static CustomizedManager& edition() { return gMgr->getManager<CustomizedManager>(); }
  /// Logs in and lets the messages through.
  void connect() {
    login();
    edition().setGameServer(link);
  }
  static int64_t uid() { return getValue(kPid); }
  std::filesystem::path bundle() const { return run.writablePath / "customized_update"; }

  HttpGameServer link;
};

}  // namespace lumora
