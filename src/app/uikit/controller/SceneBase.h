// One full screen of the game: a controller, a piece of music, and the reaction to the channel's account events.
#pragma once

#include <functional>

#include "app/uikit/Application.h"
#include "engine/scene/Node.h"

namespace lumora {

struct HomeSceneParams {
  static constexpr SceneId kScene = SceneId::kHomeScene;

  /// Shown for three seconds after entering.
  std::optional<std::string> toast;
  /// Without a toast: opens the network-error dialog.
  std::optional<int> failedCode;
};

class SceneBase : public Scene {
 public:
  using ControllerFactory = std::function<std::unique_ptr<ControllerBase>()>;

  /// An empty music name stops the music.
  SceneBase(ControllerFactory makeController, std::string musicName)
      : makeController_(std::move(makeController)), musicName_(std::move(musicName)) {}

  ControllerBase& getController() const { return *controller_; }
  const std::string& getMusicName() const { return musicName_; }

 protected:
  void init() override;
  void onEnter() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void onExit() override;
  /// Told on leaving how long the scene was shown. Nothing is recorded of most scenes.
  virtual void stSceneDuration(int64_t /*seconds*/) {}

 private:
  ControllerFactory makeController_;
  std::string musicName_;
  Weak<ControllerBase> controller_;
  /// Device time of entering, whole seconds.
  std::optional<int64_t> stTime_;
};

/// The controller of the scene that a node is in, which during a switch need not be the current one. Null outside any.
ControllerBase* getSceneController(const Node& node);

}  // namespace lumora
