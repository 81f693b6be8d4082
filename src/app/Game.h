// One run of the game, whole. Every program starts it through this class.
#pragma once

#include <memory>
#include <optional>

#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "engine/Engine.h"
#include "launch/Launcher.h"

namespace lumora {

class GameApp;

/// Members stand in the order in which they need each other, and are torn down in reverse, so a run can be quit and
/// another started in one process.
class Game {
 public:
  /// Shows nothing until start(). The clock must outlive the game.
  Game(const Clock& clock, Runtime::Options run, const Engine::Options& engine);
  /// Quits in the orderly way.
  ~Game();

  /// Boots the game. Then the engine's frames do the rest.
  void start();

  Runtime& runtime() { return runtime_; }
  Engine& engine() { return engine_; }

 private:
  /// The launcher's hand-over: the servers are chosen, and any hot update is in place.
  void startApp();

  Runtime runtime_;
  Engine engine_;
  LaunchState launchState_;
  std::optional<launch::Launcher> launcher_;
  std::unique_ptr<GameApp> app_;
};

}  // namespace lumora
