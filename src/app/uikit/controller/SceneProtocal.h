// The scene history, which all controllers of a run share.
#pragma once

#include "app/uikit/Application.h"

namespace lumora {

class SceneProtocal {
 public:
  /// The home scene starts the history anew; a scene that is in it already cuts it back to there.
  void didShowScene(SceneId scene) const;
  bool isDidShowScene(SceneId scene) const;
  /// Enters the scene before the current one, or the home scene, without parameters.
  void popScene() const;
  void clearAllScene() const;
};

}  // namespace lumora
