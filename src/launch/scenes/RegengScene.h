// Hosts the hot update's alert and shows its progress.
#pragma once

#include "launch/configs/LaunchStatusConfig.h"
#include "launch/scenes/LaunchScene.h"

namespace lumora::launch {

class RegengScene : public LaunchScene {
 public:
  explicit RegengScene(std::function<void()> endCall)
      : LaunchScene("ccs/launch/regeng/scene_regeng", std::move(endCall)) {}

 private:
  void init() override;
  void onEnterTransitionFinish() override;
  void statusChange(RegengStatus status);

  SceneBackgroundMediator* background_ = nullptr;
};

}  // namespace lumora::launch
