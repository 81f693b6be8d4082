/*
 * Answers the models' questions about the screen and opens dialogs for them, mostly through the
 * global app. Where a controller is needed, app->getController() is asked first: without one,
 * queries give false or 0 and dialog requests are dropped.
 */
#include "app/ModelScreens.h"

#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/views/advertisement/SelfADAlertLayer.h"
#include "app/views/alert/account/AttestAlertLayer.h"
#include "app/views/alert/gold/DiamondStoreAlertLayer.h"
#include "engine/scene/Stage.h"

namespace lumora {

// Asks the stage directly, so it needs no controller; with no running scene the name is empty.
std::string ModelScreens::getSceneName() {
  const Scene* scene = Stage::current().runningScene();
  return scene ? scene->name() : "";
}

bool ModelScreens::isHomeScene() {
  return app->getController() && currentController().getSceneId() == SceneId::kHomeScene;
}

int ModelScreens::getAlertCount() {
  return app->getController() ? static_cast<int>(currentController().getAlertCount()) : 0;
}

bool ModelScreens::isGuideShowing() {
  return app->getController() && currentController().getGuideRootLayer().isGuideShowing();
}

void ModelScreens::checkIsSameDay() { app->checkIsSameDay(); }

void ModelScreens::showDataErrorAlert() {
  if (app->getController()) alertRoot().showDataErrorAlert();
}

void ModelScreens::showAttestAlert(AttestPage page) {
  // The lumora:: picks the free function; the bare name would call this method again.
  if (app->getController()) lumora::showAttestAlert(page);
}

void ModelScreens::showSelfAdAlertLayer(const AdRequest& request, const SelfAd& ad) {
  if (app->getController()) lumora::showSelfAdAlertLayer(request, ad);
}

// The text is ignored: the dialog is opened in its shortage form whatever the caller passes.
void ModelScreens::showDiamondNotenough(const std::string& /*text*/) {
  if (app->getController()) lumora::showDiamondNotenough(StoreForm::kShortage);
}

void ModelScreens::enterAuthorizeScene() { app->enterScene(SceneId::kAuthorizeScene, 0); }

}  // namespace lumora
