// The controllers of the places that the player visits from the farm: another player's farm, and the trial tower.
#pragma once

#include "app/uikit/controller/ControllerBase.h"
#include "app/views/plunder/PlunderRootLayer.h"
#include "app/views/tower/TowerMainLayer.h"

namespace lumora {

/// Shows a `Root` built from the scene's parameters. The back key returns to the scene before.
template <class Root, class Params>
class OutingController : public ControllerBase {
 public:
  explicit OutingController(Params params) : ControllerBase(Params::kScene), params_(std::move(params)) {}

  void backOnClicked() override { history().popScene(); }

 protected:
  void init() override {
    ControllerBase::init();
    setEnableAutoLogin(true);
  }
  std::unique_ptr<SceneRootLayer> createSceneRootLayer() override { return create<Root>(params_); }

 private:
  Params params_;
};

class PlunderController final : public OutingController<PlunderRootLayer, PlunderSceneParams> {
 public:
  using OutingController::OutingController;
};

class TowerController final : public OutingController<TowerRootLayer, TowerSceneParams> {
 public:
  using OutingController::OutingController;
};

}  // namespace lumora
