/*
 * Carries a rewarded video from the request to its payment. showVedioAd leaves the promised record
 * with PositionRewards, notes the open position, and either picks a network or leaves that to the
 * mediation. The answers arrive as events that the constructor subscribes to; failures found here
 * and requests that need no ad are sent as the same events, so they take the same path. A reward
 * event merely raises status_ to kRewarded: payment waits for the close, when finishClose matches
 * the event's position with the open one and calls grant.
 */
#include "app/models/advertisement/RewardedVideo.h"

#include "app/models/ModelUi.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdNetworks.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/models/advertisement/PositionRewards.h"
#include "app/models/login/Edition.h"
#include "app/models/st/STManager.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/AudioManager.h"
#include "app/utils/Logging.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "base/Runtime.h"
#include "common/GameState.h"

namespace lumora {
namespace {

// handleShowFailure picks the toast and the statistics step by this code.
constexpr int kCodeNotReady = 501;
constexpr int kCodeMisconfigured = 502;
constexpr const char* kNotReadyText = "广告尚未准备好，请稍后再试";
constexpr const char* kMisconfiguredText = "广告配置错误，无法播放广告";
constexpr const char* kLoadFailedText = "广告加载失败，请稍后再试";

/// Some networks report the reward just after the close.
constexpr double kCloseDelay = 1.0 / 60;
/// Later than this after the request, a player would not expect another network's video to start.
constexpr int64_t kFallbackSeconds = 3;
constexpr int64_t kInterstitialPause = 90;

// An event without a position becomes position 0, which isPreload counts as a preload.
AdPosition positionOf(const AdEvent& event) { return static_cast<AdPosition>(event.positionId.value_or(0)); }

/// The preload belongs to no position, and nobody waits for it.
bool isPreload(const AdEvent& event) { return event.positionId.value_or(0) <= 0; }

bool isOnSecondEdition() { return isSecondEdition(gAppMiddleMgr->device_getChannelId()); }

/// Everywhere else the mediation chooses the network.
bool choosesNetwork() { return currentPlatform() == Platform::kIos || isOnSecondEdition(); }

bool restsAfterVideo(AdPosition position) {
  return position == kAdPosTrial || position == kAdGoldExg1 || position == kAdGoldExg10;
}

/// Reports as the native side would that nothing can be shown.
bool failToShow(AdPosition position, int code, const char* message) {
  // This class listens to the event too, so handleAdShowed turns it into the toast, the report and
  // the answer to the caller.
  sendMsg(EVENT_MIDDLE_AD_SHOWED, {.code = code, .msg = message, .positionId = static_cast<int>(position)});
  return false;
}

}  // namespace

RewardedVideo::RewardedVideo(AdManager& ads) : ads_(ads) {
  regMsg(
      this, [this](const AdEvent& event) { handleAdLoaded(event); }, EVENT_MIDDLE_AD_LOADED);
  regMsg(
      this, [this](const AdEvent& event) { handleAdShowed(event); }, EVENT_MIDDLE_AD_SHOWED);
  regMsg(
      this, [this](const AdEvent& event) { report(event, FuncStep::kClicked); }, EVENT_MIDDLE_AD_CLICKED);
  regMsg(
      this, [this](const AdEvent& event) { handleAdPlayEnd(event); }, EVENT_MIDDLE_AD_PLAY_END);
  regMsg(
      this, [this](const AdEvent& event) { handleAdRewarded(event); }, EVENT_MIDDLE_AD_REWARDED);
  regMsg(
      this, [this](const AdEvent& event) { handleAdClosed(event); }, EVENT_MIDDLE_AD_CLOSED);
}

void RewardedVideo::showVedioAd(AdPosition position, AwardRecord record, int index) {
  // Checked before anything is stored, so a request without network leaves the position's record
  // and the open request as they were.
  if (!gModelUi->checkNetword()) {
    addToastByConfigId(ToastId::kNetworkNotAvailable);
    // The caller has disabled its button, and waits for an event.
    return sendMsg(EVENT_MGR_AD_SHOWED, {Reply::kTransportFailure, AdType::kVideo, position});
  }
  // A claim in doubt has had its video: the same claim goes again, and the dialog hears of it as of a video watched.
  const bool paidFor = ads_.rewards().isPaidFor(position, record);
  // Must come before both ways of paying, since getPositionAward grants the record kept for the
  // position and takes none itself.
  ads_.rewards().setAwardRecord(position, std::move(record));
  // No video runs on this path, so grant is skipped and with it the day's counts and the
  // cool-down.
  if (paidFor) {
    ads_.rewards().getPositionAward(position);
    return sendMsg(EVENT_MGR_AD_CLOSED, {kNativeSuccess, AdType::kVideo, position, true});
  }
  // Kept per position and not cleared at the close, so that late callbacks are still reported
  // under the offer they belong to.
  statIds_[position] = adStatId(position, index);
  openPosition_ = position;
  // A reward left over from an earlier request must not pay for this one.
  status_ = VedioStatus::kNone;
  loadAdTime_ = ZyTime::GetCurrentTime();
  ads_.networks().clearFailures();

  if (choosesNetwork()) {
    loadAndShowAd(position, ads_.networks().getCurSdkConfig());
  } else {
    // Reported before the native call, so that the request precedes whatever its callbacks report.
    gZySTMgr->stLERmbFuncActived(statIdOf(position), FuncStep::kRequested, "", kMediationSdkId);
    gAppMiddleMgr->ad_loadAndShowVideo({.positionId = static_cast<int>(position), .sdkId = kMediationSdkId});
  }
}

// Starts the row's ad: none at all, one of the game's own, or a network's video. False means that
// failToShow has already sent the failure. The fallback comes through here as well, so each
// network tried is reported as a request of its own.
bool RewardedVideo::loadAndShowAd(AdPosition position, const SdkConfig* row) {
  if (!row) return failToShow(position, kCodeNotReady, kNotReadyText);
  AdRequest request{.positionId = static_cast<int>(position), .taskId = row->id, .sdkId = row->sdkId};
  gZySTMgr->stLERmbFuncActived(statIdOf(position), FuncStep::kRequested, "", row->sdkId);

  if (row->sdkId == kNoAdSdkId) {
    // Set before the close is sent, because finishClose pays for nothing but this status. No
    // reward event comes for a request without an ad.
    status_ = VedioStatus::kRewarded;
    sendMsg(EVENT_MIDDLE_AD_CLOSED, {.code = kNativeSuccess,
                                     .msg = std::to_string(request.positionId),
                                     .positionId = request.positionId,
                                     .taskId = row->id,
                                     .sdkId = row->sdkId,
                                     .directReward = true});
  } else if (row->sdkId == kSelfPromotionSdkId) {
    const auto ad = ads_.networks().takeSelfAd(*row);
    if (!ad) return failToShow(position, kCodeMisconfigured, kMisconfiguredText);
    gModelUi->showSelfAdAlertLayer(request, *ad);
  } else {
    const auto units = ads_.networks().takeAdUnits(*row);
    // A row that yields no ad unit fails here and never reaches the native side.
    if (!units) return failToShow(position, kCodeMisconfigured, kMisconfiguredText);
    request.adId = units->adId;
    request.nxtAdId = units->nxtAdId;
    gAppMiddleMgr->ad_loadAndShowVideo(request);
  }
  return true;
}

// Tries another network after a failed load. True means that the next one has been started, and
// the caller then keeps the failure from the player.
bool RewardedVideo::tryShowNxtAd(const AdEvent& failure) {
  const int64_t now = ZyTime::GetCurrentTime();
  // loadAdTime_ is set by showVedioAd and not renewed by a fallback, so one window covers the
  // whole chain. For a request at second 100, a failure at 103 still gets another network and one
  // at 104 does not.
  if (now - loadAdTime_.value_or(now) > kFallbackSeconds) return false;
  // The failure is noted before the next row is asked for, so that the choice can take it into
  // account.
  if (!ads_.networks().didFailToLoad(failure.taskId.value_or(0), failure.sdkId.value_or(0))) return false;

  const SdkConfig* next = ads_.networks().getCurSdkConfig();
  if (!next || next->id == kSelfPromotionSdkId || next->id == kNoAdSdkId || isOnSecondEdition()) return false;
  // handleAdLoaded returns before its own report once the next video has started, so the failed
  // network is reported here.
  report(failure, FuncStep::kFailed, failure.msg);
  return loadAndShowAd(positionOf(failure), next);
}

// Neither request names a position. On Android the mediation picks the ad; on iOS the current row
// must be a real network with at least one ad id. Other platforms load nothing.
void RewardedVideo::preloadVideo() {
  if (currentPlatform() == Platform::kAndroid) return gAppMiddleMgr->ad_loadVideo({.sdkId = kMediationSdkId});
  if (currentPlatform() != Platform::kIos) return;

  const SdkConfig* row = ads_.networks().getCurSdkConfig(/*force=*/true);
  if (!row || row->sdkId == kSelfPromotionSdkId || row->sdkId == kNoAdSdkId || row->adIds.empty()) return;
  gAppMiddleMgr->ad_loadVideo({.taskId = row->id, .sdkId = row->sdkId, .adId = row->adIds.front()});
}

void RewardedVideo::showInterstitialAd(int position) {
  const int64_t now = ZyTime::GetCurrentTime();
  if (now < interAdCoolEndTime_) return print_manager("插屏广告冻结中");
  // The pause runs from the request and not from the close, so an ad that fails uses it up too.
  // After a request at second 100, one at 189 is refused and one at 190 goes out.
  interAdCoolEndTime_ = now + kInterstitialPause;
  gAppMiddleMgr->ad_loadAndShowInterstitial(
      {.adType = AdType::kInterstitial, .positionId = position, .sdkId = kMediationSdkId});
}

// A successful load is just logged. A failed preload goes to the statistics without a toast or an
// event, while a failed request first tries the next network.
void RewardedVideo::handleAdLoaded(const AdEvent& event) {
  log(event, "loaded", event.error.value_or(""));
  if (event.code == kNativeSuccess) return;
  if (!isPreload(event)) {
    if (choosesNetwork() && tryShowNxtAd(event)) return;
    sendMsg(EVENT_MGR_AD_SHOWED, {event.code, event.adType, positionOf(event)});
    addToast(kLoadFailedText);
  }
  report(event, FuncStep::kFailed, event.msg);
}

void RewardedVideo::handleAdShowed(const AdEvent& event) {
  if (event.code != kNativeSuccess) return handleShowFailure(event);
  log(event, "showed");
  // Android's videos are activities of their own, which pause the whole game.
  if (currentPlatform() != Platform::kAndroid) {
    // A reward may be reported before this event, and kRewarded must not fall back to kShowing, or
    // the close would pay nothing.
    if (status_ == VedioStatus::kNone) status_ = VedioStatus::kShowing;
    // finishClose resumes the music.
    gAudioMgr->pauseBackgroundMusic();
  }
  report(event, FuncStep::kShown);
}

void RewardedVideo::handleShowFailure(const AdEvent& event) {
  log(event, "showed", event.msg);
  // Sent for preloads as well, then with position 0.
  sendMsg(EVENT_MGR_AD_SHOWED, {event.code, event.adType, positionOf(event)});
  if (!isPreload(event) && event.code == kCodeNotReady) {
    addToast(kNotReadyText);
    // Not-ready has a step of its own and names no network; other failures carry the event's
    // network.
    gZySTMgr->stLERmbFuncActived(statIdOf(positionOf(event)), FuncStep::kNotReady, event.msg, "");
  } else {
    if (!isPreload(event)) addToast(kLoadFailedText);
    report(event, FuncStep::kFailed, event.msg);
  }
}

void RewardedVideo::handleAdPlayEnd(const AdEvent& event) {
  report(event, FuncStep::kPlayedToEnd);
  log(event, "playend");
}

void RewardedVideo::handleAdRewarded(const AdEvent& event) {
  // A reward for a position other than the open one is reported but not paid. With no request open
  // the comparison is false as well.
  if (openPosition_ == positionOf(event)) status_ = VedioStatus::kRewarded;
  report(event, FuncStep::kRewarded);
  log(event, "rewarded");
}

void RewardedVideo::handleAdClosed(const AdEvent& event) {
  log(event, "close");
  // The event is captured by copy, as the reference may be gone when the delayed call runs.
  runtime().scheduler.after(*this, kCloseDelay, [this, event] { finishClose(event); });
}

// Decides whether the close pays. The position and the status are compared first and reset next,
// so that a listener that asks for another video during the grant starts from a cleared state.
void RewardedVideo::finishClose(AdEvent event) {
  const bool endsRequest = openPosition_ == positionOf(event);
  const bool isEarned = endsRequest && status_ == VedioStatus::kRewarded;
  if (endsRequest) openPosition_.reset();
  // The close of some other ad neither takes a reward that is waiting nor drops it.
  if (endsRequest || status_ == VedioStatus::kShowing) status_ = VedioStatus::kNone;

  if (isEarned) {
    // An earned video counts as a success whatever code the close brought.
    event.code = kNativeSuccess;
    grant(event);
  }
  // Music stays off while another video is under way, or when kBgMusicState is not set.
  if (!isPlaying() && getValue(kBgMusicState)) gAudioMgr->resumeBackgroundMusic();
  report(event, FuncStep::kClosed);
  log(event, "closed");
  // Comes last, so that listeners find the reward granted and the counts raised.
  sendMsg(EVENT_MGR_AD_CLOSED, {event.code, event.adType, positionOf(event), isEarned});
}

// Pays the kept record, then books the video: the day's counts, the cool-down, the network's play
// and the message to the server side of the ads. finishClose calls it at most once for a request,
// as the open position is cleared beforehand.
void RewardedVideo::grant(const AdEvent& event) {
  const AdPosition position = positionOf(event);
  AdPositions& positions = ads_.positions();
  ads_.rewards().getPositionAward(position);
  positions.addAwardedCountById(position);
  // The frog's limit counts whole rounds of three requests.
  if (position != kAdPosFrog) positions.addCompletedCountById(position);
  // Just the trial and gold exchange positions start their rest here; the gold relief and the egg
  // store start theirs while being paid.
  if (restsAfterVideo(position)) positions.setAdTaskComplete(position);
  // Under the mediation there is no row of ours to credit with the play.
  if (choosesNetwork()) ads_.networks().didPlay(event.taskId.value_or(0), event.sdkId.value_or(0));
  ads_.requestAdPlayEnd(position);
  // The reward, the day's counts and the cool-down live in three files, one of which the statistics may keep waiting:
  // written at once, a game killed a moment later does not offer the video again.
  GameState::flushAll();
}

// Nothing for a position not requested in this run, such as the 0 of a preload.
std::optional<std::string> RewardedVideo::statIdOf(AdPosition position) const {
  const auto id = statIds_.find(position);
  if (id == statIds_.end()) return std::nullopt;
  return id->second;
}

void RewardedVideo::report(const AdEvent& event, FuncStep step, const std::string& message) const {
  gZySTMgr->stLERmbFuncActived(statIdOf(positionOf(event)), step, message, event.sdkId);
}

void RewardedVideo::log(const AdEvent& event, std::string_view stage, const std::string& detail) const {
  // The detail is joined to the code without a separator: code 501 with the detail "x" is logged
  // as "501x".
  gZySTMgr->setSDKMsg(stage, std::to_string(event.code) + detail, statIdOf(positionOf(event)), event.sdkId);
}

}  // namespace lumora
