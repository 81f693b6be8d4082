/*
 * Feeds a progress bar from the resource download. The starting status and each later event pass
 * through setStatus, which turns the status into a phase. The top bar adds a click and sends an
 * event when a new phase needs attention.
 */
#include "launch/views/regeng/RegengProgressMediator.h"

#include "launch/LaunchManager.h"

namespace lumora::launch {
namespace {

DownloadPhase phaseOf(RegengStatus status) {
  using enum RegengStatus;
  if (status == NONE || status == FLIST_COMPLETE) return DownloadPhase::kIdle;
  if (status == COMPLETE || status == BACK_COMPLETE) return DownloadPhase::kFinished;
  if (status == FAIL) return DownloadPhase::kFailed;
  // Whatever the tests above leave over counts as running, as would a status added later.
  return status == PAUSE ? DownloadPhase::kPaused : DownloadPhase::kRunning;
}

}  // namespace

void RegengProgressMediator::initUI() {
  setStatus(gLaunchMgr->getRegengManager().getStatus());
  regLaunchMsg(
      this, [this](const RegengChange& change) { setStatus(change.status); }, kRegengStatusEvents);
}

void RegengProgressMediator::setStatus(RegengStatus status) {
  // Stands before the early return so that the bar moves even when the status repeats.
  updateProgress(gLaunchMgr->getRegengManager().getProgress() * 100);
  const auto before = std::exchange(status_, status);
  if (before == status) return;
  showPhase(phaseOf(status));
  if (before && needsAttention(phaseOf(status))) onAttentionNeeded(status);
}

void RegengTopProgressMediator::initUI() {
  makeTopBar([] { sendLaunchMsg(EVENT_REGENG_TOP_BAR_CLICKED); });
  RegengProgressMediator::initUI();
}

void RegengTopProgressMediator::onAttentionNeeded(RegengStatus status) {
  sendLaunchMsg(EVENT_REGENG_AUTO_SHOW_ALERT, status);
}

}  // namespace lumora::launch
