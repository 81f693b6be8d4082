#include "app/Game.h"

#include "app/GameApp.h"
#include "app/utils/UpdateContent.h"
#include "common/GameState.h"
#include "launch/LaunchManager.h"

namespace lumora {

Game::Game(const Clock& clock, Runtime::Options run, const Engine::Options& engine)
    : runtime_(clock, std::move(run)), engine_(engine) {}

// The scenes go first, while everything that their hooks use is still there.
Game::~Game() {
  engine_.shutDown();
  if (app_) app_->finish();
  GameState::flushAll();
}

void Game::start() {
  launcher_.emplace([this] { startApp(); });
  // Nothing is installed before the launcher's first frame.
  launch::gLaunchMgr->checkUpdateContent = findUpdateFault;
}

void Game::startApp() {
  app_ = std::make_unique<GameApp>();
  app_->run();
}

}  // namespace lumora
