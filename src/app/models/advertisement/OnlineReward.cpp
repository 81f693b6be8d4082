/*
 * Counts play time in ticks of 50 s until the first reward row's time is reached, then draws a
 * weighted diamond amount and announces it. The waiting reward blocks startOnlineSchedule until
 * restartOnlineSchedule or setOnlineReward clears it.
 */
#include "app/models/advertisement/OnlineReward.h"

#include "app/configs/Tables.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/utils/MsgManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/WeightedChoice.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

constexpr int64_t kTickSeconds = 50;
constexpr Key<int> kOnlineRwShowedCount{"kOnlineRwShowedCount"};

}  // namespace

void OnlineReward::startOnlineSchedule() {
  if (!timer_.pending() && !onlineReward_) restartOnlineSchedule();
}

void OnlineReward::restartOnlineSchedule() {
  onlineReward_.reset();
  // The waiting reward is already gone here, so a refusal leaves none to offer.
  if (!positions_.checkAdAllowShowByPositionId(kAdPosOnline, AdKind::kVideo)) return;
  stopOnlineSchedule();
  timer_ = runtime().scheduler.every(*this, kTickSeconds, [this] { tick(); });
}

void OnlineReward::stopOnlineSchedule() {
  timer_.cancel();
  onlineTime_ = 0;
}

int OnlineReward::getShowedCount() const { return getTodayValue(kOnlineRwShowedCount); }

void OnlineReward::tick() {
  const OnlineRewardRow& config = gTables->onlineRewards().front();
  onlineTime_ += kTickSeconds;
  // The time is in effect rounded up to whole ticks: 120 s is reached at 150.
  if (onlineTime_ < config.time) return;

  setTodayValue(kOnlineRwShowedCount, getShowedCount() + 1);
  onlineReward_ = Item{ItemId::kDiamond, static_cast<double>(getRandomWithWeightMap(config.rwWeight).value_or(0))};
  // Stopping also zeroes the time, so the next count starts afresh.
  stopOnlineSchedule();
  sendMsg(EVENT_ONLINE_REWARD);
}

}  // namespace lumora
