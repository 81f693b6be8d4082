#include "launch/LaunchManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/Runtime.h"
#include "launch/models/regeng/RegengFallback.h"

namespace lumora::launch {
namespace {

bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

/// Whether the text names the file, and not one whose name merely ends or begins as its does.
bool namesFile(std::string_view text, std::string_view file) {
  for (size_t at = text.find(file); at != std::string_view::npos; at = text.find(file, at + 1)) {
    const size_t end = at + file.size();
    const bool isWhole = (at == 0 || (!isNameCharacter(text[at - 1]) && text[at - 1] != '.')) &&
                         (end == text.size() || !isNameCharacter(text[end]));
    if (isWhole) return true;
  }
  return false;
}

}  // namespace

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

void LaunchManager::didShowFarm() {
  failureWatch_.cancel();
  if ((updateWatch_ && *updateWatch_) || gLaunch->kResVersion <= LaunchState::kPackagedResVersion) return;
  const std::string code = std::to_string(gLaunch->kResVersion);
  const InstalledFolder installed(runtime().writablePath);
  blameFor(updateWatch_, installed.resourceNames(runtime().files), RegengFallback(runtime().writablePath), code);
}

void LaunchManager::useBundle(const RegengFallback& fallback, const BundleManifest& manifest) {
  // The bundle comes into use as the game runs, so it is blamed only for what names one of its files.
  std::vector<std::string> files;
  for (const FileRecord& record : manifest.assets) files.push_back(record.file);
  blameFor(bundleWatch_, std::move(files), fallback, manifest.version);
}

void LaunchManager::blameFor(Watch& watch, std::vector<std::string> files, const RegengFallback& fallback,
                             std::string code) {
  if (watch) *watch = false;
  watch = std::make_shared<bool>(true);
  // At any time of the run: what names a file of an update lies in its content, since the packaged files are sound.
  const auto blames = [isOn = watch, files = std::move(files), fallback,
                       code = std::move(code)](const std::string& entry) {
    if (!*isOn) return false;
    if (std::ranges::none_of(files, [&](const std::string& file) { return namesFile(entry, file); })) return true;
    *isOn = false;
    fallback.noteFailure(code);
    return false;
  };
  // Those of the run so far, then each as it comes, also past the first ones that the log keeps.
  ErrorLog& log = runtime().errors;
  for (const auto* entries : {&log.errors(), &log.missing()}) {
    for (const std::string& entry : std::vector(*entries)) {
      if (!blames(entry)) return;
    }
  }
  log.listen(*this, blames);
}

std::optional<AppToLaunch::OnlineParams> LaunchManager::getOnlineParam(int64_t leastTime) {
  const auto& [params, time] = onlineParams_.getParams();
  if (!time || *time < leastTime) return std::nullopt;
  return OnlineParams{params, *time};
}

}  // namespace lumora::launch
