// The feeder's stall, the storehouse and the hatchery as buildings: their taps, levels, hiring and skills.
#pragma once

#include "app/views/home/FarmPart.h"
#include "base/Scheduler.h"

namespace lumora {

class ClockNode;
class HomeFeederNode;

/// A new farm has its staff. Feeding and collecting by hand, and hiring, are for a save that holds level 0.
class Facilities : public FarmPart {
 public:
  using FarmPart::FarmPart;

  void build();
  void reloadLevels();
  /// A building that holds the farm back shows an arrow.
  void reloadArrows();
  void reloadSkillStatus();

  void feederOnClicked();
  void stockmanOnClicked();

  void handleFeederLvUp();
  void handleAdminLvUp();
  void handleHatcheryLvUp(int level);

 private:
  void feedByHand();
  void hireFeeder();
  void hireStockman();

  Weak<HomeFeederNode> feeder_;
  Weak<ClockNode> clock_;
  Timer skillHandle_;
  int feedByHandCount_ = 0;
};

}  // namespace lumora
