// The edition's model on the stand-in, its messages over the game server's socket on loopback.
#pragma once

#include "app/models/Managers.h"
#include "app/models/customized/CustomizedManager.h"
#include "app/network/socket/SocketClient.h"
#include "app/network/socket/proto/Proto.h"
#include "app/utils/UserDefaultManager.h"
#include "devserver/socket/SocketServer.h"
#include "support/ModelTest.h"

namespace lumora {

/// The edition's sign-in messages, which the game's schemas name in its configuration only.
inline constexpr std::string_view kSignMessages = R"(pemo_sign_get_info 990101 {
  request { uid 0 : integer  resVer 1 : string  enableAward 2 : boolean }
  response {
    .Item { id 0 : integer  count 1 : integer }
    code 0 : integer  resVer 1 : string  enableAward 2 : boolean  items 3 : *Item
  }
}
pemo_sign_get_award 990102 {
  request { uid 0 : integer  resVer 1 : string }
  response {
    .Item { id 0 : integer  count 1 : integer }
    code 0 : integer  items 1 : *Item  diamond 2 : integer
  }
}
)";

class CustomizedTest : public ModelTest {
 protected:
  explicit CustomizedTest(bool isRelease = true) : ModelTest(isRelease) {
    for (const std::string_view name :
         {"pemo_sign_get_info", "pemo_sign_get_award", "pemo_qianyi_get_info", "pemo_qianyi_get_award"}) {
      socket.setHandler(std::string(name), [this, name](const devserver::SocketCall& call) {
        return server.answerSocketMessage(name, call.record);
      });
    }
  }

  static CustomizedManager& edition() { return gMgr->getManager<CustomizedManager>(); }
  /// Logs in and connects the game's socket client to the stand-in's game server.
  void connect() {
    login();
    gSocketClient->addProto({.socket_c2s_map = {{"pemo_sign", std::string(kSignMessages)}}});
    ASSERT_TRUE(gSocketClient->connect("127.0.0.1", socket.port()));
    settle();
    ASSERT_TRUE(gSocketClient->isConnected());
  }
  /// Delivers the replies of both servers: the game server answers at once, and the client reads at its next tick.
  void settle() {
    socket.poll();
    advance(SocketClient::kTick);
    ModelTest::settle();
  }
  static int64_t uid() { return getValue(kPid); }
  std::filesystem::path bundle() const { return run.writablePath / "customized_update"; }

  devserver::SocketServer socket{clock,
                                 {protoTexts().socket_c2s + std::string(kSignMessages), protoTexts().socket_s2c}};
};

}  // namespace lumora
