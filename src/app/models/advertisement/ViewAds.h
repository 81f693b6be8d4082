// Puts the ad group's banners and native ads on the screen, and follows what their dialogs report.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/configs/AdPosition.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "base/Geometry.h"

namespace lumora {

class AdGroup;
class PositionRewards;

struct ViewAdEnded {
  AdPosition positionId{};
};
inline constexpr Event<ViewAdEnded> EVENT_MGR_DID_AD_CLEAR{"e_mgr_didAdClear"};
inline constexpr Event<ViewAdEnded> EVENT_ABANDON_AD_CHANCE{"abandonAdChance"};

/// What has happened to a position's ad in this run.
struct ViewAdFlags {
  bool showing = false;
  bool showed = false;
  bool clicked = false;
  bool closed = false;
};

/// The network's own words in a failure message of the bridge; empty when it has none.
std::string getErrorMsgFromMsg(std::string_view message);

/// Only a position for which the group has drawn a unit reaches the native side.
class ViewAds {
 public:
  ViewAds(AdGroup& group, PositionRewards& rewards) : group_(group), rewards_(rewards) {}

  /// The frame is in design points. False when the position has no unit.
  bool showAdView(AdPosition position, const Rect& frame, bool needClose);
  /// How the native side is to draw a native ad there: see ViewAd::adStyleInfo.
  std::string getAdStyleByPosition(AdPosition position);
  void setAdVisible(AdPosition position, bool visible);
  /// Whether an ad was removed.
  bool clearAd(AdPosition position);
  void clearAllAd();
  /// Clears the group's ads that carry no reward.
  void closeNoAwardAd();

  void didAdShowSuccess(AdPosition position);
  void didAdShowFail(AdPosition position, AdType type);
  /// A click is what earns a view ad's reward.
  void didAdClickSuccess(AdPosition position, AdType type);
  void didAdCloseSuccess(AdPosition position, AdType type);
  void refuseAdvertisement(AdPosition position);

  ViewAdFlags& flags(AdPosition position) { return flags_[position]; }
  bool getIsRefuseAdInTable() const { return isRefused_; }
  void setIsRefuseAdInTable(bool refused) { isRefused_ = refused; }
  bool getShowedAdInHome() const { return showedAdInHome_; }
  void setShowedAdInHome(bool showed) { showedAdInHome_ = showed; }

 private:
  AdGroup& group_;
  PositionRewards& rewards_;
  std::map<AdPosition, ViewAdFlags> flags_;
  /// One that stayed on the screen after its click, and is paid when it closes.
  std::optional<AdPosition> clickedInterstitial_;
  bool isRefused_ = false;
  bool showedAdInHome_ = false;
};

}  // namespace lumora
