// Brings a resource bundle up to its server's version: the version file, then the manifest, then every asset that
// differs, each checked against the manifest's size and digest. Only a bundle that arrived whole is installed, in one
// step, by the hot update's own install; until then, and after any failure, the old files stay as they were.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/Owner.h"
#include "launch/models/bundle/BundleManifest.h"
#include "launch/models/regeng/RegengFallback.h"
#include "launch/models/regeng/RegengFolders.h"

namespace lumora::launch {

/// What a listener hears. Every update ends with exactly one of the codes that isEnding() names.
enum class BundleCode {
  kNoLocalManifest,
  kManifestDownloadFailed,
  kManifestParseFailed,
  kNewVersionFound,
  kAlreadyUpToDate,
  kProgress,
  kAssetUpdated,
  kAssetUpdateError,
  kUpdateFinished,
};

bool isEnding(BundleCode code);

enum class BundleStage { kVersionFile, kManifest, kAssets };

struct BundleEvent {
  BundleCode code{};
  BundleStage stage{};
  /// Of the stage, from 0 to 100.
  double percent = 0;
  /// The file that was updated or failed, if any.
  std::string asset;
};

class BundleUpdater : public Owner {
 public:
  static constexpr int kAttempts = 3;

  /// `manifestName` is looked for in the installed bundle, then along the search paths. `storage` is the bundle's
  /// folder; its downloads collect in a folder beside it.
  BundleUpdater(std::string manifestName, const std::filesystem::path& storage);

  /// The installed manifest, else the packaged one.
  const std::optional<BundleManifest>& getLocalManifest() const { return local_; }
  bool isLocalManifestLoaded() const { return local_.has_value(); }
  const std::filesystem::path& getStoragePath() const { return storage_; }

  void setEventListener(std::function<void(const BundleEvent&)> listener) { listener_ = std::move(listener); }
  /// Does nothing while an update runs.
  void update();
  bool isUpdating() const { return isUpdating_; }

  /// The manifest of the bundle that the folder holds, after putting right what an unfinished install left and
  /// removing one that the game failed on; nothing when it holds none.
  static std::optional<BundleManifest> installedBundle(const std::filesystem::path& storage,
                                                       std::string_view manifestName);
  /// The note of the bundles that the game failed on, which are never taken again.
  static RegengFallback fallback(const std::filesystem::path& storage);

 private:
  bool isSetAside(std::string_view version) const;
  void fetchVersion();
  void fetchManifest();
  void didFetchManifest(const std::string& text);
  void fetchNextAsset();
  void install();
  void emit(const BundleEvent& event);
  void end(BundleCode code, std::string asset = {});
  double assetPercent() const;

  std::string manifestName_;
  std::filesystem::path storage_;
  InstalledFolder installed_;
  DownloadFolder downloads_;
  std::optional<BundleManifest> local_;
  std::optional<BundleManifest> remote_;
  std::string remoteText_;
  FileList changed_;
  std::deque<FileRecord> queue_;
  std::function<void(const BundleEvent&)> listener_;
  bool isUpdating_ = false;
};

}  // namespace lumora::launch
