/*
 * Carries one hot update from the file list to the installed folder. start() takes a stored list
 * or fetches one, initDownloadQueue() compares it with what the device has, and loopDownloadFile()
 * and didDownloadFile() then take turns until queue_ is empty and updateComplete() installs or, in
 * the background, only reports. An empty update_ means that the lists must be read again, so the
 * error paths reset it when the list or the downloads can no longer be relied on.
 */
#include "launch/models/regeng/RegengManager.h"

#include "base/Files.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "common/LaunchState.h"
#include "launch/LaunchManager.h"
#include "launch/utils/LaunchLog.h"

namespace lumora::launch {
namespace {

// With 3 of 4 files finished the reported progress is 0.75 * 0.9 = 0.675; in the background, where
// no install follows, it is 0.75.
constexpr double kDownloadShare = 0.9;

// The pointer leads into `map` and is good only while that entry lives.
const std::string* find(const Md5Map& map, std::string_view file) {
  const auto found = map.find(file);
  return found == map.end() ? nullptr : &found->second;
}

bool lists(const Md5Map& map, const FileRecord& record) {
  const std::string* md5 = find(map, record.file);
  return md5 && *md5 == record.md5;
}

}  // namespace

// downloadFile() puts the encoded file name straight after this, so the path has to bring its own
// closing slash.
std::string fileBaseUrl(const HotUpdateOffer& offer) {
  return offer.path ? gLaunch->LaunchParamHttpUrl() + "/" + *offer.path : "";
}

bool isOnWifi() { return gLaunchMgr->getAppMiddleManager().app_getNetworkType() == NetworkType::kWiFi; }

RegengManager::RegengManager() : installed_(runtime().writablePath), downloads_(runtime().writablePath) {}

void RegengManager::start() {
  // Must come first, since flistSource() is built from offer_.
  offer_ = getOffer();
  if (const auto stored = downloads_.storedFlist(flistSource())) return didDownloadFlist(*stored);
  downloadFlist();
}

// Ignored while a fetch is under way, so that two loops never work on one queue. After PAUSE or a
// network failure queue_ is still filled, and the loop goes on with the file at its front.
void RegengManager::startDownloadFile() {
  using enum RegengStatus;
  const bool isAtRest = status_ == NONE || status_ == FLIST_COMPLETE || status_ == FAIL || status_ == PAUSE;
  if (!isAtRest) return;
  if (!update_) return start();
  dispatchStatus({downloadingStatus(), 0});
  loopDownloadFile();
}

// Files finished in an earlier run count as well: 8 changed files with 2 still queued give 0.75.
// An update without changed files counts as finished, which also avoids dividing by zero.
double RegengManager::getProgress() const {
  if (!update_) return 0;
  const size_t total = update_->changed.size();
  return total == 0 ? 1 : static_cast<double>(total - queue_.size()) / static_cast<double>(total);
}

bool RegengManager::isDidDownloadServerFlist() const { return isFile(downloads_.path() / kServerFlistName); }

void RegengManager::downloadFile(const std::string& name, const std::string& md5, int attempts, const FetchDone& done) {
  fetchChecked(*this, fileBaseUrl(offer_) + percentEncode(name, "/"), {.md5 = md5}, attempts, done);
}

void RegengManager::downloadFlist() {
  dispatchStatus({RegengStatus::FLIST_DOWNLOADING, 0});
  // The list is fetched without a digest, so readServerFlist() is the first to judge its content,
  // after it has been stored.
  downloadFile(kServerFlistName, "", kAttempts, [this](const Fetched& fetched) {
    if (!fetched.body) return updateFail();
    if (std::error_code error; !downloads_.storeFlist(*fetched.body, flistSource(), error)) return storeFail(error);
    didFetchFlist_ = true;
    didDownloadFlist(*fetched.body);
  });
}

// Takes stored and fetched lists alike. An unreadable one is deleted, or the next try would read
// it again instead of fetching. FLIST_COMPLETE goes out last because its handler may start the
// downloads at once and needs the queue ready.
void RegengManager::didDownloadFlist(std::string_view deflated) {
  auto listed = readServerFlist(deflated);
  if (!listed) {
    downloads_.deleteFlist();
    return updateFail();
  }
  update_ = {.resVersion = offer_.resCode, .listed = std::move(*listed), .downloads = downloads_.path()};
  initDownloadQueue();
  dispatchStatus({RegengStatus::FLIST_COMPLETE, 0});
}

// Sorts the server's files into three groups: those the device already has, those in `changed`
// that lie finished in the downloads, and those that are also queued. If the installed digest
// differs, the file is changed even when the packaged one matches.
void RegengManager::initDownloadQueue() {
  const auto packagedList = runtime().files.read(kServerFlistName);
  if (!packagedList) print_launch("src里面的flist不存在");
  const Md5Map packaged = readPackagedFlist(packagedList.value_or(""));
  const Md5Map installed = installed_.digests();
  const Md5Map finished = downloads_.openFinishedList();

  queue_.clear();
  totalDownloadSize_ = 0;
  for (const FileRecord& record : update_->listed) {
    // An installed file hides the packaged one.
    if (lists(find(installed, record.file) ? installed : packaged, record)) continue;
    update_->changed.push_back(record);
    totalDownloadSize_ += record.size;
    // The noted digest is compared first, so holds() looks at the disk only for files that were
    // noted as finished.
    if (!lists(finished, record) || !downloads_.holds(record)) queue_.push_back(record);
  }
}

// A record leaves the queue only after its file is stored, so a failed file is the first to be
// fetched on the next try.
void RegengManager::loopDownloadFile() {
  if (queue_.empty()) return updateComplete();
  downloadFile(queue_.front().file, queue_.front().md5, kAttempts, [this](const Fetched& fetched) {
    if (fetched.isMismatch) return dropOutdatedFlist();
    if (!fetched.body) return updateFail();
    if (std::error_code error; !downloads_.store(queue_.front(), *fetched.body, error)) return storeFail(error);
    queue_.pop_front();
    didDownloadFile();
  });
}

// The empty queue is tested before the network, so the last file leads to the install and not to a
// pause. The network is asked after each file, so leaving Wi-Fi takes effect between two files.
void RegengManager::didDownloadFile() {
  dispatchStatus({downloadingStatus(), getProgress() * (backDownload_ ? 1 : kDownloadShare)});
  if (queue_.empty()) return updateComplete();
  if (!isOnWifi() && !isSmallResDownload() && !nonWifiDownload_) return dispatchStatus({RegengStatus::PAUSE});
  if (kIsDebug()) return nextFileWithDebugAids();
  loopDownloadFile();
}

// A stored value of 4 makes the download fail when 4 files remain. The next try fetches one before
// it comes here again, so it passes that point with 3. The queue is never empty here, so 0 matches
// nothing.
void RegengManager::nextFileWithDebugAids() {
  const auto& store = gLaunchMgr->getUserDefaultManager();
  const int64_t remaining = std::ssize(queue_);
  if (remaining == store.getValueForKey(kDebugDownloadFailIndex1) ||
      remaining == store.getValueForKey(kDebugDownloadFailIndex2)) {
    return updateFail();
  }
  const double rest = store.getValueForKey(kDebugMinDownloadDuration);
  if (rest <= 0) return loopDownloadFile();
  runtime().scheduler.after(*this, rest, [this] { loopDownloadFile(); });
}

void RegengManager::updateComplete() {
  if (backDownload_) return dispatchStatus({RegengStatus::BACK_COMPLETE, 1});
  if (std::error_code error; !installed_.install(*update_, error)) {
    // A download may have gone missing, so another try looks at all of them again.
    update_.reset();
    if (error == contentRefused()) return updateFail(RegengFailure::kContent);
    if (!isDiskFull(error)) return updateFail();
    // storeFail() takes the downloads for deleted when the disk is full; after a failed install
    // that has to be done here.
    downloads_.remove();
    return storeFail(error);
  }
  // The downloads may go only now, as install() reads the changed files from them.
  didInstall(update_->resVersion);
  downloads_.remove();
  dispatchStatus({RegengStatus::COMPLETE, 1});
}

void RegengManager::updateFail(RegengFailure failure) {
  // Set before the dispatch, so that a listener to FAIL can already read the reason.
  failure_ = failure;
  dispatchStatus({RegengStatus::FAIL});
}

// On other errors update_ and queue_ stay, and the next try resumes with the same file.
void RegengManager::storeFail(const std::error_code& error) {
  print_launch("写入失败: {}", error.message());
  if (!isDiskFull(error)) return updateFail();
  // The folder has deleted the downloads to free the room, so the next try begins with the lists.
  update_.reset();
  queue_.clear();
  updateFail(RegengFailure::kDiskFull);
}

void RegengManager::dropOutdatedFlist() {
  // The server keeps sending another file than the list promised: the update was packed again under the same number
  // since the list was stored. The files that still match are kept, and the fresh list says which those are.
  print_launch("文件与列表不符, 重新获取列表: {}", queue_.front().file);
  downloads_.deleteFlist();
  update_.reset();
  // One that was fetched in this run is simply wrong; the player's next try fetches it again.
  if (didFetchFlist_) return updateFail();
  // Without a stored list this fetches one and sets didFetchFlist_, so a second mismatch ends in
  // FAIL and not in a loop.
  start();
}

RegengStatus RegengManager::downloadingStatus() const {
  return backDownload_ ? RegengStatus::BACK_DOWNLOADING : RegengStatus::DOWNLOADING;
}

// Version 1.2, resource 57 and path "a/" give "1.2,57,a/". A change in any of them makes the
// stored list count as another update's.
std::string RegengManager::flistSource() const {
  return fmt::format("{},{},{}", LaunchState::kAppVersion, offer_.resCode, offer_.path.value_or(""));
}

}  // namespace lumora::launch
