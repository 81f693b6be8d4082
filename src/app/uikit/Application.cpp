/*
 * Reaches the current scene's services through its controller. Before the first scene popScene
 * does nothing, whereas currentController, and with it alertRoot and loadingRoot, throws, because
 * a reference cannot stand for a missing controller.
 */
#include "app/uikit/Application.h"

#include "app/uikit/controller/ControllerBase.h"

namespace lumora {

std::unique_ptr<Node> Application::createDebugRootLayer() { return nullptr; }

void Application::popScene() {
  if (ControllerBase* controller = getController()) controller->history().popScene();
}

ControllerBase& currentController() {
  ControllerBase* controller = app->getController();
  if (!controller) throw std::logic_error("no scene has been built yet");
  return *controller;
}

AlertRootLayer& alertRoot() { return currentController().getAlertRootLayer(); }

LoadingRootLayer& loadingRoot() { return currentController().getLoadingRootLayer(); }

}  // namespace lumora
