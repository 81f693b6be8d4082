#include "app/utils/GameStateConfig.h"

#include "app/utils/AppMiddleManager.h"
#include "app/utils/Logging.h"

namespace lumora {

GameState::Options saveFileNamed(std::string_view fileName) {
  return GameState::Options::standard(gAppMiddleMgr->device_getUserDataSavePath().append(fileName),
                                      [](std::string_view line) { print_app("{}", line); });
}

}  // namespace lumora
