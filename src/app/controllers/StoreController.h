// The shop scene's controller. The shop's own screen is not part of this game: the scene shows its plain ground,
// keeps the tab that it was asked for, and goes back along the scene history.
#pragma once

#include "app/controllers/OutingController.h"
#include "app/uikit/controller/StoreSceneParams.h"
#include "app/views/alert/pay/GoodsBuyAlertLayer.h"

namespace lumora {

/// Where a shop screen would go.
class StoreRootLayer : public SceneRootLayer {
 protected:
  void init() override;
};

class StoreController final : public OutingController<StoreRootLayer, StoreSceneParams>, public StoreTabSwitcher {
 public:
  using OutingController::OutingController;

  std::optional<int64_t> getTabId() const { return params().tabId; }
  std::optional<int64_t> getSubTabId() const { return params().subTabId; }
  /// Turns the shop to another tab in place, without entering the scene again.
  void changeStoreTab(int64_t tabId, std::optional<int64_t> subTabId) override;
};

}  // namespace lumora
