// The flying treasure, which comes after some minutes of play and pays diamonds for a video.
#pragma once

#include <cstdint>
#include <optional>

#include "app/configs/Item.h"
#include "base/Event.h"
#include "base/Scheduler.h"

namespace lumora {

class AdPositions;

/// A reward is now waiting.
inline constexpr Event<> EVENT_ONLINE_REWARD{"event_online_reward"};

class OnlineReward : public Owner {
 public:
  explicit OnlineReward(const AdPositions& positions) : positions_(positions) {}

  /// Starts counting, unless it counts already or a reward is waiting.
  void startOnlineSchedule();
  /// Drops the waiting reward, and counts from 0 when the position may still offer its video.
  void restartOnlineSchedule();
  void stopOnlineSchedule();

  const std::optional<Item>& getOnlineReward() const { return onlineReward_; }
  void setOnlineReward(std::optional<Item> reward) { onlineReward_ = reward; }
  /// Rewards that became due today, watched or not.
  int getShowedCount() const;

 private:
  void tick();

  const AdPositions& positions_;
  Timer timer_;
  int64_t onlineTime_ = 0;
  std::optional<Item> onlineReward_;
};

}  // namespace lumora
