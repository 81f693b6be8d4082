#include "app/network/DownloadManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "app/utils/Logging.h"
#include "app/utils/MsgManager.h"
#include "app/utils/Utils.h"
#include "base/Files.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "engine/net/HttpService.h"

namespace lumora {
namespace {

constexpr size_t kHeadPicturesWorthCleaning = 6;
constexpr double kHeadCleanUpDelay = 1;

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

DownloadManager::DownloadManager() : imageDirPath_(getFilePath("image/")) {
  std::error_code ignored;
  makeFolder(imageDirPath_, ignored);
  runtime().files.addFront(imageDirPath_);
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
  if (!bytes || !saveFile(getImageSavePath(name), *bytes, /*inWritable=*/false)) return;
  for (const std::string& url : urls) sendMsg(downloadedEvent(url));
}

std::string DownloadManager::getImageSavePath(std::string_view name) const { return imageDirPath_ + std::string(name); }

std::string DownloadManager::getImageFullPath(std::string_view name) const {
  return runtime().files.find(name).value_or(getImageSavePath(name));
}

std::optional<std::string> DownloadManager::getImageFullPathWithUrl(std::string_view url) const {
  const auto name = cacheFileName(url);
  return name ? std::optional(getImageFullPath(*name)) : std::nullopt;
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
