/*
 * Answers requests for the customized bundle from the packaged resources. The two manifests are
 * built anew for each request, the project manifest by walking and hashing the bundle's files, so
 * it follows what is on disk. Names under `files/` return the file's bytes. A name outside the
 * bundle's folder gives nothing, which differs from the not-found reply for an unknown name within
 * it.
 */
#include "devserver/CustomizedBundle.h"

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Install.h"
#include "base/Json.h"

namespace lumora::devserver {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolder = "customized/";
constexpr std::string_view kFilesFolder = "files/";

fs::path bundleFiles() { return packagedResourceDirectories().front() / "standin/customized/files"; }

Json manifest(bool withAssets) {
  Json document = Json::Object{{"version", kCustomizedBundleVersion},
                               {"remoteVersionUrl", "customized/version.manifest"},
                               {"remoteManifestUrl", "customized/project.manifest"},
                               {"packageUrl", "customized/files/"}};
  // The version manifest stops here, without reading a single bundle file.
  if (!withAssets) return document;
  Json& assets = document.set("assets", Json::Object{});
  // With an error code the walk does not throw: a folder that cannot be opened leaves `assets`
  // empty.
  std::error_code error;
  for (fs::recursive_directory_iterator entry(bundleFiles(), error), end; !error && entry != end;
       entry.increment(error)) {
    if (!entry->is_regular_file()) continue;
    const auto bytes = readFile(entry->path());
    if (!bytes) continue;
    // Relative, with forward slashes on every platform, because the same name comes back after
    // `customized/files/` in a request.
    const std::string name = entry->path().lexically_relative(bundleFiles()).generic_string();
    assets.set(name, Json::Object{{"md5", md5Hex(*bytes)}, {"size", static_cast<double>(bytes->size())}});
  }
  return document;
}

}  // namespace

std::optional<HttpExchange::Response> serveCustomizedBundle(std::string_view name) {
  if (!name.starts_with(kFolder)) return std::nullopt;
  name.remove_prefix(kFolder.size());
  if (name == "version.manifest") return HttpExchange::Response{manifest(false).dump()};
  if (name == "project.manifest") return HttpExchange::Response{manifest(true).dump()};
  if (name.starts_with(kFilesFolder)) {
    name.remove_prefix(kFilesFolder.size());
    // Must precede the join: an absolute name would replace the bundle's folder, and ".." could
    // lead out of it.
    if (isSafeRelativePath(name)) {
      if (auto bytes = readFile(bundleFiles() / name)) return HttpExchange::Response{std::move(*bytes)};
    }
  }
  return HttpExchange::Response{.status = HttpExchange::kNotFound};
}

}  // namespace lumora::devserver
