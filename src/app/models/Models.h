// The models of one run, started in their order.
#pragma once

#include "app/models/Managers.h"
#include "app/utils/Hooks.h"

namespace lumora {

/// Needs the GameTables, the Services and a ModelUi, which must all outlive it.
class Models : private ModelHost {
 public:
  /// Makes the statistics, user, sign-in, advertising and pet managers, and starts the statistics' timer. Every other
  /// manager is made when it is first asked for.
  Models();

  /// Before the first scene: hands the channel's advertising rows on, and tells the mediation who is playing.
  void prepareAdvertising();

 private:
  void requestAuth() override;
  void stLENetworkError(const std::string& text) override;
  bool isVideoShowing() override;
  bool isLogin() override;

  Managers managers_;
  /// Goes first, so that the services no longer call into managers that are being torn down.
  Owner plugged_;
};

}  // namespace lumora
