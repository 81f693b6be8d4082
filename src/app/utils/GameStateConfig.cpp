#include "app/utils/GameStateConfig.h"

#include "app/utils/AppMiddleManager.h"
#include "app/utils/Hooks.h"
#include "app/utils/Logging.h"

namespace lumora {

GameState::Options saveFileNamed(std::string_view fileName) {
  GameState::Options options =
      GameState::Options::standard(gAppMiddleMgr->device_getUserDataSavePath().append(fileName),
                                   [](std::string_view line) { print_app("{}", line); });
  // The files are written until the very end of a run, when the hooks may have gone.
  options.written = [](const std::string& path, std::error_code error) {
    if (Hooks* hooks = Hooks::currentOrNull()) hooks->app->saveWritten(path, error);
  };
  return options;
}

}  // namespace lumora
