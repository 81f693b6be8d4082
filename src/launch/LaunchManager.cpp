#include "launch/LaunchManager.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "base/Install.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "launch/models/regeng/RegengFallback.h"

namespace lumora::launch {
namespace {

/// So many frames, every one of them black, are a start that shows the player nothing: a shader that paints nothing.
/// A start's first frames may lack a picture or two that is still on its way, never for seconds.
constexpr uint64_t kBlankFramesOfAFailedStart = 300;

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

/// Whether any object of the layout, at any depth, is a node of that name.
bool holdsNode(const Json& layout, std::string_view name) {
  if (layout["name"].stringView() == name) return true;
  for (const auto& [key, part] : layout.members()) {
    if (holdsNode(part, name)) return true;
  }
  return std::ranges::any_of(layout.elements(), [&](const Json& part) { return holdsNode(part, name); });
}

/// What follows `mark` in the text, else nothing.
std::string_view after(std::string_view text, std::string_view mark) {
  const size_t at = text.find(mark);
  return at == std::string_view::npos ? std::string_view{} : trim(text.substr(at + mark.size()));
}

/// Whether the file is of the kind, and its packaged version holds what `holds` asks for and the one in use lacks it.
bool hasLost(const std::string& file, std::string_view folder, std::string_view suffix,
             const std::function<bool(const Json&)>& holds) {
  if (!file.starts_with(folder) || !file.ends_with(suffix)) return false;
  const SearchPaths packaged(packagedResourceDirectories());
  try {
    if (!packaged.exists(file) || !holds(packaged.readJson(file))) return false;
  } catch (const std::exception&) {
    return false;
  }
  try {
    return !holds(runtime().files.readJson(file));
  } catch (const std::exception&) {
    return true;
  }
}

/// Whether the file of that folder names what its packaged version does not.
bool namesNew(const std::string& file, std::string_view folder, std::string_view text) {
  if (!file.starts_with(folder)) return false;
  const auto inUse = runtime().files.read(file);
  const auto packaged = SearchPaths(packagedResourceDirectories()).read(file);
  return inUse && inUse->find(text) != std::string::npos && (!packaged || packaged->find(text) == std::string::npos);
}

/// Whether the fault lies in the file: it names it, or it names a frame or a node, missing, that the packaged file
/// holds and the update's lacks, or a frame that the update's table names and the packaged one does not. A frame is
/// asked for by its own name, a node below the view that looks it up.
bool tracesTo(std::string_view entry, const std::string& file) {
  if (namesFile(entry, file)) return true;
  if (entry.starts_with("picture #")) {
    const std::string_view frame = entry.substr(std::string_view("picture #").size());
    // Tables name a frame bare, or as a picture name asks for one.
    return hasLost(file, "", ".plist", [&](const Json& sheet) { return sheet["frames"].contains(frame); }) ||
           namesNew(file, "tables/", fmt::format("\"{}\"", frame)) ||
           namesNew(file, "tables/", fmt::format("\"#{}\"", frame));
  }
  const std::string_view node = after(entry, "can not find :");
  return !node.empty() && hasLost(file, "ccs/", ".json", [&](const Json& layout) { return holdsNode(layout, node); });
}

}  // namespace

LaunchManager::LaunchManager()
    : logFile_({.prefix = "launch_", .directory = [this] { return bridge_.device_getUserDataSavePath(); }}),
      store_(bridge_.device_getUserDataSavePath()) {
  gLaunch->appToLaunch.plug(this, *this);
  // Until the farm shows, any error or missing resource, or frames that show nothing, may come from a damaged hot
  // update: the next start then goes without it.
  gEngine->countBlankFrames(gLaunch->kResVersion > LaunchState::kPackagedResVersion);
  failureWatch_ = runtime().scheduler.everyFrame(*this, [this](double) {
    const ErrorLog& errors = runtime().errors;
    const bool hasFailed =
        !errors.errors().empty() || !errors.missing().empty() || gEngine->blankFrames() >= kBlankFramesOfAFailedStart;
    if (gLaunch->kResVersion <= LaunchState::kPackagedResVersion || !hasFailed) return;
    RegengFallback(runtime().writablePath).noteFailure(gLaunch->kResVersion);
    failureWatch_.cancel();
  });
}

void LaunchManager::didShowFarm() {
  failureWatch_.cancel();
  gEngine->countBlankFrames(false);
  if ((updateWatch_ && *updateWatch_) || gLaunch->kResVersion <= LaunchState::kPackagedResVersion) return;
  const RegengFallback fallback(runtime().writablePath);
  // Every frame of the way to the farm black: the player saw nothing of it.
  if (gEngine->blankFrames() > 0) return fallback.noteFailure(gLaunch->kResVersion);
  const std::string code = std::to_string(gLaunch->kResVersion);
  const InstalledFolder installed(runtime().writablePath);
  blameFor(updateWatch_, installed.resourceNames(runtime().files), fallback, code);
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
  // At any time of the run: what traces to a file of an update lies in its content, since the packaged files are sound.
  // Tracing reads the packaged files, so an entry that a view repeats frame after frame is traced once.
  const auto untraced = std::make_shared<std::set<std::string, std::less<>>>();
  const auto blames = [isOn = watch, files = std::move(files), fallback, code = std::move(code),
                       untraced](const std::string& entry) {
    if (!*isOn || untraced->contains(entry)) return *isOn;
    if (std::ranges::none_of(files, [&](const std::string& file) { return tracesTo(entry, file); })) {
      untraced->insert(entry);
      return true;
    }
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
