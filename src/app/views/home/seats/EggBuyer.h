// How eggs come onto the seats: bought, given, or fallen from the sky.
#pragma once

#include "app/models/pet/PetData.h"
#include "app/views/home/FarmPart.h"

namespace lumora {

/// An egg from the store is shown as a reward; a `recommended` one, from the farm's own button, is not.
class EggBuyer : public FarmPart {
 public:
  using FarmPart::FarmPart;

  void buyOnClicked();
  void buyPetByGold(int level, bool recommended = false);
  /// The egg comes later, as a free one, so that it is not lost when the seats have filled meanwhile.
  void buyPetByDiamond(int level);
  /// Answers whether there was a seat for it.
  bool getFreePetEgg(int level, bool recommended = false);

  /// The tutorial's egg floats down from the middle of the screen, and waits for its tap.
  void dropAndLandEgg(const PetPtr& record, bool forTutorial = false);
  void didPetDataRdBoxGotRw(int seatId);

 private:
  void refuseForLackOfSeats();
  void setHatchData(const PetPtr& egg);
  void stopDropsWhenFull();
};

}  // namespace lumora
