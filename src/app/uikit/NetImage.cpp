/*
 * Shows a picture by its URL, scaled to fit the node. setUrl uses the downloaded file if there is
 * one; otherwise it shows the default and waits for the download's event. Each change of picture
 * ends in onContentSizeChanged, which fits the sprite anew.
 */
#include "app/uikit/NetImage.h"

#include <algorithm>

#include "app/network/DownloadManager.h"
#include "app/uikit/NodeEx.h"
#include "app/utils/ResourceNames.h"
#include "engine/render/ResourceCache.h"
#include "engine/render/Sprite.h"

namespace lumora {

NetImage::NetImage(std::string url, std::string_view defaultSpriteName, Size size)
    : url_(std::move(url)), defaultSpriteName_(defaultSpriteName) {
  setContentSize(size);
}

void NetImage::init() {
  sprite_ = add<Sprite>();
  setUrl(url_);
}

void NetImage::setUrl(std::string url) {
  // Stops listening for the former URL, whose download may still be running.
  unregAllMsg(this);
  url_ = std::move(url);
  if (const auto path = findDownloaded(url_)) return showFile(*path);
  showDefault();
  if (url_.empty()) return;

  const auto onDownloaded = [this] {
    unregAllMsg(this);
    if (const auto path = findDownloaded(url_)) showFile(*path);
  };
  // Listens before asking, so that a download that ends at once is still heard.
  regMsg(this, onDownloaded, downloadedEvent(url_));
  gDownloadMgr->downloadImage(url_);
}

void NetImage::showFile(const std::string& path) {
  if (!ResourceCache::isReadablePicture(path)) return showDefault();
  setSpriteFrame(path);
}

void NetImage::showDefault() {
  const bool exists = !defaultSpriteName_.empty() && ResourceCache::current().hasImage(defaultSpriteName_);
  setSpriteFrame(exists ? defaultSpriteName_ : "");
}

void NetImage::setSpriteFrame(std::string_view source) {
  sprite_->setImage(source);
  sprite_->setVisible(!source.empty());
  onContentSizeChanged();
}

void NetImage::onContentSizeChanged() {
  // The constructor sets the size before init has made the sprite.
  if (!sprite_) return;
  const Size box = contentSize();
  const Size picture = sprite_->imageSize();
  // A side of zero, in the box or the picture, leaves the scale at 1 and avoids a division by
  // zero.
  const bool fits = std::min({box.width, box.height, picture.width, picture.height}) > 0;
  // The smaller ratio keeps the whole picture inside: 200 by 200 in a box of 100 by 50 gives 0.25,
  // so 50 by 50.
  sprite_->setScale(fits ? std::min(box.width / picture.width, box.height / picture.height) : 1);
  sprite_->setPosition(box.center());
}

NetImage* convertCcsNodeToNetImage(Node& node, std::string url, std::optional<Size> size,
                                   std::string_view defaultSpriteName) {
  return replaceNode(node, create<NetImage>(std::move(url), defaultSpriteName, size.value_or(node.contentSize())));
}

std::optional<std::string> findDownloaded(std::string_view url) { return gDownloadMgr->getDownloadedPath(url); }

void checkDownloadImage(std::string_view name) {
  const std::string url = NetImageUrl(name);
  if (!findDownloaded(url)) gDownloadMgr->downloadImage(url);
}

}  // namespace lumora
