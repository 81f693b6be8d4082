#include "launch/Launcher.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "engine/Engine.h"
#include "launch/Boot.h"
#include "launch/LaunchMain.h"
#include "launch/LaunchManager.h"
#include "launch/models/regeng/RegengFallback.h"

namespace lumora::launch {

namespace {

/// Sets the hot update in use aside for the rest of this start and for those that follow. False when none is in use.
bool fallBack() {
  if (gLaunch->kResVersion <= LaunchState::kPackagedResVersion) return false;
  const RegengFallback fallback(runtime().writablePath);
  fallback.noteFailure(gLaunch->kResVersion);
  fallback.setAside(InstalledFolder(runtime().writablePath));
  gLaunch->kResVersion = LaunchState::kPackagedResVersion;
  gEngine->dropCaches();
  return true;
}

}  // namespace

Launcher::Launcher(std::function<void()> handOver) {
  boot();
  managers_ = std::make_unique<LaunchManager>();
  try {
    main_ = std::make_unique<LaunchMain>(handOver);
    main_->start();
  } catch (const ResourceError& error) {
    // The launcher's own layouts may come with a hot update. Without them the channel can still offer a mended one.
    if (!fallBack()) throw;
    fmt::print(stderr, "hot update set aside: {}\n", error.what());
    main_ = std::make_unique<LaunchMain>(std::move(handOver));
    main_->start();
  }
}

Launcher::~Launcher() = default;

}  // namespace lumora::launch
