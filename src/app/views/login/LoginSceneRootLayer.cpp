/*
 * Loads the login layout with a tip, then binds the mediator that the progress calls dereference,
 * so init() must run before them.
 */
#include "app/views/login/LoginSceneRootLayer.h"

#include "app/models/Managers.h"
#include "app/models/guide/GuideManager.h"
#include "app/uikit/NodeEx.h"
#include "engine/text/Label.h"

namespace lumora {

void LoginSceneRootLayer::init() {
  const Node* layout = addChild(getCcsViewByName("ccs/app/login/scene_login"), -1);
  view<Label>(*layout, "labRandomTip").setText(gMgr->getGuideManager().getOneTips());
  background_.emplace(view(*layout, "layer_loading_bg"));
}

}  // namespace lumora
