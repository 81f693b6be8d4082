// A picture given by its address: from the download cache at once, else a default picture until it has arrived.
#pragma once

#include <string>

#include "app/uikit/ViewBase.h"

namespace lumora {

class Sprite;

inline constexpr std::string_view kLoadingPicture = "image/icon_default/icon_default_load.png";

/// The picture is centred in the node and, when that has a size, fitted inside it. A download that fails, or that is no
/// picture, leaves the default.
class NetImage : public NodeBase {
 public:
  /// The default is "#frame.png" or a file; without one nothing shows meanwhile.
  explicit NetImage(std::string url = {}, std::string_view defaultSpriteName = {}, Size size = {});

  /// Forgets the download awaited for an earlier address.
  void setUrl(std::string url);
  const std::string& getUrl() const { return url_; }
  void setDefaultSpriteName(std::string name) { defaultSpriteName_ = std::move(name); }
  const std::string& getDefaultSpriteName() const { return defaultSpriteName_; }

  /// Empty hides the picture.
  void setSpriteFrame(std::string_view source);
  Sprite& getSprite() const { return *sprite_; }

 protected:
  void init() override;
  void onContentSizeChanged() override;
  /// Goes on waiting for its download while it is out of the scene, as in a list cell that is kept for reuse.
  void onExitTransitionStart() override { stopAllActions(); }

 private:
  void showFile(const std::string& path);
  void showDefault();

  std::string url_;
  std::string defaultSpriteName_;
  Weak<Sprite> sprite_;
};

/// Puts a NetImage in the place of a layout's node, at that node's size unless another is given.
NetImage* convertCcsNodeToNetImage(Node& node, std::string url, std::optional<Size> size = std::nullopt,
                                   std::string_view defaultSpriteName = kLoadingPicture);

/// The cached file of an address, when there is one.
std::optional<std::string> findDownloaded(std::string_view url);
/// Fetches a picture, by name or address, ahead of its use unless it is cached.
void checkDownloadImage(std::string_view name);

}  // namespace lumora
