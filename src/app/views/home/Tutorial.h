// The farm's side of the forced tutorial: which step is due, and which deed of the player's completes it.
#pragma once

#include "app/models/guide/GuideManager.h"
#include "app/views/guide/MainGuideLayer.h"
#include "app/views/home/FarmPart.h"

namespace lumora {

class PetNormalNode;

class Tutorial : public FarmPart {
 public:
  using FarmPart::FarmPart;

  /// For the start-up chain. Answers whether it has shown a step, a feature's guide or the newcomer's packet.
  bool checkAndExecuteGuide();

  void didLandFirstEgg(PetNormalNode& seat);
  void didOpenEgg(PetNormalNode& seat);
  void didPlaceEgg(PetNormalNode& seat);
  void didMerge(PetNormalNode& seat);
  void didSendToWork();

 private:
  /// Takes the present step off the screen. A step that is done already is neither recorded nor shown again.
  void gotoNextMainGuide(std::optional<GuideStep> done, std::optional<GuideStep> next, GuideTargets targets = {});
  bool resumeMainline();
  /// Nothing when the farm lacks what the step would point at.
  std::optional<GuideTargets> targetsOf(GuideStep step) const;
  static bool offerNewcomerPacket();
  static void offerCoinTask();
  bool introduceFeature(GuideStep step, int fromLevel, std::string_view button);

  /// Eggs put on seats during this visit.
  int buyPetCount_ = 0;
};

}  // namespace lumora
