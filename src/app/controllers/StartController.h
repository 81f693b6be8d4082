// The opening cartoon's controller. The cartoon leads into the tutorial fight by itself; the back key does nothing.
#pragma once

#include <optional>

#include "app/uikit/controller/ControllerBase.h"
#include "app/views/public/StartSceneParams.h"

namespace lumora {

class StartController : public ControllerBase {
 public:
  explicit StartController(StartSceneParams params)
      : ControllerBase(SceneId::kStartScene), fightMode_(params.fightMode) {}

  std::optional<FightMode> fightMode() const { return fightMode_; }
  /// The tutorial fight.
  static void gotoFightScene();

 protected:
  void init() override;
  void onEnterTransitionFinish() override;
  std::unique_ptr<SceneRootLayer> createSceneRootLayer() override;

 private:
  std::optional<FightMode> fightMode_;
};

}  // namespace lumora
