#include "launch/utils/LaunchUserDefaultManager.h"

#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "launch/utils/LaunchLog.h"

namespace lumora::launch {

LaunchUserDefaultManager::LaunchUserDefaultManager(const std::string& directory)
    : KeyValueStore(GameState::Options::standard(directory + kLaunchUserDefaultFileName,
                                                 [](std::string_view line) { print_launch(line); })) {
  // A developer's switch of server takes effect here, at the next start. The name becomes part of the farm's file name.
  if (const std::string chosen = getValueForKey(kLaunchSrvPath, gLaunch->LaunchSrvPath);
      !runtime().kIsRelease && (chosen == kDevelopmentServer || chosen == kProductionServer)) {
    gLaunch->LaunchSrvPath = chosen;
  }
  if (!values().members().empty()) dump_launch(values(), "LocalData:");
}

std::string LaunchUserDefaultManager::LaunchLogHttpUrl() const { return getValueForKey(kLaunchLogHttpUrl); }

int64_t LaunchUserDefaultManager::getClientActivateTime() {
  if (getValueForKey(kLuanchClientActivateTime) == 0) {
    setValueForKey(kLuanchClientActivateTime, runtime().clock.seconds());
  }
  return getValueForKey(kLuanchClientActivateTime);
}

}  // namespace lumora::launch
