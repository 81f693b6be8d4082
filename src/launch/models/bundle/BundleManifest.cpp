/*
 * Turns the text of a bundle manifest into checked records, and reads the lone version out of a
 * version file with the same function. Parsing is all or nothing: one bad asset, the reserved name
 * or two clashing names discard the result, so a caller never holds a partly filled manifest.
 * Addresses stay as written until bundleUrl() completes them.
 */
#include "launch/models/bundle/BundleManifest.h"

#include <algorithm>

#include "base/Json.h"
#include "base/Text.h"
#include "common/LaunchState.h"

namespace lumora::launch {
namespace {

std::optional<FileRecord> readAsset(const std::string& name, const Json& entry) {
  const auto md5 = entry["md5"].string();
  const auto size = entry["size"].integer();
  // Zero is a valid size, for an empty file. A missing or negative one refuses the record, and
  // with it the manifest.
  if (!md5 || !size || *size < 0) return std::nullopt;
  return FileRecord{.file = name, .md5 = *md5, .size = static_cast<double>(*size)};
}

}  // namespace

std::optional<BundleManifest> BundleManifest::parse(std::string_view text, std::string_view reservedName) {
  const auto json = Json::parse(text);
  if (!json || !json->isObject()) return std::nullopt;
  const auto version = readBundleVersion(text);
  if (!version) return std::nullopt;
  const Json& assets = (*json)["assets"];
  // A null passes, so a manifest may come without assets; a list or a text in their place refuses
  // it.
  if (!assets.isNull() && !assets.isObject()) return std::nullopt;

  BundleManifest manifest{.version = *version,
                          .remoteVersionUrl = (*json)["remoteVersionUrl"].string().value_or(""),
                          .remoteManifestUrl = (*json)["remoteManifestUrl"].string().value_or(""),
                          .packageUrl = (*json)["packageUrl"].string().value_or("")};
  for (const auto& [name, entry] : assets.members()) {
    auto record = readAsset(name, entry);
    if (!record || !isSafeRecord(*record) || name == reservedName) return std::nullopt;
    manifest.assets.push_back(std::move(*record));
  }
  if (!namesEachFileOnce(manifest.assets)) return std::nullopt;
  return manifest;
}

const FileRecord* BundleManifest::find(std::string_view name) const {
  const auto found = std::ranges::find(assets, name, &FileRecord::file);
  return found == assets.end() ? nullptr : &*found;
}

std::optional<std::string> readBundleVersion(std::string_view text) {
  auto version = Json::parse(text).value_or(Json())["version"].string();
  if (!version || version->empty()) return std::nullopt;
  return version;
}

std::string bundleUrl(std::string_view address) {
  if (isWebAddress(address)) return std::string(address);
  // The slash is added here, so "customized/files/" needs none in front.
  return gLaunch->LaunchParamHttpUrl() + "/" + std::string(address);
}

}  // namespace lumora::launch
