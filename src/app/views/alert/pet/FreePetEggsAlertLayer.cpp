/*
 * Builds the offer of free eggs: the level and count given at construction fill the labels and
 * also the award that the video button's request carries.
 */
#include "app/views/alert/pet/FreePetEggsAlertLayer.h"

#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/views/public/Offers.h"
#include "engine/text/Label.h"

namespace lumora {

void FreePetEggsAlertLayer::init() {
  setOfferLayout("ccs/app/alert/layer_free_peteggs", "#alert_title_red_mfhd.png");
  setCloseButton();

  // The badge and the wording for four eggs need a count of exactly 4.
  const bool fourfold = eggCount_ == 4;
  view(*this, "sprite4bei").setVisible(fourfold);
  view<Label>(*this, "labInfo")
      .setText(fourfold ? "麒麟的祥瑞降临，可免费获4个宠物蛋" : "麒麟的祥瑞降临，可免费获得此宠物蛋");
  view<Label>(*this, "labLevel").setText(std::to_string(eggLevel_));

  const VideoButton::Request request{kAdPosFreeEggs, itemAward(freeEggItem(eggLevel_), eggCount_)};
  view(*this, "nodeMore")
      .add<AlertButtonsNode>(std::vector{videoButton(request, ToastId::kReceiveFreeEggs, {{"count", eggCount_}})});
}

Weak<FreePetEggsAlertLayer> showFreePetEggsAlert(int level, int count) {
  // The offer is reported when it is shown, not when it is taken up.
  reportOffer(kAdPosFreeEggs);
  return showAlert<FreePetEggsAlertLayer>(level, count);
}

}  // namespace lumora
