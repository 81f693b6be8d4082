// The hatching of an egg on a seat of the farm, step by step: a sample egg of level 23 and three buttons that start the
// countdown, finish it, or break the egg open at once.
#pragma once

#include "app/models/pet/PetData.h"
#include "app/uikit/ViewBase.h"

namespace lumora {

class PetNormalNode;

/// The sample record lives only in the node; it never joins the player's pets.
class HatchPetNode : public NodeBase {
 public:
  static constexpr int kSampleLevel = 23;
  static constexpr PetId kSampleId = 12;
  static constexpr double kHatchSeconds = 20;
  static constexpr double kOpenDelay = 20;

  const PetPtr& getPetData() const { return petData_; }

  void startHatching();
  void finishHatching();
  void breakOut();

 protected:
  void init() override;

 private:
  PetPtr petData_;
  Weak<PetNormalNode> seat_;
};

}  // namespace lumora
