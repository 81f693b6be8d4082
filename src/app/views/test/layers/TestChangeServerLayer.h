// "切服务器": switches between the production and the test server, or starts a fresh account on the current one. The
// switch is complete after a restart, since the login and player servers of this run stay as they were.
#pragma once

#include <array>
#include <functional>

#include "app/models/ServerCall.h"
#include "app/views/test/TestLayerBase.h"

namespace lumora {

class TestChangeServerLayer : public TestLayerBase {
 public:
  struct ServerRow {
    int id;
    const char* name;
    const char* path;
  };
  static constexpr std::array<ServerRow, 2> srvConfigs_{{{1, "正式服", "pdenv"}, {2, "测试服", "dev"}}};

  using TestLayerBase::TestLayerBase;

  void showServerInfo();
  /// From 1. Once the farm's changes have reached this run's account, as with "注册新号".
  void onClickChangeSrv(size_t index);
  void onClickExit();
  /// Once the farm's changes have reached its account: forgets the account and the session, and leaves it to the login
  /// scene to ask for a new account. A failed upload keeps the account, and says so.
  void onClickReg();

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void moveIndicator(size_t index);
  /// Once the farm's changes have reached its account, or at once when nothing is to be sent or nobody is logged in
  /// to send it. A failed upload does nothing more, and says so.
  void whenFarmSent(std::function<void()> then);
  void didUpload(const Answer<>& answer);
  void switchServer(size_t index);
  void showUploadFailed(std::string_view reason);
  void giveUpAccount();

  std::array<Weak<Node>, 2> btnSrvs_;
  Weak<Node> imgIndicate_;
  Weak<Label> labSrvInfo_;
  Weak<Label> labUrlInfo_;
  Weak<Label> labUuid_;
  /// What waits for the farm's upload: the switch, or "注册新号".
  std::function<void()> afterUpload_;
};

}  // namespace lumora
