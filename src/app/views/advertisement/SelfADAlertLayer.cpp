/*
 * Shows a promotion as a picture, with a video added on phones, while a countdown runs. The ad
 * ends when the video completes, or when the countdown is at zero and no video is playing. Both
 * ways lead to end, which has the base class show the close button and report the end and the
 * reward.
 */
#include "app/views/advertisement/SelfADAlertLayer.h"

#include <fmt/format.h>

#include "app/network/DownloadManager.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/NetVideo.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "common/LaunchState.h"
#include "common/NativeSide.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr Size kPictureSize{720, 1080};
constexpr Size kVideoSize{544, 976};

std::string addressOf(const std::string& path) { return gLaunch->LaunchResPath() + path; }

}  // namespace

void SelfADAlertLayer::init() {
  setLayout("ccs/app/alert/layer_self_ad");
  setCloseButton();
  // The button already pulses through its own scale action, so a press adds no change of scale.
  setClickHandler(*this, "btnDownload", [this] { downloadOnClicked(); }, {.scaleChange = 0})
      ->runAction(act::forever(act::sequence(act::scaleTo(0.3, 1.02f), act::scaleTo(0.4, 0.98f))));
  setClickHandler(view<Widget>(*this, "pnlMain"), [this] { downloadOnClicked(); }, {.scaleChange = 0});
  initMedia();
  raise(EVENT_MIDDLE_AD_SHOWED);
  updateRemainTime();
}

void SelfADAlertLayer::initMedia() {
  Node& holder = view(*this, "nodePic");
  if (!ad_.pic.empty()) holder.add<NetImage>(addressOf(ad_.pic), "", kPictureSize)->setAnchorPoint(kAnchorCenter);
  if (ad_.video.empty() || !isPhone()) return;
  video_ = holder.add<NetVideo>(addressOf(ad_.video), kVideoSize, [this](VideoEvent event) { handleVideo(event); });
  video_->setAnchorPoint(kAnchorCenter);
}

void SelfADAlertLayer::downloadOnClicked() {
  gEngine->openAddress(ad_.url);
  raise(EVENT_MIDDLE_AD_CLICKED);
}

void SelfADAlertLayer::handleVideo(VideoEvent event) {
  // Events that arrive after the end or during hiding are dropped, so a late completion cannot
  // report the end twice.
  if (ended_ || getHiding()) return;
  if (event == VideoEvent::kCompleted) end();
  if (event != VideoEvent::kPlaying && event != VideoEvent::kCannotPlay) return;
  // When a video cannot play, the countdown takes over again; if it is already at zero, the ad
  // ends at once.
  videoPlaying_ = event == VideoEvent::kPlaying;
  updateRemainTime();
}

void SelfADAlertLayer::updateRemainTime() {
  // Drops the pending tick, because video events call this too and a second countdown would
  // otherwise run beside the first.
  stopAllActions();
  view<Label>(*this, "labTime").setText(secondsLeft_ > 0 ? fmt::format("{}s", secondsLeft_) : "");
  // At zero with a video playing neither branch runs, and the dialog waits for the video's next
  // event.
  if (secondsLeft_ > 0) {
    const auto tick = [this] {
      --secondsLeft_;
      updateRemainTime();
    };
    performWithDelay(tick, 1);
  } else if (!videoPlaying_) {
    // A download that is still under way has come too late.
    if (video_) video_->removeFromParent();
    end();
  }
}

void SelfADAlertLayer::end() {
  ended_ = true;
  // Must come before finishPlaying, which schedules the reward as a delayed call on this same
  // node.
  stopAllActions();
  view<Label>(*this, "labTime").setText("");
  finishPlaying();
}

void SelfADAlertLayer::close() {
  AdAlertLayerBase::close();
  const std::string next = addressOf(ad_.nxtVideo);
  // Fetches the next video ahead of time, unless there is none or it is already downloaded.
  if (!ad_.nxtVideo.empty() && !findDownloaded(next)) gDownloadMgr->downloadImage(next);
}

void showSelfAdAlertLayer(const AdRequest& request, const SelfAd& ad) { showAlert<SelfADAlertLayer>(request, ad); }

}  // namespace lumora
