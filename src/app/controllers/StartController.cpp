/*
 * Runs the opening scene: automatic login is switched on in init, the view loads after the enter
 * transition, and the way out is a fight with the guide flag set.
 */
#include "app/controllers/StartController.h"

#include "app/views/public/FightParams.h"
#include "app/views/start/StartRootLayer.h"

namespace lumora {

void StartController::init() {
  ControllerBase::init();
  setEnableAutoLogin(true);
}

void StartController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  reloadView();
}

std::unique_ptr<SceneRootLayer> StartController::createSceneRootLayer() { return create<StartRootLayer>(); }

void StartController::gotoFightScene() { app->enterScene(FightParams{.guide = true}); }

}  // namespace lumora
