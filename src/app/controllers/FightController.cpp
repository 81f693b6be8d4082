/*
 * Runs the fight scene and sends the player on from it: a raid leads to the home or plunder scene,
 * other fights go back to the previous scene, and the tower's retry and next stage enter anew.
 */
#include "app/controllers/FightController.h"

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/views/fight/FightRootLayer.h"
#include "app/views/public/TowerSceneParams.h"

namespace lumora {

void FightController::init() {
  ControllerBase::init();
  setEnableAutoLogin(true);
}

std::unique_ptr<SceneRootLayer> FightController::createSceneRootLayer() {
  return create<FightRootLayer>(params_, *this);
}

void FightController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  setEnableBack(false);
}

void FightController::backOnClicked() {
  if (!params_.isRaid()) return history().popScene();
  app->enterScene(SceneId::kHomeScene);
}

// With one plunder left, a raid goes on to the plunder scene; with none left it pops, like a fight
// that is no raid.
void FightController::continueOnClicked() {
  if (!params_.isRaid() || gMgr->getPetManager().plunder().getPlunderCount() <= 0) return history().popScene();
  app->enterScene(SceneId::kPlunderScene);
}

void FightController::refightOnClicked() { app->enterScene(TowerSceneParams{.refight = true}); }

void FightController::nextGkOnClicked() { app->enterScene(TowerSceneParams{.nextGk = true}); }

}  // namespace lumora
