// The channel's ways of delivering a video, and the choice among them by priority, daily limit and rest.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/ChannelAds.h"
#include "common/Key.h"

namespace lumora {

// These are the ids of networks; the last two are also reserved as the ids of their rows.
/// The mediation, which picks a network on the native side.
inline constexpr int kMediationSdkId = 7;
/// The game's own promotion dialog.
inline constexpr int kSelfPromotionSdkId = 9;
/// A reward without any ad.
inline constexpr int kNoAdSdkId = 99;

/// A network that the native build carries.
struct SupportedSdk {
  int id = 0;
  int64_t coolEndTime = 0;
};

/// Today's use of one row.
struct SdkPlayRecord {
  int id = 0;
  int playend = 0;
  int64_t coolEndTime = 0;

  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("playend", self.playend);
    field("coolEndTime", self.coolEndTime);
  }
};
inline constexpr Key<std::vector<SdkPlayRecord>> kSDKDatas{"kSDKDatas"};

/// The promoted app whose turn it is.
struct SelfAd : SelfAdConfig {
  /// The video of the app after it, to fetch ahead; may be empty.
  std::string nxtVideo;
};

class AdNetworks {
 public:
  struct AdUnits {
    std::string adId;
    std::string nxtAdId;
  };

  /// Asks the native side which networks it carries.
  AdNetworks();

  void setSDKConfigs(std::vector<SdkConfig> rows);
  /// These two are null for an unknown id.
  const SdkConfig* getSDKConfig(int rowId) const;
  const SupportedSdk* getSurportSdkData(int sdkId) const;

  /// The row to use now, or null. `force` ignores the online switch that allows only rewards without an ad.
  const SdkConfig* getCurSdkConfig(bool force = false) const;

  /// Each call moves on by one, in a circle. Nothing for a row that has none.
  std::optional<AdUnits> takeAdUnits(const SdkConfig& row);
  std::optional<SelfAd> takeSelfAd(const SdkConfig& row);

  /// Counts a rewarded video and rests its row and network. Nothing happens when either is unknown.
  void didPlay(int rowId, int sdkId);
  /// Rests both briefly, and passes the row over until clearFailures(). False when either is unknown.
  bool didFailToLoad(int rowId, int sdkId);
  void clearFailures() { failedRows_.clear(); }

 private:
  bool isUsable(const SdkConfig& row, const std::vector<SdkPlayRecord>& records) const;

  /// Highest priority first.
  std::vector<SdkConfig> rows_;
  std::map<int, SupportedSdk> supported_;
  std::set<int> failedRows_;
  /// By row id, how many have been taken.
  std::map<int, size_t> unitsTaken_;
  std::map<int, size_t> selfAdsTaken_;
};

}  // namespace lumora
