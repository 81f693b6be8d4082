// The root of the fight scene, which hosts the battle screen.
#pragma once

#include "app/uikit/root/SceneRootLayer.h"
#include "app/views/fight/FightMainLayer.h"

namespace lumora {

class FightRootLayer : public SceneRootLayer {
 public:
  explicit FightRootLayer(FightParams params) : params_(std::move(params)) {}

 protected:
  void init() override { add<FightMainLayer>(std::move(params_)); }

 private:
  FightParams params_;
};

}  // namespace lumora
