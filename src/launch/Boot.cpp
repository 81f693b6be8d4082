#include "launch/Boot.h"

#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "common/NativeSide.h"
#include "engine/Engine.h"
#include "launch/models/regeng/RegengFallback.h"

namespace lumora::launch {
namespace {

/// All of the design area stays in view; the window's spare side shows more.
ResolutionPolicy resolutionPolicy(Size frame) {
  constexpr Size kDesign = Stage::kDesignSize;
  const bool isWider = frame.width * kDesign.height > frame.height * kDesign.width;
  return isWider ? ResolutionPolicy::kFixedHeight : ResolutionPolicy::kFixedWidth;
}

bool is64Bit() { return currentPlatform() == Platform::kIos || currentPlatform() == Platform::kMac; }

void initPath(const std::filesystem::path& regeng) {
  for (const std::filesystem::path& directory :
       {runtime().writablePath, regeng, regeng / "res", regeng / "res/audio/mp3", regeng / "res/audio/ogg"}) {
    runtime().files.addFront(directory);
  }
  if (is64Bit()) runtime().files.addFront(regeng / "res/64bit");
  // The writable path holds the cache of pictures from the network, under a name that the game's own pictures use.
  runtime().files.keepOut(runtime().writablePath / kDownloadCacheFolder);
}

/// A kill after the swap leaves the downloads of the update that it installed, which no later update would take, or,
/// late in their removal, the folders that held them.
void removeFinishedDownloads(const RegengFallback& fallback, int64_t installedVersion) {
  const DownloadFolder downloads(runtime().writablePath);
  const auto version = downloads.storedVersion();
  const bool isDone = version && (*version <= installedVersion || fallback.isSetAside(*version));
  if (isDone || downloads.holdsNoFile()) downloads.remove();
}

void checkRegengVersion(const InstalledFolder& installed) {
  installed.recover();
  const RegengFallback fallback(runtime().writablePath);
  fallback.setAside(installed);
  const int64_t version = installed.getRegengVersion().value_or(0);
  removeFinishedDownloads(fallback, version);
  if (version <= LaunchState::kPackagedResVersion) return installed.remove();
  gLaunch->kResVersion = version;
}

}  // namespace

void boot() {
  gEngine->setDesignResolution(Stage::kDesignSize, resolutionPolicy);
  const InstalledFolder installed(runtime().writablePath);
  initPath(installed.path());
  checkRegengVersion(installed);
}

}  // namespace lumora::launch
