// Leads from the logo to the game: fetches the channel document, picks the servers and runs the update scenes.
#pragma once

#include <functional>
#include <optional>

#include "base/Owner.h"
#include "base/Scheduler.h"
#include "launch/configs/LaunchStatusConfig.h"

namespace lumora::launch {

struct ChannelDocument;
enum class TransitionResult;

class LaunchMain : public Owner {
 public:
  /// `handOver` starts the game. It is called once, unless the player quits first.
  explicit LaunchMain(std::function<void()> handOver) : handOver_(std::move(handOver)) {}

  void start();

  /// The scene that was shown last.
  LaunchStatus status() const { return status_; }
  /// Nothing until a good answer has come.
  std::optional<VersionStatus> getVersionStatus() const { return versionStatus_; }

 private:
  void requestVersion();
  void responseVersion(const std::optional<ChannelDocument>& document);
  /// False, with nothing changed, when the document yields no login server.
  bool chooseServers(const ChannelDocument& document);
  void didGetData(const ChannelDocument& document);
  void didFail();

  void showTransitionScene();
  void transitionSceneDidShow(TransitionResult result);
  /// Goes on with the first thing that is still to be waited for or shown.
  void proceed();
  void updateSceneDidShow();
  void startApp();

  std::function<void()> handOver_;
  LaunchStatus status_ = LaunchStatus::NONE;
  std::optional<VersionStatus> versionStatus_;
  Timer retry_;
};

}  // namespace lumora::launch
