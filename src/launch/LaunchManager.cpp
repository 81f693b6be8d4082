#include "launch/LaunchManager.h"

#include "base/Runtime.h"
#include "launch/models/regeng/RegengFallback.h"

namespace lumora::launch {

LaunchManager::LaunchManager()
    : logFile_({.prefix = "launch_", .directory = [this] { return bridge_.device_getUserDataSavePath(); }}),
      store_(bridge_.device_getUserDataSavePath()) {
  gLaunch->appToLaunch.plug(this, *this);
  // Until the farm shows, any error or missing resource may come from a damaged hot update: the next start then goes
  // without it.
  failureWatch_ = runtime().scheduler.everyFrame(*this, [this](double) {
    const ErrorLog& errors = runtime().errors;
    if (gLaunch->kResVersion <= LaunchState::kPackagedResVersion ||
        (errors.errors().empty() && errors.missing().empty())) {
      return;
    }
    RegengFallback(runtime().writablePath).noteFailure(gLaunch->kResVersion);
    failureWatch_.cancel();
  });
}

std::optional<AppToLaunch::OnlineParams> LaunchManager::getOnlineParam(int64_t leastTime) {
  const auto& [params, time] = onlineParams_.getParams();
  if (!time || *time < leastTime) return std::nullopt;
  return OnlineParams{params, *time};
}

}  // namespace lumora::launch
