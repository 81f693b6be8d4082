/*
 * Chooses the row of the channel's configuration that delivers the next video, and keeps rows and
 * networks resting after use. getCurSdkConfig() walks the rows from the highest priority down and
 * returns the first usable one; didPlay() or didFailToLoad() then reports the outcome, which
 * shapes the next choice. Daily counts and row rests are saved in today's record, while network
 * rests, failures and turns live in memory only.
 */
#include "app/models/advertisement/AdNetworks.h"

#include <algorithm>

#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/ZyTime.h"

namespace lumora {
namespace {

constexpr int64_t kNetworkRestAfterPlay = 5;
constexpr int64_t kRestAfterFailure = 3;

/// Changes today's record of the row, which is made when there is none.
void editPlayRecord(int rowId, const std::function<void(SdkPlayRecord&)>& edit) {
  auto records = getTodayValue(kSDKDatas);
  const auto record = std::ranges::find(records, rowId, &SdkPlayRecord::id);
  // A new record is appended before the edit, so that edit works on an element of the list either
  // way; the whole list is then written back.
  edit(record != records.end() ? *record : records.emplace_back(SdkPlayRecord{rowId}));
  setTodayValue(kSDKDatas, records);
}

bool coversRegisterDay(const SdkConfig& row) {
  const int day = gMgr->getLoginManager().getRegisterDay();
  // Both ends are included: {2, 5} covers days 2 to 5. With fewer than two entries the row has no
  // bound on the day.
  return row.day.size() < 2 || (day >= row.day[0] && day <= row.day[1]);
}

}  // namespace

AdNetworks::AdNetworks() {
  for (const std::string& piece : split(gAppMiddleMgr->ad_getSurportSdkIds().value_or(""), ",")) {
    // A piece that is no number is skipped. A network absent from this map counts as not carried,
    // and its rows are never chosen.
    if (const auto id = parseInteger(piece)) supported_[static_cast<int>(*id)] = {static_cast<int>(*id)};
  }
}

void AdNetworks::setSDKConfigs(std::vector<SdkConfig> rows) {
  // Replaces the storage, so pointers got earlier from getSDKConfig() or getCurSdkConfig() must
  // not be used afterwards.
  rows_ = std::move(rows);
  // Stable, so rows of equal priority keep the order in which they were given.
  std::ranges::stable_sort(rows_, std::greater{}, &SdkConfig::priority);
}

const SdkConfig* AdNetworks::getSDKConfig(int rowId) const {
  const auto row = std::ranges::find(rows_, rowId, &SdkConfig::id);
  return row == rows_.end() ? nullptr : &*row;
}

const SupportedSdk* AdNetworks::getSurportSdkData(int sdkId) const {
  const auto network = supported_.find(sdkId);
  return network == supported_.end() ? nullptr : &network->second;
}

const SdkConfig* AdNetworks::getCurSdkConfig(bool force) const {
  const bool adsAllowed = force || gParamsManager->isSdkOpen();
  const auto records = getTodayValue(kSDKDatas);
  for (const SdkConfig& row : rows_) {
    if ((adsAllowed || row.sdkId == kNoAdSdkId) && isUsable(row, records)) return &row;
  }
  return nullptr;
}

bool AdNetworks::isUsable(const SdkConfig& row, const std::vector<SdkPlayRecord>& records) const {
  const int64_t now = ZyTime::GetCurrentTime();
  const SupportedSdk* network = getSurportSdkData(row.sdkId);
  // A rest includes its last second: a network that played at 100 rests until 105 and is usable
  // from 106. It is shared by all rows of that network, whichever of them played.
  if (!network || now <= network->coolEndTime || failedRows_.contains(row.id) || !coversRegisterDay(row)) return false;

  const auto found = std::ranges::find(records, row.id, &SdkPlayRecord::id);
  const SdkPlayRecord today = found == records.end() ? SdkPlayRecord{} : *found;
  // A row without a limit counts as having a limit of 0 and is never usable.
  return today.playend < row.limit.value_or(0) && today.coolEndTime < now;
}

std::optional<AdNetworks::AdUnits> AdNetworks::takeAdUnits(const SdkConfig& row) {
  const auto& units = row.adIds;
  if (units.empty()) return std::nullopt;
  // The turn counts up without end and is wrapped only on use. With three units, turn 2 gives the
  // third and names the first as next; with a single unit both are the same.
  const size_t turn = unitsTaken_[row.id]++;
  return AdUnits{units[turn % units.size()], units[(turn + 1) % units.size()]};
}

std::optional<SelfAd> AdNetworks::takeSelfAd(const SdkConfig& row) {
  const auto& apps = row.appDatas;
  if (apps.empty()) return std::nullopt;
  const size_t turn = selfAdsTaken_[row.id]++;
  return SelfAd{apps[turn % apps.size()], row.id == kSelfPromotionSdkId ? apps[(turn + 1) % apps.size()].video : ""};
}

void AdNetworks::didPlay(int rowId, int sdkId) {
  const SdkConfig* row = getSDKConfig(rowId);
  // Checked before any write, because supported_[sdkId] below would otherwise add an unknown
  // network and make it look carried.
  if (!row || !supported_.contains(sdkId)) return;
  const int64_t now = ZyTime::GetCurrentTime();
  editPlayRecord(rowId, [&](SdkPlayRecord& record) {
    record.coolEndTime = now + row->coolTime.value_or(0);
    ++record.playend;
  });
  supported_[sdkId].coolEndTime = now + kNetworkRestAfterPlay;
}

bool AdNetworks::didFailToLoad(int rowId, int sdkId) {
  if (!getSDKConfig(rowId) || !supported_.contains(sdkId)) return false;
  const int64_t restEnd = ZyTime::GetCurrentTime() + kRestAfterFailure;
  editPlayRecord(rowId, [&](SdkPlayRecord& record) { record.coolEndTime = restEnd; });
  supported_[sdkId].coolEndTime = restEnd;
  // The rest alone would bring the row back after a few seconds; this keeps it out until
  // clearFailures(). A failure doesn't raise playend, so it uses up none of the daily limit.
  failedRows_.insert(rowId);
  return true;
}

}  // namespace lumora
