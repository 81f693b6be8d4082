// What the parameter server says of a distribution channel: its servers, advertising and updates.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "common/ChannelAds.h"

namespace lumora::launch {

/// The offer of a newer application package.
struct StoreUpdate {
  /// Nothing unless `json` is a record.
  static std::optional<StoreUpdate> read(const Json& json);

  /// Versions below the first must update; those below the second may.
  std::string newAppVer;
  std::string maxVer;
  std::string newAppUrl;
  std::string newAppMd5;
  double newAppSize = 0;
  /// The version that the alert names, and its notes.
  std::optional<std::string> newVer;
  std::string maxVerInfo;
  /// A text that holds JSON.
  std::string newAppAward;
  std::string newAppBanner;
  std::string newAppContent;
  /// These two decide nothing.
  int newAppForce = 0;
  int newAppSilence = 0;
};

/// Where the hot update of this application version lies.
struct HotUpdateOffer {
  /// 0 for no hot update.
  int64_t resCode = 0;
  /// Below the parameter server's base, with its separator.
  std::optional<std::string> path;
};

struct ChannelDocument {
  /// Weights by address.
  using Servers = std::map<std::string, int64_t>;

  /// Nothing unless the text is a JSON object. A mistyped field counts as absent.
  static std::optional<ChannelDocument> parse(std::string_view text);

  Servers loginList;
  Servers dtlogUrl;
  Servers sdkLoginList;
  std::vector<SdkConfig> sdks;
  QrGameConfigs qrgames;
  std::optional<StoreUpdate> upd;

  HotUpdateOffer ver;
  /// The hot update is forced while the running resource version is not above this.
  double lastForceVer = 0;
  /// Megabytes below which a hot update installs without asking.
  double newSmallResLimit = 999;
  std::optional<std::string> newResFlistMd5;
};

}  // namespace lumora::launch
