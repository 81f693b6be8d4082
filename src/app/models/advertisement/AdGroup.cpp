/*
 * Decides which ad a position shows and whether it may still pay or be viewed. A request empties
 * the group, and a successful reply refills it through setAdsInfo(), which works out the rewards.
 * Lookups then go through getAdInfoByPositionId(), which falls back on bare records. Rewards are
 * counted in the group itself, but views are stored per day, so a new group does not reset them.
 */
#include "app/models/advertisement/AdGroup.h"

#include <algorithm>

#include "app/configs/SocketMessages.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/AdRows.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/MsgManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/WeightedChoice.h"

namespace lumora {
namespace {

/// The frames are numbered from 1, and each takes every type of ad.
constexpr int kLastUiId = 4;

/// Per day: the views of each position.
constexpr Key<std::map<int, int>> kExposures{kAdExposureDict.name};

}  // namespace

// Both bounds are inclusive. With a range of 100 to 500, a result of -300 reaches here as 300
// through checkLoseGoldAd() and is accepted, while 501 is refused.
bool AdPositionInfo::offerGold(double gold, const std::vector<double>& range) {
  if (gold <= 0 || (range.size() == 2 && (gold < range[0] || gold > range[1]))) return false;
  resetAdAwardGold(gold);
  return true;
}

void AdPositionInfo::resetAdAwardGold(double gold) {
  if (gold < 0 || items.empty()) return;
  awardGold = gold;
  for (Item& item : items) {
    if (item.id == ItemId::kGold) item.count = gold;
  }
}

void AdGroup::setAdsInfo(std::optional<AdsInfo> info) {
  info_ = std::move(info);
  if (!info_) return;
  for (AdPositionInfo& record : info_->posList) {
    // Either an item or a goods id makes the position a rewarded one, but only gold items add to
    // awardGold: 100 and 50 give 150.
    record.awardFlag = !record.items.empty() || record.goodsId > 0;
    record.awardGold = 0;
    for (const Item& item : record.items) {
      if (item.id == ItemId::kGold) record.awardGold += item.count;
    }
    // The lookup reads info_, so the group must be stored before this runs.
    // getAndModAdInfoByPosition() relies on it when it dereferences the unit of a drawn candidate.
    std::erase_if(record.infoList, [this](const AdCandidate& candidate) {
      return !getAdIdConfigByAdNo(candidate.adNo) || candidate.uiId < 1 || candidate.uiId > kLastUiId;
    });
  }
}

const AdUnit* AdGroup::getAdIdConfigByAdNo(int adNo) const {
  if (!info_) return nullptr;
  const auto unit = std::ranges::find(info_->adInfoList, adNo, &AdUnit::adNo);
  return unit == info_->adInfoList.end() ? nullptr : &*unit;
}

AdPositionInfo* AdGroup::getAdInfoByPositionId(AdPosition position) {
  if (info_) {
    const auto record = std::ranges::find(info_->posList, position, &AdPositionInfo::positionId);
    if (record != info_->posList.end()) return &*record;
  }
  if (!gTables->ads().find(position)) return nullptr;
  // An existing bare record is kept, so changes made to it last from one lookup to the next.
  return &bareRecords_.try_emplace(position, AdPositionInfo{.positionId = position}).first->second;
}

AdPositionInfo* AdGroup::getAndModAdInfoByPosition(AdPosition position) {
  AdPositionInfo* record = getAdInfoByPositionId(position);
  if (!record) return nullptr;

  std::vector<std::pair<const AdCandidate*, int64_t>> weights;
  for (const AdCandidate& candidate : record->infoList) weights.emplace_back(&candidate, candidate.weight);
  // When nothing is drawn, the record keeps the unit and frame of the last draw.
  if (const AdCandidate* drawn = getRandomWithWeightMap(weights).value_or(nullptr)) {
    record->unit = *getAdIdConfigByAdNo(drawn->adNo);
    record->uiId = drawn->uiId;
  }
  return record;
}

// A position without a reward has no limit. The record's own count goes before the group's, and
// addAwardedTimes() must choose between them in the same order.
bool AdGroup::checkAwardTimesByPositionId(AdPosition position) {
  const AdPositionInfo* record = getAdInfoByPositionId(position);
  if (!record) return false;
  if (!record->awardFlag) return true;
  if (record->awardTimes) return *record->awardTimes > 0;
  return info_ && info_->awardedTimes < info_->maxAwardTimes;
}

void AdGroup::addAwardedTimes(AdPosition position) {
  AdPositionInfo* record = getAdInfoByPositionId(position);
  if (!record || !record->awardFlag) return;
  if (record->awardTimes) {
    // Never falls below 0: 3 becomes 2, while 0 stays 0.
    record->awardTimes = std::max(*record->awardTimes, 1) - 1;
  } else if (info_) {
    ++info_->awardedTimes;
  }
}

bool AdGroup::checkAdExposureByPositionId(AdPosition position) {
  const AdPositionInfo* record = getAdInfoByPositionId(position);
  // An unknown position, or one without a limit, may be shown. With a limit of 5, the fifth view
  // is still allowed and the sixth is not.
  return !record || !record->exposureTimes || getExposuredByPositionId(position) < *record->exposureTimes;
}

int AdGroup::getExposuredByPositionId(AdPosition position) const {
  return getTodayValue(kExposures)[static_cast<int>(position)];
}

void AdGroup::addAdExposureByPositionId(AdPosition position) {
  auto views = getTodayValue(kExposures);
  ++views[static_cast<int>(position)];
  setTodayValue(kExposures, views);
}

SendResult AdGroup::requestAdvertisementGetInfo(bool isAdOpen) {
  // Emptied before asking, so a failed or refused request leaves no group rather than the old one.
  setAdsInfo(std::nullopt);
  reliefs_ = 0;
  if (!isAdOpen) return {false};
  return callGameServer(*this, REQUEST_ADVERTISEMENT_GET_INFO, Json::Object{{"pid", getValue(kPid)}},
                        [this](int code, const Json& data) { responseAdvertisementGetInfo(code, data); });
}

void AdGroup::responseAdvertisementGetInfo(int code, const Json& data) {
  if (code == NetCode::OK) {
    setAdsInfo(fromJsonOr<AdsInfo>(data));
    reliefs_ = data["reliefs"].integer().value_or(0);
  }
  // Sent for failures too, and after the group is set, so that listeners already read the new one.
  sendMsg(EVENT_RESPONSE_AD_GET_INFO, {code, data});
}

SendResult AdGroup::requestGetUDSInfo() {
  return callGameServer(*this, REQUEST_USER_DAY_STATEMENT_GET_INFO, Json::Object{{"pid", getValue(kPid)}},
                        [](int code, const Json& data) {
                          sendMsg(EVENT_HANDLE_USER_DAY_STATEMENT, {code, data});
                        });
}

}  // namespace lumora
