/*
 * Runs a bundle update as a chain of callbacks: version file, manifest, comparison, one asset
 * after another, install. Each step either starts the next or calls end(). What has to last
 * between callbacks lies in members: the new manifest with its raw text, the list of all files
 * that the install must bring in, and the queue of those still to be fetched. The static functions
 * work on the same folders without an updater.
 */
#include "launch/models/bundle/BundleUpdater.h"

#include "base/Bounded.h"
#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "launch/models/regeng/FileFetch.h"
#include "launch/utils/LaunchLog.h"

namespace lumora::launch {
namespace {

namespace fs = std::filesystem;

constexpr double kWhole = 100;

// A path with a trailing separator has an empty filename, and the folders beside it would be named
// by their suffix alone. "a/b/" becomes "a/b".
fs::path withoutSeparator(const fs::path& path) { return path.filename().empty() ? path.parent_path() : path; }

std::string folderName(const fs::path& storage) { return storage.filename().string(); }

std::optional<BundleManifest> loadLocalManifest(const fs::path& storage, const std::string& name) {
  // An installed manifest that does not parse is passed over for the packaged one. With neither,
  // the empty text parses to nothing.
  if (auto installed = readFile(storage / name)) {
    if (auto manifest = BundleManifest::parse(*installed, name)) return manifest;
  }
  return BundleManifest::parse(runtime().files.read(name).value_or(""), name);
}

/// The manifest is their record: the gate knows them by it.
DownloadFolder downloadsOf(const fs::path& storage, std::string_view manifestName) {
  return DownloadFolder(storage.parent_path(), folderName(storage) + "_temp", manifestName);
}

/// A kill after the swap leaves the downloads of the bundle that it installed, its manifest among them, which no
/// later update would take.
void removeFinishedDownloads(const fs::path& storage, std::string_view manifestName) {
  const DownloadFolder downloads = downloadsOf(storage, manifestName);
  const auto downloaded = readFile(downloads.path() / manifestName);
  // Equal manifests mean that install() got through the swap but not to its own removal. Two
  // missing manifests would compare equal as well, hence the test of `downloaded`. Other downloads
  // stay, so that an interrupted update can go on from them.
  if ((downloaded && downloaded == readFile(storage / manifestName)) || downloads.holdsNoFile()) downloads.remove();
}

bool holdsWhole(const fs::path& folder, const FileRecord& record) {
  const auto bytes = readFile(folder / record.file);
  // The length is compared first, which spares the digest for a file cut short.
  return bytes && static_cast<double>(bytes->size()) == record.size && md5Hex(*bytes) == record.md5;
}

}  // namespace

bool isEnding(BundleCode code) {
  using enum BundleCode;
  return code == kNoLocalManifest || code == kManifestDownloadFailed || code == kManifestParseFailed ||
         code == kAlreadyUpToDate || code == kAssetUpdateError || code == kUpdateFinished;
}

BundleUpdater::BundleUpdater(std::string manifestName, const fs::path& storage)
    : manifestName_(std::move(manifestName)),
      storage_(withoutSeparator(storage)),
      installed_(storage_.parent_path(), folderName(storage_)),
      downloads_(downloadsOf(storage_, manifestName_)) {
  // Recovery comes before the manifest is read: after a kill between the two renames of an
  // install, the bundle stands only under its old name, and the packaged manifest would be taken
  // in its place.
  installed_.recover();
  local_ = loadLocalManifest(storage_, manifestName_);
}

std::optional<BundleManifest> BundleUpdater::installedBundle(const fs::path& storage, std::string_view manifestName) {
  const fs::path folder = withoutSeparator(storage);
  const InstalledFolder installed(folder.parent_path(), folderName(folder));
  installed.recover();
  // Needs the folder in its final place, so recover() has to run before it.
  removeFinishedDownloads(folder, manifestName);
  if (!isFile(folder / kFlistName)) return std::nullopt;
  auto manifest = BundleManifest::parse(readFile(folder / manifestName).value_or(""), manifestName);
  if (!manifest) return std::nullopt;
  fallback(folder).setAside(installed, manifest->version);
  // setAside() removes the folder only for a version on the note, so a manifest that is still
  // there means the bundle was kept.
  if (isFile(folder / manifestName)) return manifest;
  print_launch("资源包 {} 曾使游戏出错, 已移除", manifest->version);
  return std::nullopt;
}

RegengFallback BundleUpdater::fallback(const fs::path& folder) {
  return RegengFallback(folder.parent_path(), folderName(folder));
}

bool BundleUpdater::isSetAside(std::string_view version) const {
  if (!fallback(storage_).isSetAside(version)) return false;
  print_launch("资源包 {} 曾使游戏出错, 不再下载", version);
  return true;
}

void BundleUpdater::update() {
  if (isUpdating_) return;
  isUpdating_ = true;
  if (!local_) return end(BundleCode::kNoLocalManifest);
  fetchVersion();
}

void BundleUpdater::fetchVersion() {
  if (local_->remoteVersionUrl.empty()) return fetchManifest();
  emit({BundleCode::kProgress, BundleStage::kVersionFile, 0});
  // The request belongs to this updater and ends with it, which is why the callback can hold a
  // bare `this`.
  fetchChecked(*this, bundleUrl(local_->remoteVersionUrl), {}, kAttempts, [this](const Fetched& fetched) {
    // Without a version file the manifest decides.
    if (!fetched.body) return fetchManifest();
    emit({BundleCode::kProgress, BundleStage::kVersionFile, kWhole});
    const auto version = readBundleVersion(*fetched.body);
    // A file that names no version never equals the local one, and the manifest then decides. A
    // version on the failure note counts as up to date, which spares the fetch of its manifest.
    if (version == local_->version || (version && isSetAside(*version))) return end(BundleCode::kAlreadyUpToDate);
    fetchManifest();
  });
}

void BundleUpdater::fetchManifest() {
  if (local_->remoteManifestUrl.empty()) return end(BundleCode::kManifestDownloadFailed);
  emit({BundleCode::kProgress, BundleStage::kManifest, 0});
  fetchChecked(*this, bundleUrl(local_->remoteManifestUrl), {}, kAttempts, [this](const Fetched& fetched) {
    if (!fetched.body) return end(BundleCode::kManifestDownloadFailed);
    didFetchManifest(*fetched.body);
  });
}

void BundleUpdater::didFetchManifest(const std::string& text) {
  emit({BundleCode::kProgress, BundleStage::kManifest, kWhole});
  remote_ = BundleManifest::parse(text, manifestName_);
  if (!remote_) return end(BundleCode::kManifestParseFailed);
  // Tested again, since the version file may be absent or name another version than the manifest.
  // Versions are compared for equality only, so a server can also lead back to an older bundle.
  if (remote_->version == local_->version || isSetAside(remote_->version)) return end(BundleCode::kAlreadyUpToDate);
  emit({BundleCode::kNewVersionFound, BundleStage::kManifest, kWhole});
  // Kept byte for byte: install() stores this text as the manifest and takes its digest and size
  // from it.
  remoteText_ = text;

  const Md5Map installed = installed_.digests();
  changed_.clear();
  queue_.clear();
  for (const FileRecord& record : remote_->assets) {
    // An installed file hides the packaged one, whose digest the local manifest gives.
    const auto own = installed.find(record.file);
    const FileRecord* packaged = local_->find(record.file);
    // A file held in neither place gets an empty digest, which no checked record has, so it counts
    // as changed. If the package holds digest A and the installed folder B, a record of A is
    // changed and a record of B is not.
    const std::string held = own != installed.end() ? own->second : packaged ? packaged->md5 : "";
    if (held == record.md5) continue;
    changed_.push_back(record);
    // What an earlier run fetched is taken again only when it is still whole.
    if (!holdsWhole(downloads_.path(), record)) queue_.push_back(record);
  }
  fetchNextAsset();
}

void BundleUpdater::fetchNextAsset() {
  // Also reached at once when an earlier run fetched everything, or when only the version differs.
  if (queue_.empty()) return install();
  const FileRecord record = queue_.front();
  const std::string url = bundleUrl(remote_->packageUrl) + percentEncode(record.file, "/");
  const FileCheck check{.md5 = record.md5, .size = wholeOf<size_t>(record.size)};
  fetchChecked(*this, url, check, kAttempts, [this, record](const Fetched& fetched) {
    // One failed asset ends the update. A record leaves the queue only after its file is stored,
    // so the percentage counts finished files alone.
    if (!fetched.body || !downloads_.store(record, *fetched.body))
      return end(BundleCode::kAssetUpdateError, record.file);
    queue_.pop_front();
    emit({BundleCode::kAssetUpdated, BundleStage::kAssets, assetPercent(), record.file});
    emit({BundleCode::kProgress, BundleStage::kAssets, assetPercent()});
    fetchNextAsset();
  });
}

void BundleUpdater::install() {
  // The manifest goes in last, so that an installed bundle always names what it holds.
  const FileRecord manifest{
      .file = manifestName_, .md5 = md5Hex(remoteText_), .size = static_cast<double>(remoteText_.size())};
  InstalledFolder::Update update{.listed = remote_->assets, .changed = changed_, .downloads = downloads_.path()};
  // It goes on both lists: `changed` has it copied from the downloads, `listed` puts its digest
  // into the installed list.
  update.listed.push_back(manifest);
  update.changed.push_back(manifest);
  if (std::error_code ignored; !downloads_.store(manifest, remoteText_) || !installed_.install(update, ignored)) {
    print_launch("资源包安装失败 {}", storage_.string());
    return end(BundleCode::kAssetUpdateError);
  }
  downloads_.remove();
  // A later update() on this object then compares with the bundle just installed.
  local_ = std::move(remote_);
  remote_.reset();
  end(BundleCode::kUpdateFinished);
}

void BundleUpdater::emit(const BundleEvent& event) {
  if (listener_) listener_(event);
}

void BundleUpdater::end(BundleCode code, std::string asset) {
  // Cleared before the listener hears of the end, so that it can call update() again from that
  // event.
  isUpdating_ = false;
  emit({code, BundleStage::kAssets, assetPercent(), std::move(asset)});
}

double BundleUpdater::assetPercent() const {
  // Without changes there is nothing to divide by. Otherwise files are counted, not bytes: with 4
  // changed and 1 still queued, 3 * 100 / 4 gives 75. Files kept from an earlier run count as done
  // from the outset.
  if (changed_.empty()) return kWhole;
  const auto done = static_cast<double>(changed_.size() - queue_.size());
  return done * kWhole / static_cast<double>(changed_.size());
}

}  // namespace lumora::launch
