// The root of the fight scene, which hosts the battle screen.
#pragma once

#include "app/uikit/root/SceneRootLayer.h"
#include "app/views/fight/FightMainLayer.h"

namespace lumora {

class FightRootLayer : public SceneRootLayer {
 public:
  FightRootLayer(FightParams params, FightExits& exits) : params_(std::move(params)), exits_(exits) {}

 protected:
  void init() override { add<FightMainLayer>(std::move(params_), exits_); }

 private:
  FightParams params_;
  FightExits& exits_;
};

}  // namespace lumora
