/*
 * Shows the advertised top prize for a dropped box and passes a click on the video button to the
 * base class, which was given the box's request and reply event.
 */
#include "app/views/alert/reddiamond/HongzuanDPBoxAlertLayer.h"

#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/views/alert/reddiamond/CohortPrizes.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {

void HongzuanDPBoxAlertLayer::init() {
  setLayout("ccs/app/alert/layer_hongzuan_dpbox");
  setCloseButton();
  view<Label>(*this, "labMaxCount").setText(boxPrizeText());
  Button& button = view<Button>(*this, "btnVedio");
  // The capture refers to the widget itself, not to the local name, so it remains valid after init
  // returns.
  setClickHandler(button, [this, &button] { vedioOnClicked(button); });
}

void showHongzuanDPBoxAlert(PetPtr box) {
  playEffect("click");
  showAlert<HongzuanDPBoxAlertLayer>(std::move(box));
}

}  // namespace lumora
