// Hosts the store update's alert, once a run.
#pragma once

#include "launch/scenes/LaunchScene.h"

namespace lumora::launch {

class UpdateScene : public LaunchScene {
 public:
  explicit UpdateScene(std::function<void()> endCall)
      : LaunchScene("ccs/launch/update/scene_update", std::move(endCall)) {}

 private:
  void init() override;
  void onEnterTransitionFinish() override;
};

}  // namespace lumora::launch
