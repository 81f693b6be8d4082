#include "launch/ChannelDocument.h"

#include "base/JsonFields.h"
#include "common/LaunchState.h"
#include "launch/utils/LaunchUtils.h"

namespace lumora::launch {
namespace {

ChannelDocument::Servers readServers(const Json& rows) {
  ChannelDocument::Servers servers;
  for (const Json& row : rows.elements()) {
    // Of two rows with one address the later counts, even when it has no weight.
    if (const auto url = row["url"].string(); url && !url->empty()) servers[*url] = row["wt"].integer().value_or(0);
  }
  return servers;
}

}  // namespace

std::optional<StoreUpdate> StoreUpdate::read(const Json& json) {
  if (!json.isObject()) return std::nullopt;
  const auto text = [&](std::string_view name) { return json[name].string().value_or(""); };
  return StoreUpdate{.newAppVer = text("newAppVer"),
                     .maxVer = text("maxVer"),
                     .newAppUrl = text("newAppUrl"),
                     .newAppMd5 = text("newAppMd5"),
                     .newAppSize = numberOrNumericText(json["newAppSize"]),
                     .newVer = json["newVer"].string(),
                     .maxVerInfo = text("maxVerInfo"),
                     .newAppAward = text("newAppAward"),
                     .newAppBanner = text("newAppBanner"),
                     .newAppContent = text("newAppContent"),
                     .newAppForce = fromJsonOr(json["newAppForce"], 0),
                     .newAppSilence = fromJsonOr(json["newAppSilence"], 0)};
}

std::optional<ChannelDocument> ChannelDocument::parse(std::string_view text) {
  const Json json = Json::parse(text).value_or(nullptr);
  if (!json.isObject()) return std::nullopt;

  const Json& offer = json["ver"][LaunchState::kAppVersion];
  ChannelDocument document{
      .loginList = readServers(json["loginList"]),
      .dtlogUrl = readServers(json["dtlogUrl"]),
      .sdkLoginList = readServers(json["sdkLoginList"]),
      .upd = StoreUpdate::read(json["upd"]),
      .ver = {Json(numberOrNumericText(offer["resCode"])).integer().value_or(0), offer["path"].string()},
      .lastForceVer = numberOrNumericText(json["lastForceVer"]),
      .newResFlistMd5 = json["newResFlistMd5"].string()};
  readJson(json["sdks"], document.sdks);
  readJson(json["qrgames"], document.qrgames);
  readJson(json["newSmallResLimit"], document.newSmallResLimit);
  return document;
}

}  // namespace lumora::launch
