/*
 * Keeps an embedded ad loaded and matches its visibility to the dialogs above it. Entering the
 * screen registers the dialog events and starts showAd(), which repeats itself where a refresh
 * interval applies. The dialog events change wantsVisible_, which setWantsVisible() passes on to
 * the ad views. Leaving the screen, or a position that may not show ads, sets stopped_ and ends
 * those updates.
 */
#include "app/views/advertisement/ADNormalLayer.h"

#include "app/configs/Events.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/models/advertisement/ViewAds.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "base/JsonFields.h"

namespace lumora {
namespace {

constexpr double kRefreshSeconds = 30;
/// Showing waits for dialogs that close and open in one go.
constexpr double kShowDelay = 0.5;

ADNormalParams paramsOf(const Json& json) {
  ADNormalParams params{.positionId = fromJsonOr<AdPosition>(json["positionId"], kAdPosLiaoshi),
                        .adType = fromJsonOr<AdType>(json["adType"], AdType::kBanner),
                        .isTest = fromJsonOr<bool>(json["isTest"], false)};
  if (const Json& panel = json["adPanelInfo"]; panel.isObject()) {
    const auto pos = fromJsonOr<std::vector<float>>(panel["adPos"]);
    const auto size = fromJsonOr<std::vector<float>>(panel["adSize"]);
    AdPanelInfo info{.adStyle = fromJsonOr<int>(panel["adStyle"], 1)};
    // A position or size counts only with exactly two numbers: [10, 20] is taken, while [10]
    // leaves the default.
    if (pos.size() == 2) info.adPos = {pos[0], pos[1]};
    if (size.size() == 2) info.adSize = {size[0], size[1]};
    params.adPanelInfo = info;
  }
  return params;
}

}  // namespace

ADNormalLayer::ADNormalLayer(const Json& params) : ADNormalLayer(paramsOf(params)) {}

ADNormalLayer::ADNormalLayer(ADNormalParams params)
    : params_(params), panel_(params_.adPanelInfo.value_or(AdPanelInfo{})) {}

std::optional<double> ADNormalLayer::getRefreshInterval() const {
  // Both conditions must hold: a native ad at kAdPosOnline reloads after 30 seconds, but a banner
  // there is loaded once.
  const bool refreshes = params_.positionId == kAdPosLiaoshi || params_.positionId == kAdPosOnline;
  if (refreshes && (params_.adType == AdType::kNative || params_.adType == AdType::kNativeExpress)) {
    return kRefreshSeconds;
  }
  return std::nullopt;
}

bool ADNormalLayer::hidesUnderDialogs() const {
  return params_.positionId != kAdPosSearch && params_.positionId != kAdPosOffline;
}

void ADNormalLayer::init() {
  LayerBase::init();
  // A dialog may already be open before the push event is listened for, so the starting state is
  // read here. Test layers skip this check.
  if (hidesUnderDialogs() && !params_.isTest && alertRoot().isExistsAlert()) wantsVisible_ = false;
}

void ADNormalLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  regMsg(
      this,
      [this](const DidPushAlert& pushed) {
        if (pushed.layer && hidesUnderDialogs()) setWantsVisible(false);
      },
      EVENT_UI_DID_PUSH_ALERT);
  regMsg(
      this,
      [this] {
        // A guide still covers the screen after the last dialog has closed, so the ad stays
        // hidden.
        if (!currentController().getGuideRootLayer().isGuideShowing()) setWantsVisible(true);
      },
      EVENT_UI_CLOSE_ALL_ALERT);
  showAd();
}

void ADNormalLayer::onExitTransitionStart() {
  stopped_ = true;
  LayerBase::onExitTransitionStart();
}

void ADNormalLayer::showAd() {
  if (!gMgr->getAdManager().positions().checkAdAllowShowByPositionId(params_.positionId, AdKind::kVideo)) {
    stopped_ = true;
    return;
  }
  // The visibility is passed on before loading, so an ad that loads under a dialog is already
  // marked hidden.
  gMgr->getAdManager().views().setAdVisible(params_.positionId, wantsVisible_);
  loadAndShowAd(params_.positionId, params_.adType, panel_);
  if (const auto interval = getRefreshInterval()) performWithDelay([this] { showAd(); }, *interval);
}

// Hiding takes effect at once and showing after kShowDelay, when the wish is checked again. If a
// dialog opens 0.2 seconds after the last one closed, wantsVisible_ is false at 0.5 seconds and
// the ad stays hidden.
void ADNormalLayer::setWantsVisible(bool visible) {
  wantsVisible_ = visible;
  if (stopped_) return;
  if (!visible) return gMgr->getAdManager().views().setAdVisible(params_.positionId, false);
  performWithDelay(
      [this] {
        if (wantsVisible_) gMgr->getAdManager().views().setAdVisible(params_.positionId, true);
      },
      kShowDelay);
}

}  // namespace lumora
