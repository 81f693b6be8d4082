/*
 * Turns a numeric id into an EventActionId and runs the matching jump: a scene change, the contact
 * dialog or a web address.
 */
#include "app/uikit/controller/ActionProtocal.h"

#include "app/configs/EventActionId.h"
#include "app/uikit/controller/StoreSceneParams.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/Logging.h"
#include "engine/Engine.h"

namespace lumora {

void ActionProtocal::doEventAction(int64_t actionId, const Params& params) const {
  const auto action = toEventActionId(actionId);
  if (!action) {
    printInfo("Warning: unkown actionId {}", actionId);
  } else if (action == EventActionId::kShowHomeScene) {
    app->enterScene(SceneId::kHomeScene);
  } else if (action == EventActionId::kShowStoreScene) {
    // Tab ids that the caller left out are passed on as empty optionals.
    app->enterScene(StoreSceneParams{.tabId = params.tabId, .subTabId = params.subTabId});
  } else if (action == EventActionId::kShowContactAlertLayer) {
    alertRoot().showCallService();
  } else if (action == EventActionId::kOpenWebLink && params.link) {
    // Without a link the action still counts as known, so it does nothing and logs nothing.
    gEngine->openAddress(*params.link);
  }
}

bool ActionProtocal::isExistActionById(int64_t actionId) const { return toEventActionId(actionId).has_value(); }

}  // namespace lumora
