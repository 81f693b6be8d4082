/*
 * Finds the video in the download cache, or fetches it and waits for its download event. Both ways
 * end in playCachedFile(), which swaps the node's child for a new player.
 */
#include "app/uikit/NetVideo.h"

#include "app/network/DownloadManager.h"
#include "app/uikit/NetImage.h"

namespace lumora {

NetVideo::NetVideo(std::string url, Size size, VideoListener listener)
    : url_(std::move(url)), listener_(std::move(listener)) {
  setContentSize(size);
}

void NetVideo::setUrl(std::string url) {
  stopListening(*this);
  url_ = std::move(url);
  if (url_.empty()) return;
  if (!VideoPlayers::currentOrNull()) {
    // Put off by a frame, so the listener is not called from inside setUrl() or init().
    performWithDelay([this] { listener_(VideoEvent::kCannotPlay); }, 0);
    return;
  }
  if (playCachedFile()) return;
  // Registered before the download is requested, so its event cannot be missed.
  regMsg(
      this, [this] { playCachedFile(); }, downloadedEvent(url_));
  gDownloadMgr->downloadImage(url_);
}

bool NetVideo::playCachedFile() {
  const auto file = findDownloaded(url_);
  if (!file) return false;
  unregAllMsg(this);
  removeAllChildren();
  Node* player = addChild(VideoPlayers::current().play(*file, contentSize(), whileAlive(listener_)));
  player->setAnchorPoint(kAnchorCenter);
  player->setPosition(contentSize().center());
  return true;
}

}  // namespace lumora
