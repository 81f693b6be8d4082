// Waits for the channel document or the hot update's file list, and offers to retry or quit when that takes long.
#pragma once

#include "base/Event.h"
#include "launch/scenes/LaunchScene.h"

namespace lumora::launch {

/// An answer to the channel request, good or failed, has been applied.
inline constexpr Event<> EVENT_RESPONSE_VERSION{"e_response_version"};

/// The scene goes on after kRetry and kPanelShown.
enum class TransitionResult { kFinished, kQuit, kRetry, kPanelShown };

class TransitionScene : public LaunchScene {
 public:
  explicit TransitionScene(std::function<void(TransitionResult)> endCall);

  /// Fills the bar over that time, and then shows the network panel.
  void addTimer(double seconds);

 private:
  void init() override;
  void onEnterTransitionFinish() override;

  void startPanelTimer();
  void showAuthConform();
  void checkStatus();

  std::function<void(TransitionResult)> report_;
  SceneBackgroundMediator* background_ = nullptr;
  Node* panel_ = nullptr;
};

}  // namespace lumora::launch
