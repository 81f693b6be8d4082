// Offers one or four more of the egg that has just been bought.
#pragma once

#include "app/views/alert/pet/PetOfferAlertLayer.h"

namespace lumora {

class FreePetEggsAlertLayer : public PetOfferAlertLayer {
 public:
  explicit FreePetEggsAlertLayer(int level = 1, int count = 1) : eggLevel_(level), eggCount_(count) {}

 protected:
  void init() override;

 private:
  int eggLevel_;
  int eggCount_;
};

Weak<FreePetEggsAlertLayer> showFreePetEggsAlert(int level, int count);

}  // namespace lumora
