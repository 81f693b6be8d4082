// A video given by its address, played from the download cache by the platform's player.
#pragma once

#include <functional>
#include <string>

#include "app/uikit/ViewBase.h"
#include "base/Service.h"

namespace lumora {

enum class VideoEvent { kPlaying, kPaused, kStopped, kCompleted, kCannotPlay };
using VideoListener = std::function<void(VideoEvent)>;

/// A phone's shell makes one; a desktop has none.
class VideoPlayers : public Service<VideoPlayers> {
 public:
  virtual ~VideoPlayers() = default;

  /// A node of that size that plays the file at once, takes no touches and never goes full screen.
  virtual std::unique_ptr<Node> play(const std::string& file, Size size, VideoListener listener) = 0;
};

/// Shows nothing while the file downloads. Without a player the listener hears kCannotPlay, on the next frame.
class NetVideo : public NodeBase {
 public:
  NetVideo(std::string url, Size size, VideoListener listener);

  /// An empty address plays nothing.
  void setUrl(std::string url);
  const std::string& getUrl() const { return url_; }

 protected:
  void init() override { setUrl(url_); }

 private:
  bool playCachedFile();

  std::string url_;
  VideoListener listener_;
};

}  // namespace lumora
