// What the progress bars of both kinds of update have in common.
#pragma once

#include <optional>

#include "base/Scheduler.h"
#include "launch/views/Mediator.h"

namespace lumora {
class Label;
class ProgressBar;
class Sprite;
}  // namespace lumora

namespace lumora::launch {

/// How a download looks.
enum class DownloadPhase { kIdle, kWaiting, kRunning, kFinished, kFailed, kPaused };

/// Ended or stopped: the player's turn.
constexpr bool needsAttention(DownloadPhase phase) { return phase >= DownloadPhase::kFinished; }

/// A bar with a percentage and a status icon.
class ProgressMediator : public Mediator {
 public:
  void updateProgress(double percent);

 protected:
  explicit ProgressMediator(Node& component);

  void showPhase(DownloadPhase phase);
  /// Makes this the slim bar at the top of a game scene, which can be clicked and glows for attention.
  void makeTopBar(std::function<void()> onClick);

 private:
  void showIcon(DownloadPhase phase);
  void showGlow(DownloadPhase phase, std::string_view colour);

  Sprite& background_;
  ProgressBar& bar_;
  Label& text_;
  Sprite& icon_;
  Node& iconMark_;
  /// Of a top bar only.
  Widget* panel_ = nullptr;
  Sprite* glow_ = nullptr;
  Timer translucency_;
};

}  // namespace lumora::launch
