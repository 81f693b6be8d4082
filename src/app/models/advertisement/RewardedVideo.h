// Plays a rewarded video, follows the native side's callbacks and has the reward paid when it was earned.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "app/configs/AdPosition.h"
#include "app/models/advertisement/AwardRecord.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "base/Owner.h"

namespace lumora {

class AdManager;
struct SdkConfig;
enum class FuncStep;

enum class VedioStatus { kNone = 0, kShowing = 1, kRewarded = 2 };

struct AdShowFailed {
  int code = 0;
  AdType adType{};
  AdPosition positionId{};
};
/// The video could not be shown; the player has been told why.
inline constexpr Event<AdShowFailed> EVENT_MGR_AD_SHOWED{"event_mgr_ad_showed"};

struct AdClosed {
  int code = 0;
  AdType adType{};
  AdPosition positionId{};
  /// The reward was earned and has been granted, or asked of the server.
  bool adPlayEnd = false;
};
inline constexpr Event<AdClosed> EVENT_MGR_AD_CLOSED{"event_mgr_ad_closed"};

class RewardedVideo : public Owner {
 public:
  explicit RewardedVideo(AdManager& ads);

  /// One of the two events above follows, for this position; a failure may be sent before this returns. `index` tells
  /// a position's offers apart in the statistics.
  void showVedioAd(AdPosition position, AwardRecord record = {}, int index = 0);
  VedioStatus getVedioStatus() const { return status_; }
  /// While true, effects stay silent and the farm holds its events back.
  bool isPlaying() const { return status_ != VedioStatus::kNone; }

  /// For the start of the run: has a phone load its first video ahead.
  void preloadVideo();
  /// At most one every 90 s. The position is the id of the dialog that has just closed.
  void showInterstitialAd(int position);

 private:
  bool loadAndShowAd(AdPosition position, const SdkConfig* row);
  bool tryShowNxtAd(const AdEvent& failure);

  void handleAdLoaded(const AdEvent& event);
  void handleAdShowed(const AdEvent& event);
  void handleShowFailure(const AdEvent& event);
  void handleAdPlayEnd(const AdEvent& event);
  void handleAdRewarded(const AdEvent& event);
  void handleAdClosed(const AdEvent& event);
  void finishClose(AdEvent event);
  void grant(const AdEvent& event);

  std::optional<std::string> statIdOf(AdPosition position) const;
  void report(const AdEvent& event, FuncStep step, const std::string& message = {}) const;
  void log(const AdEvent& event, std::string_view stage, const std::string& detail = {}) const;

  AdManager& ads_;
  VedioStatus status_ = VedioStatus::kNone;
  /// From the request until its close has been handled. Only this position can earn a reward.
  std::optional<AdPosition> openPosition_;
  std::map<AdPosition, std::string> statIds_;
  std::optional<int64_t> loadAdTime_;
  int64_t interAdCoolEndTime_ = 0;
};

}  // namespace lumora
