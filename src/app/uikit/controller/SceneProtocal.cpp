/*
 * Keeps the history in the application's own list, so the class holds no state: showing a scene
 * edits the list, while popScene() only reads it.
 */
#include "app/uikit/controller/SceneProtocal.h"

#include <algorithm>

namespace lumora {

void SceneProtocal::didShowScene(SceneId scene) const {
  std::vector<SceneId>& history = app->sceneArr;
  // An absent scene is found at the end, so nothing is erased.
  history.erase(scene == SceneId::kHomeScene ? history.begin() : std::ranges::find(history, scene), history.end());
  history.push_back(scene);
}

bool SceneProtocal::isDidShowScene(SceneId scene) const { return std::ranges::count(app->sceneArr, scene) > 0; }

void SceneProtocal::popScene() const {
  const std::vector<SceneId>& history = app->sceneArr;
  app->enterScene(history.size() >= 2 ? history[history.size() - 2] : SceneId::kHomeScene);
}

void SceneProtocal::clearAllScene() const { app->sceneArr.clear(); }

}  // namespace lumora
