// What the dialogs of the two boxes on the seats share: a video opens the box, once the server has accepted it.
#pragma once

#include "app/models/pet/reddiamond/SeatBoxes.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class Button;

class SeatBoxAlertLayer : public AlertLayerBase {
 protected:
  struct Kind {
    AdPosition position;
    void (SeatBoxes::*report)(PetData& box);
    Event<Answer<BoxReward>> opened;
  };

  SeatBoxAlertLayer(PetPtr box, const Kind& kind) : petData_(std::move(box)), kind_(kind) {}

  void onEnterTransitionFinish() override;
  void vedioOnClicked(Button& button);

  /// The model's own record, so that a report that ends while the dialog is open counts on the next tap.
  const PetPtr petData_;

 private:
  void handleOpened(int code);

  Kind kind_;
  VideoButton video_;
};

}  // namespace lumora
