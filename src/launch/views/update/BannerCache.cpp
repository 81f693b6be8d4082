/*
 * Gets a picture by its address, from the writable directory if a readable copy is there and over
 * HTTP if not. Both ways end in the same decoding check before the callback runs, and a failure
 * ends without a call.
 */
#include "launch/views/update/BannerCache.h"

#include "base/Files.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/net/HttpService.h"
#include "engine/render/ResourceCache.h"
#include "launch/utils/LaunchUtils.h"

namespace lumora::launch {
namespace {

namespace fs = std::filesystem;

constexpr int kHttpOk = 200;

/// The directory also holds the save files, so the server may name nothing else.
bool isPictureName(const std::string& name) {
  const std::string extension = toLower(fs::path(name).extension().string());
  return isSafeRelativePath(name) && (extension == ".png" || extension == ".jpg" || extension == ".jpeg");
}

/// Deletes a file that does not.
bool decodes(const fs::path& file) {
  if (!isFile(file)) return false;
  if (ResourceCache::isReadablePicture(file.string())) return true;
  std::error_code ignored;
  // The error_code overload keeps a failed delete from throwing; the answer is false either way.
  fs::remove(file, ignored);
  return false;
}

}  // namespace

void fetchBanner(const Owner& owner, const std::string& url, std::function<void(const std::string& file)> show) {
  const auto name = getFilenameFromFullpath(url);
  if (!name || !isPictureName(*name)) return;
  const fs::path file = runtime().writablePath / *name;
  if (decodes(file)) return show(file);

  HttpService::current().get(owner, url, [file, show = std::move(show)](const HttpResponse& response) {
    // The order matters: a reply with another status never reaches the disk, and decoding needs
    // the written file.
    if (response.status == kHttpOk && writeFileAtomic(file, response.body) && decodes(file)) show(file);
  });
}

}  // namespace lumora::launch
