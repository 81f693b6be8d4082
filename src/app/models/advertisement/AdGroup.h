// The view ads that a game server may assign to positions, with their limits on rewards and views.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/AdPosition.h"
#include "app/configs/Item.h"
#include "app/models/ServerCall.h"
#include "app/utils/bridge/BridgeEvents.h"

namespace lumora {

/// A placement of an advertising network.
struct AdUnit {
  int adNo = 0;
  std::string adId;
  AdType adType = AdType::kNative;
  bool isShowLastAd = false;
  /// Whether the phone should load the ad ahead of its showing.
  std::optional<bool> isPreLoad;

  static void fields(auto& self, auto&& field) {
    field("adNo", self.adNo);
    field("adId", self.adId);
    field("adType", self.adType);
    field("isShowLastAd", self.isShowLastAd);
    field("isPreLoad", self.isPreLoad);
  }
};

/// A unit that a position may show, and the frame to show it in.
struct AdCandidate {
  int adNo = 0;
  int uiId = 0;
  int64_t weight = 0;

  static void fields(auto& self, auto&& field) {
    field("adNo", self.adNo);
    field("uiId", self.uiId);
    field("weight", self.weight);
  }
};

/// How a position's frame presents its ad: the pictures are sprite frames, the texts run round the highlighted amount.
struct AdPosConfig {
  std::optional<std::string> nativeTitle;
  std::optional<std::string> icon;
  std::optional<std::string> preTip;
  std::optional<std::string> midTip;
  std::optional<std::string> lastTip;
  std::optional<std::string> interstitialTitle;
  /// Holds one number placeholder, for the gold.
  std::optional<std::string> interstitialTip;

  static void fields(auto& self, auto&& field) {
    field("nativeTitle", self.nativeTitle);
    field("icon", self.icon);
    field("preTip", self.preTip);
    field("midTip", self.midTip);
    field("lastTip", self.lastTip);
    field("interstitialTitle", self.interstitialTitle);
    field("interstitialTip", self.interstitialTip);
  }
};

struct AdPositionInfo {
  AdPosition positionId{};
  std::vector<AdCandidate> infoList;
  std::vector<Item> items;
  int64_t goodsId = 0;
  /// Rewards left; without it the group's limit holds.
  std::optional<int> awardTimes;
  /// Views a day.
  std::optional<int> exposureTimes;
  /// From and to. Anything but two numbers sets no bounds.
  std::vector<double> loseGoldRange;
  std::vector<double> winGoldRange;
  /// Only a group's positions have one; the rows of AdConfig carry none.
  std::optional<AdPosConfig> posConfig;

  // Worked out on the phone.
  double awardGold = 0;
  bool awardFlag = false;
  /// What getAndModAdInfoByPosition() drew last.
  std::optional<AdUnit> unit;
  int uiId = 0;
  bool adVisible = false;

  static void fields(auto& self, auto&& field) {
    field("positionId", self.positionId);
    field("infoList", self.infoList);
    field("items", self.items);
    field("goodsId", self.goodsId);
    field("awardTimes", self.awardTimes);
    field("exposureTimes", self.exposureTimes);
    field("loseGoldRange", self.loseGoldRange);
    field("winGoldRange", self.winGoldRange);
    field("posConfig", self.posConfig);
  }

  /// Whether the ad is on offer after a game with that result. If so, it now pays the gold lost, or won.
  bool checkLoseGoldAd(double result) { return offerGold(-result, loseGoldRange); }
  bool checkWinGoldAd(double result) { return offerGold(result, winGoldRange); }
  /// Does nothing without items, or for less than 0.
  void resetAdAwardGold(double gold);

 private:
  bool offerGold(double gold, const std::vector<double>& range);
};

struct AdsInfo {
  std::vector<AdUnit> adInfoList;
  std::vector<AdPositionInfo> posList;
  int awardedTimes = 0;
  int maxAwardTimes = 0;

  static void fields(auto& self, auto&& field) {
    field("adInfoList", self.adInfoList);
    field("posList", self.posList);
    field("awardedTimes", self.awardedTimes);
    field("maxAwardTimes", self.maxAwardTimes);
  }
};

inline constexpr Event<Answer<Json>> EVENT_RESPONSE_AD_GET_INFO{"responseAdGetInfo"};
inline constexpr Event<Answer<Json>> EVENT_HANDLE_USER_DAY_STATEMENT{"handle_user_day_statement_get_info"};

/// The player server assigns no group, so in play the positions have only their bare records. The game server would,
/// but nothing connects to it.
class AdGroup : public Owner {
 public:
  /// Forgets the group and asks the game server for it, while advertising is open.
  SendResult requestAdvertisementGetInfo(bool isAdOpen);
  /// The player's days of play and payment, for the developer.
  SendResult requestGetUDSInfo();
  /// The reliefs that the group grants; 0 before it has told.
  int64_t getReliefTimes() const { return reliefs_; }

  /// Drops the candidates that cannot be shown. Records handed out before are no longer valid.
  void setAdsInfo(std::optional<AdsInfo> info);
  const std::optional<AdsInfo>& getAdsInfo() const { return info_; }
  bool isAdGroupUser() const { return info_.has_value(); }
  /// Null for an unknown number.
  const AdUnit* getAdIdConfigByAdNo(int adNo) const;

  /// The group's record; a bare one for any other position with a row in AdConfig; else null.
  AdPositionInfo* getAdInfoByPositionId(AdPosition position);
  /// The same, after drawing one of its candidates by weight.
  AdPositionInfo* getAndModAdInfoByPosition(AdPosition position);

  bool checkAwardTimesByPositionId(AdPosition position);
  void addAwardedTimes(AdPosition position);

  /// Whether the position has views left today.
  bool checkAdExposureByPositionId(AdPosition position);
  int getExposuredByPositionId(AdPosition position) const;
  void addAdExposureByPositionId(AdPosition position);

 private:
  void responseAdvertisementGetInfo(int code, const Json& data);

  std::optional<AdsInfo> info_;
  std::map<AdPosition, AdPositionInfo> bareRecords_;
  int64_t reliefs_ = 0;
};

}  // namespace lumora
