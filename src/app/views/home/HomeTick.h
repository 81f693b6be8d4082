// The farm's ten-second beat: it saves, watches the clock, raises the advertised events and gives hints.
#pragma once

#include "app/views/home/FarmPart.h"

namespace lumora {

class PetNormalNode;

/// The count starts anew with every visit; the pace of the events depends on that.
class HomeTick : public FarmPart {
 public:
  using FarmPart::FarmPart;

  void start();
  /// The player has done something, and so is not idle.
  void noteAction();

 private:
  void autoDoSomething();
  bool isEvery(int ticks) const { return autoCheckCount_ % ticks == 0; }

  void nudgeIdlePlayer();
  void hintAtLowPet();
  void hintAtTopPets();
  void hintAtRestingPet();
  void hintAtBottleneck();
  void hintAtSlowEgg();

  int autoCheckCount_ = 0;
  int64_t lstActionTime_ = 0;
  bool hatcheryHintWasLast_ = false;
};

}  // namespace lumora
