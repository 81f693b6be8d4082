#include "app/network/DownloadManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "app/utils/Logging.h"
#include "app/utils/MsgManager.h"
#include "app/utils/Utils.h"
#include "base/Errors.h"
#include "base/Files.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "engine/net/HttpService.h"
#include "engine/render/Bitmap.h"

namespace lumora {
namespace {

constexpr size_t kHeadPicturesWorthCleaning = 6;
constexpr double kHeadCleanUpDelay = 1;
/// A picture waits under its hidden name with this ending until it is known to decode.
constexpr std::string_view kReceivedSuffix = ".part";

bool hasExtension(std::string_view name) {
  const size_t dot = name.rfind('.');
  return dot != std::string_view::npos && dot + 1 < name.size() &&
         std::ranges::all_of(name.substr(dot + 1), [](unsigned char c) { return std::isalnum(c); });
}

std::optional<std::string> cacheFileName(std::string_view url) {
  if (url.empty()) return std::nullopt;
  const size_t slash = url.rfind('/');
  const bool hasFolder = slash != std::string_view::npos && slash > 0;
  std::string name(slash == std::string_view::npos ? url : url.substr(slash + 1));
  if (!hasFolder || !hasExtension(name)) name += ".jpg";
  // The address comes from a server: a backslash or a NUL in it must not steer where the file goes.
  return isSafeRelativePath(name) ? std::optional(name) : std::nullopt;
}

/// An address without a scheme, as the item catalogue's icons have ("icon_img/" and a name), lies on the icon server.
std::string fetchedAddress(std::string_view url) {
  if (url.find("://") != std::string_view::npos) return std::string(url);
  if (url.starts_with('/')) url.remove_prefix(1);
  return hostSetting("iconImageHost") + "/" + std::string(url);
}

bool isPicture(std::string_view name) {
  const std::string lower = toLower(name);
  return lower.ends_with(".png") || lower.ends_with(".jpg") || lower.ends_with(".jpeg");
}

bool decodes(const std::string& path) {
  try {
    return !Bitmap::loadWhole(path).pixels.empty();
  } catch (const ResourceError&) {
    return false;
  }
}

std::vector<std::string> headPicturesIn(const std::string& directory) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(directory, ignored)) {
    const std::string name = entry.path().filename();
    if (name.ends_with("_b.jpg") || name.ends_with("_s.jpg")) names.push_back(name);
  }
  return names;
}

}  // namespace

DownloadManager::DownloadManager() : imageDirPath_(getFilePath(fmt::format("{}/", kDownloadCacheFolder))) {
  std::error_code ignored;
  makeFolder(imageDirPath_, ignored);
  // A kill between the write and the rename leaves a picture under its hidden name, which no download takes again.
  for (const auto& entry : std::filesystem::directory_iterator(imageDirPath_, ignored)) {
    const std::string name = entry.path().filename();
    if (name.starts_with('.') && name.ends_with(kReceivedSuffix)) std::filesystem::remove(entry.path(), ignored);
  }
  // A picture from outside never stands in for the game's own.
  runtime().files.keepOut(imageDirPath_);
}

bool DownloadManager::downloadImage(const std::string& url) {
  print_http("downloadImage {}", url);
  const auto name = cacheFileName(url);
  if (!name) return false;

  const bool isRunning = downloadFileDict_.contains(*name);
  downloadFileDict_[*name].insert(url);
  if (isRunning) {
    print_http("     did startDownload");
    return true;
  }
  HttpService::current().get(owner_, fetchedAddress(url), [this, name](const HttpResponse& response) {
    finishDownload(*name, response.status == 200 ? std::optional(response.body) : std::nullopt);
  });
  return true;
}

void DownloadManager::finishDownload(const std::string& name, const std::optional<std::string>& bytes) {
  const std::set<std::string> urls = std::move(downloadFileDict_.extract(name).mapped());
  if (!bytes) return;
  // A reply that ends with its connection looks whole when it was cut. A picture is kept once it decodes, so that it
  // is never kept half.
  const std::string path = getImageSavePath(name);
  const std::string received = isPicture(name) ? getImageSavePath(fmt::format(".{}{}", name, kReceivedSuffix)) : path;
  if (!saveFile(received, *bytes, /*inWritable=*/false)) return;
  if (received != path) {
    std::error_code error;
    if (!decodes(received)) {
      print_http("     {} does not decode, not kept", name);
      std::filesystem::remove(received, error);
      return;
    }
    std::filesystem::rename(received, path, error);
    if (error) return;
    soundPictures_.insert(path);
  }
  for (const std::string& url : urls) sendMsg(downloadedEvent(url));
}

std::string DownloadManager::getImageSavePath(std::string_view name) const { return imageDirPath_ + std::string(name); }

std::string DownloadManager::getImageFullPath(std::string_view name) const {
  std::string saved = getImageSavePath(name);
  if (isFile(saved)) return saved;
  return runtime().files.find(name).value_or(saved);
}

std::optional<std::string> DownloadManager::getImageFullPathWithUrl(std::string_view url) const {
  const auto name = cacheFileName(url);
  return name ? std::optional(getImageFullPath(*name)) : std::nullopt;
}

std::optional<std::string> DownloadManager::getDownloadedPath(std::string_view url) {
  const auto name = cacheFileName(url);
  if (!name) return std::nullopt;
  const std::string path = getImageFullPath(*name);
  if (!runtime().files.exists(path)) return std::nullopt;
  if (!isPicture(*name) || soundPictures_.contains(path)) return path;
  if (decodes(path)) {
    soundPictures_.insert(path);
    return path;
  }
  // Only a file of the cache; a packaged one is hidden by the download.
  if (path == getImageSavePath(*name)) removeDownloadImage(*name);
  return std::nullopt;
}

void DownloadManager::removeDownloadImage(std::string_view name) {
  std::error_code ignored;
  if (isSafeRelativePath(name)) std::filesystem::remove(getImageSavePath(name), ignored);
}

void DownloadManager::removeUserHeaderIcon() {
  if (headCleanUp_.pending() || headPicturesIn(imageDirPath_).size() < kHeadPicturesWorthCleaning) return;
  headCleanUp_ = runtime().scheduler.after(owner_, kHeadCleanUpDelay, [this] {
    for (const std::string& name : headPicturesIn(imageDirPath_)) removeDownloadImage(name);
  });
}

}  // namespace lumora
