// Offers to let a pet that has just been merged jump one or two more levels.
#pragma once

#include "app/models/pet/PetData.h"
#include "app/views/alert/pet/PetOfferAlertLayer.h"

namespace lumora {

class SuperLvupAlertLayer : public PetOfferAlertLayer {
 public:
  /// The pet carries the offer: its `superLevel`, `superType` and `superPicId`.
  explicit SuperLvupAlertLayer(PetPtr pet) : petData_(std::move(pet)) {}

 protected:
  void init() override;

 private:
  PetPtr petData_;
};

Weak<SuperLvupAlertLayer> showSuperUpAlert(PetPtr pet);

}  // namespace lumora
