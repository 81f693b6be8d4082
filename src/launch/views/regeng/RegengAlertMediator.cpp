/*
 * Keeps a dialog in step with the status of a resource download. initUI shows the status that the
 * manager holds and then listens for changes; both go through setStatus, which renews the buttons,
 * text, countdown and visibility. Clicks arrive by button title and either call the manager or
 * send an event to the host.
 */
#include "launch/views/regeng/RegengAlertMediator.h"

#include <fmt/format.h>

#include "base/Bounded.h"
#include "base/Runtime.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "launch/LaunchManager.h"
#include "launch/views/regeng/RegengProgressMediator.h"

namespace lumora::launch {
namespace {

constexpr int kSecondsBeforeHiding = 10;
constexpr Color kWaitingTint{188, 188, 188};

}  // namespace

RegengAlertMediator::RegengAlertMediator(Node& component)
    : AlertMediator(component), countdown_(findViewByName<Label>("Text_countdown")) {}

std::string RegengAlertMediator::getProgressText(double done, double total) {
  // A total of zero gives 0 instead of a division by zero; 3 of 12 gives 25.
  return fmt::format(StrProgressFormat, total > 0 ? wholeOf<int>(done / total * 100) : 0);
}

void RegengAlertMediator::initUI() {
  attach<RegengProgressMediator>(findViewByName("node_alert_progress_bar"));
  setStatus(gLaunchMgr->getRegengManager().getStatus());
  regLaunchMsg(
      this, [this](const RegengChange& change) { setStatus(change.status); }, kRegengStatusEvents);
}

void RegengAlertMediator::onClicked(std::string_view title) {
  RegengLaunchManager& manager = gLaunchMgr->getRegengManager();
  // The click is reported before the manager acts on it. The status can be dereferenced because
  // initUI has set it.
  gLaunchMgr->getSTManager().stRegengAlertOnClicked(manager.getNewResForce(), *status_, title);
  if (title == kTitleDownload || title == kTitleResume) {
    if (!isOnWifi()) manager.setNonWifiDownload(true);
    manager.startDownloadFile();
  }
  if (title == kTitleHide) manager.hideRegeng();
  if (title == kTitleHide || title == kTitleIgnore || title == kTitleEnter) sendLaunchMsg(EVENT_REGENG_ALERT_CANCEL);
  if (title == kTitleExit) sendLaunchMsg(EVENT_REGENG_ALERT_EXIT);
}

void RegengAlertMediator::setStatus(RegengStatus status) {
  // An empty optional differs from every status, so the first call passes and only repeats stop
  // here.
  if (std::exchange(status_, status) == status) return;
  const RegengLaunchManager& manager = gLaunchMgr->getRegengManager();
  const bool forced = manager.getNewResForce();
  gLaunchMgr->getSTManager().stRegengAlertStatusChange(forced, status);

  updateButtons(StrRegengBtnTitle(forced, status, manager.getFailure()),
                (panel_.contentSize().height - infoPanel_.contentSize().height) / 2);
  // Any other status passes 0, which also cancels a countdown still running from the download.
  countDown(status == RegengStatus::DOWNLOADING && left_.isVisible() ? kSecondsBeforeHiding : 0);
  info_.setText(StrRegengInfo(status, manager.getTotalDownloadSize() / kBytesPerMegabyte, manager.getFailure()));
  updateNowifiWarningLabel();

  // A small download bothers the player only when the game cannot start without it. The size is not known before the
  // list is in, so this is asked every time.
  const bool isSmall = manager.isSmallResDownload();
  const bool isStuck = status == RegengStatus::FAIL || status == RegengStatus::PAUSE;
  setVisible(!isSmall || (isStuck && forced));
  // The dialog stays hidden in this case, so no button could close it and the host is told
  // directly.
  if (isSmall && isStuck && !forced) sendLaunchMsg(EVENT_REGENG_ALERT_CANCEL);
}

// Each call shows one number and schedules the next with one second less, so 10 reaches 0 after
// ten seconds and the button, if visible, works again. Cancelling first keeps two chains from
// counting at once.
void RegengAlertMediator::countDown(int seconds) {
  countdownTimer_.cancel();
  countdown_.setVisible(seconds > 0);
  left_.setColor(seconds > 0 ? kWaitingTint : kWhite);
  left_.setEnabled(seconds == 0 && left_.isVisible());
  if (seconds == 0) return;
  countdown_.setText(fmt::format(StrRegengCountDownFormat, seconds));
  countdownTimer_ = runtime().scheduler.after(*this, 1, [this, seconds] { countDown(seconds - 1); });
}

}  // namespace lumora::launch
