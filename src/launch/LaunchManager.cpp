#include "launch/LaunchManager.h"

namespace lumora::launch {

LaunchManager::LaunchManager()
    : logFile_({.prefix = "launch_", .directory = [this] { return bridge_.device_getUserDataSavePath(); }}),
      store_(bridge_.device_getUserDataSavePath()) {
  gLaunch->appToLaunch.plug(this, *this);
}

std::optional<AppToLaunch::OnlineParams> LaunchManager::getOnlineParam(int64_t leastTime) {
  const auto& [params, time] = onlineParams_.getParams();
  if (!time || *time < leastTime) return std::nullopt;
  return OnlineParams{params, *time};
}

}  // namespace lumora::launch
