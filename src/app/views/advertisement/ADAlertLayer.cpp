/*
 * Runs an ad dialog from its frame to its closing. init() settles the kind of ad and builds the
 * frame hidden; once the dialog has entered, it listens for ad events and loads a view ad, while a
 * video waits for a tap. Events count only when they name this dialog's position. Several paths
 * lead to close(), which clears the ad and does its work once.
 */
#include "app/views/advertisement/ADAlertLayer.h"

#include "app/models/Managers.h"
#include "app/models/advertisement/AdGroup.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/ViewAds.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "base/JsonFields.h"

namespace lumora {
namespace {

/// A frame that waits for its ad shows itself after this long all the same.
constexpr double kShowAnywayAfter = 2;

}  // namespace

ADAlertLayer::ADAlertLayer(const Json& params) : ADAlertLayer(fromJsonOr<ADAlertParams>(params)) {}

ADAlertLayer::ADAlertLayer(ADAlertParams params) : AlertLayerBase(AlertId::kAdAlertLayer), params_(params) {
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
}

void ADAlertLayer::init() {
  const AdPositionInfo* record = gMgr->getAdManager().group().getAdInfoByPositionId(params_.positionId);
  if (!record) return close();
  // The unit drawn for the position wins over the kind in the parameters. This has to be settled
  // first, as the frame, the events and the clearing depend on it.
  adType_ = record->unit ? record->unit->adType : params_.adType;
  // Only frame 1 of a position with an award asks before closing; with uiId 2 the close button
  // ends the dialog directly.
  needsConfirm_ = record->awardFlag && params_.uiId == 1;
  if (params_.hasBlock) addBlockLayer();

  auto background = createAdUiBgLayer(params_.uiId, params_.positionId, adType_);
  if (!background) return close();
  background->setVisible(false);
  background->setOwner({static_cast<ADUiBgOwner*>(this), *this});
  // The pointer is kept before the move below, which leaves `background` empty.
  background_ = background.get();
  setRootNode(std::move(background));
  panel_ = background_->getAdPanelInfo();
  // A video starts with a tap on the frame, so the frame must be visible at once. Other ads reveal
  // it when shown, or after the delay.
  if (adType_ == AdType::kVideo) return showBackground();
  performWithDelay([this] { showBackground(); }, kShowAnywayAfter);
}

void ADAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  regMsg(
      this,
      [this](const ViewAdEnded& ended) {
        if (ended.positionId == params_.positionId) close();
      },
      EVENT_ABANDON_AD_CHANCE);
  regMsg(
      this, [this](const AdEvent& event) { handleShowed(event); }, EVENT_MIDDLE_AD_SHOWED);
  const auto closesOnSuccess = [this](const AdEvent& event) {
    if (isMine(event) && event.code == kNativeSuccess && adType_ != AdType::kVideo) close();
  };
  regMsg(this, closesOnSuccess, EVENT_MIDDLE_AD_CLICKED);
  regMsg(this, closesOnSuccess, EVENT_MIDDLE_AD_CLOSED);
  regMsg(
      this,
      [this](const AdEvent& event) {
        if (isMine(event) && event.code == kNativeSuccess) close();
      },
      EVENT_MIDDLE_AD_PLAY_END);
  // Loading comes after the handlers are registered, so an early event finds its listener.
  if (adType_ != AdType::kVideo) loadAndShowAd(params_.positionId, adType_, panel_);
}

bool ADAlertLayer::isMine(const AdEvent& event) const {
  return event.positionId == static_cast<int>(params_.positionId);
}

void ADAlertLayer::handleShowed(const AdEvent& event) {
  if (!isMine(event)) return;
  if (event.code == kNativeSuccess) {
    showed_ = event;
    return showBackground();
  }
  // A view ad that fails to show leaves nothing to look at, so the dialog closes. A video's frame
  // stays.
  if (adType_ != AdType::kVideo) close();
}

void ADAlertLayer::showBackground() {
  if (background_ && !background_->isVisible()) background_->setVisible(true);
}

void ADAlertLayer::videoOnClicked() { loadAndShowAd(params_.positionId, adType_); }

void ADAlertLayer::closeOnClicked() {
  if (needsConfirm_) {
    const AlertId warning =
        params_.positionId == kAdPosEggStore ? AlertId::kSignADDidClosedWarming : AlertId::kADDidClosedWarming;
    // Above this dialog, which stays on top of the others.
    alertRoot().addTopId(warning);
    const auto asked = alertRoot().addAlertLayerWithConfig(
        warning, Placeholders{{"positionId", static_cast<int>(params_.positionId)}});
    if (asked) asked->setConfirmAction(*this, [this] { reportClose(); });
    return;
  }
  reportClose();
}

void ADAlertLayer::reportClose() {
  gMgr->getAdManager().views().didAdCloseSuccess(params_.positionId, adType_);
  close();
}

void ADAlertLayer::close() {
  // One ad can end through several events, such as a click and then a close. The flag lets the
  // first through and ignores the rest.
  if (std::exchange(closed_, true)) return;
  clearPositionAd(params_.positionId, adType_);
  askTargetToClose();
}

Weak<ADAlertLayer> showADAlertLayer(const ADAlertParams& params) { return pushAlert<ADAlertLayer>(params); }

}  // namespace lumora
