// The ranking-match robots bound to the player, as the game server lists them. Without a connection to that server no
// answer comes, and the panel shows only its heading.
#pragma once

#include <vector>

#include "app/views/test/TestLayerBase.h"

namespace lumora {

class RequestBase;

class TestBindRobotInfoLayer : public TestLayerBase {
 public:
  struct Binding {
    std::optional<std::string> roundId;
    std::optional<std::string> rank;
    std::optional<std::string> robotUid;
  };
  static constexpr float kRowHeight = 60;
  static constexpr float kMinContentHeight = 540;

  using TestLayerBase::TestLayerBase;

  void requestRankmatchGetBind();
  void responseRankmatchGetBind(const RequestBase& request);
  void resetData(const std::vector<Binding>& bindings);
  /// Reads the `binds` of a reply.
  static std::vector<Binding> bindingsOf(const Json& reply);

 protected:
  void init() override;

 private:
  void initLayout();
};

}  // namespace lumora
