/*
 * Runs the dialog for a new app version. getUpdateLayoutName picks a layout by what the update
 * offers, and initUI fills in the award, the banner and the texts before it shows the first
 * status. After that, download events lead to setStatus, while clicks call the update manager or
 * send an event to the host.
 */
#include "launch/views/update/UpdateAlertMediator.h"

#include "engine/render/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "launch/LaunchManager.h"
#include "launch/utils/LaunchLog.h"
#include "launch/views/update/BannerCache.h"

namespace lumora::launch {
namespace {

/// The panel grows with the version's notes; the title and the message hang from its top.
constexpr float kHeightWithoutText = 310;
constexpr float kTitleDepth = 60;
constexpr float kInfoDepth = 136;
constexpr float kInfoDropWithoutButtons = 30;
constexpr float kLoneAwardScale = 1.2f;

}  // namespace

std::string UpdateAlertMediator::getUpdateLayoutName() {
  UpdateManager& manager = gLaunchMgr->getUpdateManager();
  // With a banner and an award the name ends in node_update_banner_award_alert, with neither in
  // node_update_alert. addAward and showBanner look up views by name, so these conditions must
  // match those under which they run.
  return fmt::format("ccs/launch/update/node_update_{}{}alert", manager.getData().newAppBanner.empty() ? "" : "banner_",
                     manager.getNewAppAward() ? "award_" : "");
}

void UpdateAlertMediator::initUI() {
  // The dialog leaves the download's progress to the bar at the top of the game.
  findViewByName("node_alert_progress_bar").setVisible(false);
  UpdateManager& manager = gLaunchMgr->getUpdateManager();
  if (const auto& award = manager.getNewAppAward()) addAward(*award);
  // An empty address yields no picture name, so showBanner does not run in a layout chosen without
  // a banner. A kept picture is shown before this call returns.
  fetchBanner(*this, manager.getData().newAppBanner, [this](const std::string& file) { showBanner(file); });
  // The version and the notes must be set before setStatus, which writes them into the message.
  version_ = manager.getNewAppVer();
  notes_ = manager.getNewVerInfo();
  setStatus(manager.getDownloadStatus());
  regLaunchMsg(
      this, [this](const DownloadChange& change) { setStatus(change.status); }, kDownloadEvents);
}

void UpdateAlertMediator::onClicked(std::string_view title) {
  UpdateManager& manager = gLaunchMgr->getUpdateManager();
  print_launch("UpdateAlertMediator:onClicked {}", title);
  // Reported before the manager acts, so the status is the one at the time of the click.
  gLaunchMgr->getSTManager().stUpdateAlertOnClicked(manager.getNewAppForce(), manager.getNewAppSilence(),
                                                    manager.getDownloadStatus(), title);
  if (title == kTitleDownload) manager.startDownload();
  if (title == kTitleResume) manager.resumeDownload();
  if (title == kTitleInstall) manager.install();
  if (title == kTitleIgnore || title == kTitleIgnoreInstall) sendLaunchMsg(EVENT_UPDATE_ALERT_CANCEL);
  if (title == kTitleHide) sendLaunchMsg(EVENT_UPDATE_ALERT_HIDE);
  if (title == kTitleExit) sendLaunchMsg(EVENT_UPDATE_ALERT_EXIT);
}

void UpdateAlertMediator::setStatus(DownloadStatus status) {
  // The optional is empty at first, so the starting status always gets through; repeats are
  // neither reported nor drawn again.
  if (std::exchange(status_, status) == status) return;
  const UpdateManager& manager = gLaunchMgr->getUpdateManager();
  gLaunchMgr->getSTManager().stUpdateAlertStatusChange(manager.getNewAppForce(), manager.getNewAppSilence(), status);
  updateButtons(titles(manager.getNewAppForce(), status), infoY_ - kInfoDropWithoutButtons);
  updateInfoLabel(status);
  updateNowifiWarningLabel();
}

void UpdateAlertMediator::updateInfoLabel(DownloadStatus status) {
  const std::string text = StrUpdateInfo(status, version_);
  // Only NONE shows the notes and resizes the panel. Any other status replaces the text and leaves
  // the panel's height as it was.
  if (status != DownloadStatus::NONE) return info_.setText(text);

  info_.setText(notes_.empty() ? text : text + "\n" + notes_);
  // Read after setText, since the height depends on the new text. A text 90 high gives a panel of
  // 400, with the title at 340 and the message at 264.
  const float height = kHeightWithoutText + info_.contentSize().height;
  panel_.setContentSize({panel_.contentSize().width, height});
  findViewByName("alert_title").setPositionY(height - kTitleDepth);
  infoPanel_.setPositionY(height - kInfoDepth);
}

void UpdateAlertMediator::addAward(const std::vector<UpdateAward>& award) {
  const auto hide = [this](std::initializer_list<const char*> names) {
    for (const char* name : names) findViewByName(name).setVisible(false);
  };
  const auto write = [this](const char* name, double count) {
    findViewByName<BitmapLabel>(name).setText(numberText(count));
  };

  // Two awards fill the small places by kind, so their order does not matter; a single one takes
  // the big place. Any other number leaves the layout untouched.
  if (award.size() == 2) {
    hide({"ImageView_goldBig", "BitmapFontLabel_goldBig"});
    for (const auto& [id, count] : award) {
      if (id == UpdateAward::Kind::kGold) write("BitmapFontLabel_goldSmall", count);
      if (id == UpdateAward::Kind::kDiamond) write("BitmapFontLabel_diamondSmall", count);
    }
  } else if (award.size() == 1) {
    hide({"ImageView_goldSmall", "BitmapFontLabel_goldSmall", "ImageView_diamondSmall", "BitmapFontLabel_diamondSmall",
          "LineSprite"});
    Sprite& icon = findViewByName<Sprite>("ImageView_goldBig");
    // Only diamonds change the picture; the count goes to the same big label for either kind.
    if (award[0].id == UpdateAward::Kind::kDiamond) icon.setImage("#launch_update_award_icon_02.png");
    icon.setScale(kLoneAwardScale);
    write("BitmapFontLabel_goldBig", award[0].count);
  }
}

void UpdateAlertMediator::showBanner(const std::string& file) {
  Node& placeholder = findViewByName("ImageView_banner");
  // Hidden rather than removed, because the banner takes its anchor and position from it. The
  // position is copied unconverted, so it must make sense inside Panel_banner.
  placeholder.setVisible(false);
  Sprite* banner = findViewByName("Panel_banner").add<Sprite>(file);
  banner->setName("banner");
  banner->setAnchorPoint(placeholder.anchorPoint());
  banner->setPosition(placeholder.position());
}

}  // namespace lumora::launch
