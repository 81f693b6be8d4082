#include "launch/Launcher.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Install.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "engine/Engine.h"
#include "engine/layout/Layouts.h"
#include "launch/Boot.h"
#include "launch/LaunchMain.h"
#include "launch/LaunchManager.h"
#include "launch/models/regeng/RegengFallback.h"

namespace lumora::launch {

namespace {

constexpr std::string_view kLauncherLayouts = "ccs/launch/";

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

/// The launcher's layouts are all built before the first one shows: a start that cannot show one of them can reach
/// neither the game nor a mended update, so it goes without the hot update at once. Throws a ResourceError.
void checkLauncherLayouts() {
  if (gLaunch->kResVersion <= LaunchState::kPackagedResVersion) return;
  const SearchPaths packaged(packagedResourceDirectories());
  for (const std::string& file : layoutFilesBelow(runtime().files, kLauncherLayouts)) {
    Layouts::current().checkReplacing(file.substr(0, file.rfind('.')), packaged);
  }
}

}  // namespace

Launcher::Launcher(std::function<void()> handOver) {
  boot();
  managers_ = std::make_unique<LaunchManager>();
  try {
    checkLauncherLayouts();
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
