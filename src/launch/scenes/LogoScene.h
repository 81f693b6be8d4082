// The splash picture and its sound, shown for a second while the channel document is fetched.
#pragma once

#include "launch/scenes/LaunchScene.h"

namespace lumora::launch {

class LogoScene : public LaunchScene {
 public:
  LogoScene(std::function<void()> startCall, std::function<void()> endCall);

 private:
  void init() override;
  void onEnterTransitionFinish() override;

  std::function<void()> startCall_;
};

}  // namespace lumora::launch
