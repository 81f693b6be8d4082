/*
 * Picks the native call for a position by the ad type of the unit that the group holds for it, and
 * turns the reports about shown, failed, clicked and closed ads into rewards, flags and events.
 * Showing, hiding and clearing look the unit up afresh, so they act on what the group holds at
 * that moment. A click on an ad other than a video is paid at once, unless it is an interstitial
 * that could not be cleared: that one waits in clickedInterstitial_ for the report of an
 * interstitial's close.
 */
#include "app/models/advertisement/ViewAds.h"

#include <utility>

#include <fmt/format.h>

#include "app/models/advertisement/AdGroup.h"
#include "app/models/advertisement/PositionRewards.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/MsgManager.h"
#include "base/Text.h"

namespace lumora {
namespace {

// Frames are given in points of this canvas and leave showAdView as shares of it.
constexpr Size kDesignCanvas{720, 1280};
/// The one position whose offer is lost when its ad fails or is closed.
constexpr AdPosition kRefusablePosition = kAdPosHehua;

/// The background with its opacity, then the colours of title and text.
std::string_view colorsAt(AdPosition position) {
  switch (position) {
    case kAdPosPlunder:
      return "#1b1a20;80;#ffffff;#ffffff";
    case kAdPosSearch:
    case kAdPosOffline:
      return "#dbd6c4;100;#000000;#000000";
    case kAdPosRelieve:
      return "#d9ac84;70;#000000;#000000";
    default:
      return "#ffffff;100;#333333;#666666";
  }
}

// Null stands both for an unknown position and for one without a unit. The pointer leads into the
// record itself, so it must not be kept beyond a change of the group's ads.
const AdUnit* unitOf(const AdPositionInfo* record) { return record && record->unit ? &*record->unit : nullptr; }

}  // namespace

std::string getErrorMsgFromMsg(std::string_view message) {
  constexpr size_t kErrorField = 4;
  const auto fields = split(message, "##");
  // The fifth field is the one wanted: "a##b##c##d##e" gives "e", while a message of four fields
  // gives an empty text.
  return fields.size() > kErrorField ? fields[kErrorField] : "";
}

bool ViewAds::showAdView(AdPosition position, const Rect& frame, bool needClose) {
  const AdUnit* unit = unitOf(group_.getAdInfoByPositionId(position));
  if (!unit) return false;
  const AdRequest request{.adType = unit->adType, .positionId = static_cast<int>(position), .adId = unit->adId};
  // A frame 360 wide at x 180 covers half of the canvas's 720 and starts at a quarter of it.
  const ViewAd ad{.adId = request.adId,
                  .positionId = request.positionId,
                  .widthScale = frame.width / kDesignCanvas.width,
                  .heightScale = frame.height / kDesignCanvas.height,
                  .xScale = frame.x / kDesignCanvas.width,
                  .yScale = frame.y / kDesignCanvas.height,
                  .adStyleInfo = getAdStyleByPosition(position),
                  .needClose = needClose,
                  .isShowLastAd = unit->isShowLastAd};
  // Native, banner and native express ads take the frame and the style; interstitials and videos
  // take just the request. The result true says that a unit was found, not that an ad has
  // appeared.
  if (request.adType == AdType::kNative) gAppMiddleMgr->ad_loadAndShowNative(ad);
  if (request.adType == AdType::kInterstitial) gAppMiddleMgr->ad_loadAndShowInterstitial(request);
  if (request.adType == AdType::kBanner) gAppMiddleMgr->ad_loadAndShowBanner(ad);
  if (request.adType == AdType::kNativeExpress) gAppMiddleMgr->ad_loadAndShowNativeExpress(ad);
  if (request.adType == AdType::kVideo) gAppMiddleMgr->ad_loadAndShowVideo(request);
  return true;
}

std::string ViewAds::getAdStyleByPosition(AdPosition position) {
  const AdPositionInfo* record = group_.getAdInfoByPositionId(position);
  const bool takesSecondLayout = record && (record->uiId == 2 || record->uiId == 4);
  // A position with the default colours and the first layout gives
  // "1;#ffffff;100;#333333;#666666". A position without a record also takes the first layout.
  return fmt::format("{};{}", takesSecondLayout ? 2 : 1, colorsAt(position));
}

void ViewAds::setAdVisible(AdPosition position, bool visible) {
  AdPositionInfo* record = group_.getAdInfoByPositionId(position);
  if (!record) return;
  // Stored before the unit is looked at, so the wish is kept on the record even while there is
  // nothing to show or hide.
  record->adVisible = visible;
  if (!record->unit) return;

  const AdType type = record->unit->adType;
  const int id = static_cast<int>(position);
  if (type == AdType::kNative) gAppMiddleMgr->ad_setNativeVisible(id, visible);
  if (type == AdType::kBanner) gAppMiddleMgr->ad_setBannerVisible(id, visible);
  if (type == AdType::kNativeExpress) gAppMiddleMgr->ad_setNativeExpressVisible(id, visible);
}

bool ViewAds::clearAd(AdPosition position) {
  const AdUnit* unit = unitOf(group_.getAdInfoByPositionId(position));
  if (!unit) return false;
  const int id = static_cast<int>(position);
  switch (unit->adType) {
    case AdType::kNative:
      return gAppMiddleMgr->ad_clearNative(unit->adId, id);
    case AdType::kInterstitial:
      return gAppMiddleMgr->ad_clearInterstitial(unit->adId, id);
    case AdType::kBanner:
      return gAppMiddleMgr->ad_clearBanner(unit->adId, id);
    case AdType::kNativeExpress:
      return gAppMiddleMgr->ad_clearNativeExpress(unit->adId, id);
    case AdType::kVideo:
      return gAppMiddleMgr->ad_clearVideo(unit->adId, id);
    default:
      return false;
  }
}

void ViewAds::clearAllAd() { gAppMiddleMgr->ad_clearAll(); }

void ViewAds::closeNoAwardAd() {
  // A copy, since clearing sends events.
  const AdsInfo info = group_.getAdsInfo().value_or(AdsInfo{});
  for (const AdPositionInfo& record : info.posList) {
    if (!record.awardFlag) clearAd(record.positionId);
  }
}

void ViewAds::didAdShowSuccess(AdPosition position) {
  group_.addAdExposureByPositionId(position);
  flags(position).showed = true;
}

void ViewAds::didAdShowFail(AdPosition position, AdType type) {
  // The position is tested before the type, so a banner that fails at this position is refused,
  // not cleared.
  if (position == kRefusablePosition) {
    refuseAdvertisement(position);
  } else if (type == AdType::kBanner) {
    gAppMiddleMgr->ad_clearBanner("", 0);
  }
}

void ViewAds::didAdClickSuccess(AdPosition position, AdType type) {
  if (type != AdType::kVideo) {
    // clearAd has to stand first in the condition: with the type tested first, a clicked banner or
    // native ad would never be cleared.
    if (!clearAd(position) && type == AdType::kInterstitial) {
      clickedInterstitial_ = position;
    } else {
      // Forgetting the waiting click keeps the close report from paying again for an ad that is
      // paid here.
      clickedInterstitial_.reset();
      rewards_.getPositionAward(position);
      sendMsg(EVENT_MGR_DID_AD_CLEAR, {position});
    }
  }
  flags(position).clicked = true;
}

void ViewAds::didAdCloseSuccess(AdPosition position, AdType type) {
  if (type == AdType::kInterstitial && clickedInterstitial_) {
    // The stored position is paid, not the reported one. The exchange empties the store before the
    // reward is given, so a second close report finds nothing to pay. A paid close also skips the
    // refusal below.
    rewards_.getPositionAward(*std::exchange(clickedInterstitial_, std::nullopt));
  } else if (position == kRefusablePosition) {
    refuseAdvertisement(position);
  }
  sendMsg(EVENT_MGR_DID_AD_CLEAR, {position});
  flags(position).closed = true;
}

void ViewAds::refuseAdvertisement(AdPosition position) {
  isRefused_ = true;
  sendMsg(EVENT_ABANDON_AD_CHANCE, {position});
}

}  // namespace lumora
