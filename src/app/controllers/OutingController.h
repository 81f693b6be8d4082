// The controllers of the places that the player visits from the farm: another player's farm, and the trial tower.
#pragma once

#include <type_traits>

#include "app/uikit/controller/ControllerBase.h"
#include "app/views/plunder/PlunderRootLayer.h"
#include "app/views/tower/TowerMainLayer.h"

namespace lumora {

/// Shows a `Root`, built from the scene's parameters when it takes them. The back key returns to the scene before.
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
  void onEnterTransitionFinish() override {
    ControllerBase::onEnterTransitionFinish();
    reloadView();
  }
  std::unique_ptr<SceneRootLayer> createSceneRootLayer() override {
    if constexpr (std::is_constructible_v<Root, Params>) {
      return create<Root>(params_);
    } else {
      return create<Root>();
    }
  }

  Params& params() { return params_; }
  const Params& params() const { return params_; }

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
