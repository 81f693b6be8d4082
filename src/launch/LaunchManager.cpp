#include "launch/LaunchManager.h"

#include <algorithm>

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

void LaunchManager::useBundle(const RegengFallback& fallback, const BundleManifest& manifest) {
  // The bundle comes into use as the game runs, so it is blamed only for errors that name one of its files, at any
  // time: those lie in its content, since the packaged files are sound.
  bundleWatch_ = runtime().scheduler.everyFrame(*this, [this, fallback, manifest, seen = size_t(0)](double) mutable {
    const auto& errors = runtime().errors.errors();
    for (seen = std::min(seen, errors.size()); seen < errors.size(); ++seen) {
      const auto isNamed = [&](const FileRecord& record) {
        return errors[seen].find(record.file) != std::string::npos;
      };
      if (std::ranges::none_of(manifest.assets, isNamed)) continue;
      fallback.noteFailure(manifest.version);
      return bundleWatch_.cancel();
    }
  });
}

std::optional<AppToLaunch::OnlineParams> LaunchManager::getOnlineParam(int64_t leastTime) {
  const auto& [params, time] = onlineParams_.getParams();
  if (!time || *time < leastTime) return std::nullopt;
  return OnlineParams{params, *time};
}

}  // namespace lumora::launch
