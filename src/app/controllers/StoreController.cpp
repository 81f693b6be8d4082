/*
 * Gives the store scene its background, and changes tabs by replacing the parameters before the
 * view reloads.
 */
#include "app/controllers/StoreController.h"

namespace lumora {

void StoreRootLayer::init() {
  SceneRootLayer::init();
  add<SceneBackgroundLayer>();
}

void StoreController::changeStoreTab(int64_t tabId, std::optional<int64_t> subTabId) {
  params() = {.tabId = tabId, .subTabId = subTabId};
  reloadView();
}

}  // namespace lumora
