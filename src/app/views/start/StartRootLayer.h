// The root of the opening cartoon's scene.
#pragma once

#include "app/uikit/root/SceneRootLayer.h"
#include "app/views/start/StartMainLayer.h"

namespace lumora {

class StartRootLayer : public SceneRootLayer {
 public:
  static constexpr int kMainDepth = 300;

 protected:
  void init() override { addChild(create<StartMainLayer>(), kMainDepth); }
};

}  // namespace lumora
