// Eggs, and now and then a red-diamond box, that fall onto free seats.
#pragma once

#include <optional>

#include "app/models/pet/PetPart.h"
#include "app/models/pet/farm/Roster.h"
#include "base/Scheduler.h"

namespace lumora {

inline constexpr Event<> EVENT_START_LANDEGG_TIMER{"event_start_landegg_timer"};
/// The record is on its seat already: an egg in the state kLanding, or a box.
inline constexpr Event<PetEvent> EVENT_LAND_EGG{"event_land_egg"};

struct DropPetInfo {
  int level = 0;
  /// Seconds.
  double delay = 0;
};

class SkyDrop : public PetPart {
 public:
  using PetPart::PetPart;
  void load();

  /// Draws the next drop. Nothing when the top level has none.
  std::optional<DropPetInfo> getDropPetInfo() const;

  /// Arms the timer unless it runs. It needs the tutorial's main line finished, a drop and a free seat.
  void startLandEggHandle();
  void restartLandEggHandle();
  void stopLandEggHandle() { timer_.cancel(); }
  /// The server time at which the timer fires.
  double getDropEndTime() const { return dropEndTime_; }

  /// Lands one egg or box. True when the timer is to go on.
  bool checkAndLandEgg();
  /// Whether this landing becomes a box; if so, it is counted.
  bool isTriggerBox();

  /// The server has refused a box: no more fall in this run.
  void stopBoxes() { addDwnBoxErr_ = true; }
  void setDroppedBoxCount(int count);

 private:
  Timer timer_;
  double dropEndTime_ = 0;
  int droppedBoxes_ = 0;
  bool addDwnBoxErr_ = false;
};

}  // namespace lumora
