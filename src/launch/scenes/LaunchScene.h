// The base of the launcher's scenes: a full-screen layout, and an end that is reported once.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace lumora::launch {

class SceneBackgroundMediator;

class LaunchScene : public Scene {
 public:
  /// For developers: a button that skips the scene and, when the store says so, the hot update's overlay.
  void addTestUI();

 protected:
  LaunchScene(const char* layout, std::function<void()> endCall) : layout_(layout), endCall_(std::move(endCall)) {}

  void init() override;
  void onExitTransitionStart() override;

  /// For a layout that has the loading background.
  SceneBackgroundMediator* attachBackground();
  void endScene();
  void endSceneAfter(double seconds);

 private:
  const char* layout_;
  std::function<void()> endCall_;
};

}  // namespace lumora::launch
