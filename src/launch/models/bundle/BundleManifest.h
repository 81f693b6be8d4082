// The manifest of a resource bundle: its version, where its files lie and what each of them must be.
//
//     {"version": "2",
//      "remoteVersionUrl": "customized/version.manifest",
//      "remoteManifestUrl": "customized/project.manifest",
//      "packageUrl": "customized/files/",
//      "assets": {"customized/rules.txt": {"md5": "…", "size": 120}}}
//
// Addresses are relative to the parameter server's base, or whole http(s) addresses. It is read as data only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "launch/models/regeng/FileList.h"

namespace lumora::launch {

struct BundleManifest {
  std::string version;
  std::string remoteVersionUrl;
  std::string remoteManifestUrl;
  std::string packageUrl;
  /// In the order of their names. Each has a safe name, a digest and a size.
  FileList assets;

  /// Nothing unless the text is a JSON object with a version. One asset that could write outside the bundle's folder,
  /// over `reservedName` or one of the updater's own files, or that lacks its digest or size, refuses the whole
  /// manifest: a bundle is taken whole or not at all.
  static std::optional<BundleManifest> parse(std::string_view text, std::string_view reservedName);

  const FileRecord* find(std::string_view name) const;
};

/// The version that a version file names; nothing when it names none.
std::optional<std::string> readBundleVersion(std::string_view text);

/// A manifest's address made whole.
std::string bundleUrl(std::string_view address);

}  // namespace lumora::launch
