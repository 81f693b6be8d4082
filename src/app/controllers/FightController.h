// The fight scene's controller: it knows where each way out of a fight leads.
#pragma once

#include "app/uikit/controller/ControllerBase.h"
#include "app/views/fight/FightMainLayer.h"

namespace lumora {

class FightController : public ControllerBase, public FightExits {
 public:
  explicit FightController(FightParams params) : ControllerBase(SceneId::kFightScene), params_(std::move(params)) {}

  void backOnClicked() override;
  void continueOnClicked() override;
  void refightOnClicked() override;
  void nextGkOnClicked() override;

 protected:
  void init() override;
  void onEnterTransitionFinish() override;
  std::unique_ptr<SceneRootLayer> createSceneRootLayer() override;

 private:
  FightParams params_;
};

}  // namespace lumora
