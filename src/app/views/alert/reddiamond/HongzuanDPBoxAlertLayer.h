// The box that has dropped from the sky onto a seat.
#pragma once

#include "app/views/alert/reddiamond/SeatBoxAlertLayer.h"

namespace lumora {

class HongzuanDPBoxAlertLayer : public SeatBoxAlertLayer {
 public:
  explicit HongzuanDPBoxAlertLayer(PetPtr box)
      : SeatBoxAlertLayer(std::move(box),
                          {kAdRdDpBox, &SeatBoxes::requestGotRdDpBox, EVENT_RESPONSE_REC_RD_DP_BOX_RW}) {}

 protected:
  void init() override;
};

void showHongzuanDPBoxAlert(PetPtr box);

}  // namespace lumora
