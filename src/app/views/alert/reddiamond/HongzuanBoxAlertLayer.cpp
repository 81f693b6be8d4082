/*
 * Connects the shared activity dialog to the box's data, claim state and video. It draws at once
 * with whatever the model holds, then asks the server and redraws on the reply. A claimed reward
 * redraws it as well.
 */
#include "app/views/alert/reddiamond/HongzuanBoxAlertLayer.h"

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/views/alert/reddiamond/CohortPrizes.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {

void HongzuanBoxAlertLayer::init() {
  initActivity("ccs/app/alert/layer_hongzuan_box");
  reloadView();
}

void HongzuanBoxAlertLayer::onEnterTransitionFinish() {
  const auto reload = [this] { reloadView(); };
  // Both handlers are registered before the request goes out, so that no reply can come too early
  // for them.
  regMsg(this, reload, EVENT_RESPONSE_GET_RD_BOX_DATA);
  regMsg(this, reload, EVENT_RESPONSE_REC_RD_BOX_RW);
  gMgr->getPetManager().activities().requestGetRdBoxData();
}

void HongzuanBoxAlertLayer::reloadView() {
  view<Label>(*this, "labMaxCount").setText(boxPrizeText());
  TimedActivityAlertLayer::reloadView();
}

TimedActivity HongzuanBoxAlertLayer::activity() const {
  // Until there is box data an empty activity stands in, so callers need not handle its absence.
  return gMgr->getPetManager().activities().getRdBoxData().value_or(TimedActivity{});
}

bool HongzuanBoxAlertLayer::isClaiming() const { return gMgr->getPetManager().activities().isClaimingRdBox(); }

void HongzuanBoxAlertLayer::vedioOnClicked() {
  const auto reload = [this] { reloadView(); };
  // A missed video redraws the dialog just as a rewarded one does.
  video_.play(*btnVideo_, {position_}, {.rewarded = reload, .missed = reload});
}

void showHongzuanBoxAlert() { showAlert<HongzuanBoxAlertLayer>(); }

}  // namespace lumora
