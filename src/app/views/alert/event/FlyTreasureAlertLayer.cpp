/*
 * Offers a video in return for the item handed in when the dialog is made. Both ways out, the paid
 * video and close(), restart the online schedule before the dialog goes.
 */
#include "app/views/alert/event/FlyTreasureAlertLayer.h"

#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/OnlineReward.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/views/public/Offers.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {

void FlyTreasureAlertLayer::init() {
  setLayout("ccs/app/alert/layer_fly_treasure_alert");
  setCloseButton("btnClose", "click");
  setClickHandler(*this, "btnVedio", [this] { vedioOnClicked(); });
  view<Label>(*this, "labRemain").setText(remainTodayText(adPositions().getRemainCountById(kAdPosOnline)));
}

void FlyTreasureAlertLayer::vedioOnClicked() {
  const auto onRewarded = [this] {
    // Restarts the schedule here and then hides directly; going through close() would restart it a
    // second time.
    gMgr->getAdManager().online().restartOnlineSchedule();
    hide();
  };
  // The video is tied to its button and carries the award, built from the id and count fixed at
  // construction.
  video_.play(view<Button>(*this, "btnVedio"), {kAdPosOnline, itemAward(onlineReward_.id, onlineReward_.count)},
              {.rewarded = onRewarded});
}

void FlyTreasureAlertLayer::close() {
  gMgr->getAdManager().online().restartOnlineSchedule();
  askTargetToClose();
}

Weak<FlyTreasureAlertLayer> showOnlineReward(Item reward) {
  reportOffer(kAdPosOnline);
  return showAlert<FlyTreasureAlertLayer>(reward);
}

}  // namespace lumora
