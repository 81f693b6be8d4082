/*
 * Shows the progress and phase of the app download on a bar. Each event only triggers a new
 * reading of the manager, and setStatus changes the phase when the status differs from the last.
 * The top bar adds a click and an event for phases that need attention.
 */
#include "launch/views/update/UpdateProgressMediator.h"

#include "launch/LaunchManager.h"
#include "launch/utils/LaunchLog.h"

namespace lumora::launch {
namespace {

/// In the order of DownloadStatus.
constexpr DownloadPhase kPhases[] = {DownloadPhase::kWaiting,  DownloadPhase::kRunning, DownloadPhase::kRunning,
                                     DownloadPhase::kFinished, DownloadPhase::kFailed,  DownloadPhase::kPaused};

}  // namespace

void UpdateProgressMediator::initUI() {
  const auto refresh = [this] { setStatus(gLaunchMgr->getUpdateManager().getDownloadStatus()); };
  refresh();
  regLaunchMsg(this, refresh, kDownloadEvents);
}

void UpdateProgressMediator::setStatus(DownloadStatus status) {
  print_launch("UpdateProgressMediator:setStatus {}", static_cast<int>(status));
  updateProgress(gLaunchMgr->getUpdateManager().getProgress());
  const auto before = std::exchange(status_, status);
  if (before == status_) return;

  // The status is the index, so a value added to DownloadStatus needs an entry at the same place
  // in kPhases.
  const DownloadPhase phase = kPhases[static_cast<size_t>(*status_)];
  showPhase(phase);
  if (before && needsAttention(phase)) onAttentionNeeded(*status_);
}

void UpdateTopProgressMediator::initUI() {
  // Comes before the base initUI, which shows a status at once.
  makeTopBar([] { sendLaunchMsg(EVENT_UPDATE_TOP_BAR_CLICKED); });
  UpdateProgressMediator::initUI();
}

void UpdateTopProgressMediator::onAttentionNeeded(DownloadStatus status) {
  sendLaunchMsg(EVENT_UPDATE_AUTO_SHOW_ALERT, status);
}

}  // namespace lumora::launch
