// The refine box, which two pets of the highest level merge into.
#pragma once

#include "app/views/alert/reddiamond/SeatBoxAlertLayer.h"

namespace lumora {

class HongzuanLHBoxAlertLayer : public SeatBoxAlertLayer {
 public:
  explicit HongzuanLHBoxAlertLayer(PetPtr box)
      : SeatBoxAlertLayer(std::move(box),
                          {kAdRdLhBox, &SeatBoxes::requestGotRdLhBox, EVENT_RESPONSE_REC_RD_LH_BOX_RW}) {}

  void close() override { askTargetToClose(); }

 protected:
  void init() override;
};

void showHongzuanLHBoxAlert(PetPtr box);

}  // namespace lumora
