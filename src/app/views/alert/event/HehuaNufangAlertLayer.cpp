/*
 * Pays a number of hours of farm income for a video. The amount is worked out once in init, and
 * the same figure is shown and awarded. The button stays off until the countdown ends and the
 * offer, read afresh, still has uses left. After the reward the stored hours are cleared and
 * close() tells the caller.
 */
#include "app/views/alert/event/HehuaNufangAlertLayer.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/farm/Production.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/NumberText.h"
#include "app/views/public/Countdown.h"
#include "app/views/public/Offers.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr int64_t kSecondsPerHour = 3600;

std::optional<AdInfoData> lotusOffer() { return adPositions().getAdInfoData(kAdPosHehua, AdKind::kVideo); }

}  // namespace

void HehuaNufangAlertLayer::init() {
  const PetManager& pets = gMgr->getPetManager();
  const int hours = pets.flags().getHenuaRwHour();
  // The hours are turned into seconds for the offline calculation: 2 hours are asked for as 7200.
  gold_ = pets.production().calOfflineData(hours * kSecondsPerHour).score;

  setLayout("ccs/app/alert/layer_hehua_nufang");
  setCloseButton("btnClose", "click");
  setClickHandler(*this, "btnVedio", [this] { vedioOnClicked(); });
  view<Label>(*this, "labInfo").setText(fmt::format("奖励 : 立即获得{}小时收益(约", hours));
  // Closes the bracket that the text in labInfo opens; the two labels read as one line.
  view<Label>(*this, "labValue").setText(getNumberStr(gold_) + ")");
  view<Label>(*this, "labRemain").setText(remainTodayText(adPositions().getRemainCountById(kAdPosHehua)));
  awaitOffer();
}

// The countdown ends at once when the lotus is not resting. Its end says nothing of the daily limit.
void HehuaNufangAlertLayer::awaitOffer() {
  // Read again when the rest ends, since the count may have changed meanwhile. A missing offer is
  // treated as a default AdInfoData.
  const auto onRested = [this] { setOffered(lotusOffer().value_or(AdInfoData{}).remCount > 0); };
  // Switched off before the countdown starts, so that a countdown ending at once can still switch
  // it on.
  setOffered(false);
  startCountdown(view<Label>(*this, "labRemTime"), lotusOffer().value_or(AdInfoData{}).coolEndTime,
                 {.onEnd = onRested});
}

void HehuaNufangAlertLayer::setOffered(bool offered) {
  view<Button>(*this, "btnVedio").setEnabled(offered);
  view(*this, "imgVedio").setVisible(offered);
  view(*this, "imgRedPoint").setVisible(offered);
}

void HehuaNufangAlertLayer::vedioOnClicked() {
  const auto onRewarded = [this] {
    // The hours are reset and the task marked complete before close(), so the caller's callback
    // already finds the new state.
    gMgr->getPetManager().flags().setHenuaRwHour(0);
    adPositions().setAdTaskComplete(kAdPosHehua);
    close();
  };
  video_.play(view<Button>(*this, "btnVedio"), {kAdPosHehua, itemAward(ItemId::kGold, gold_)},
              {.rewarded = onRewarded});
}

void HehuaNufangAlertLayer::close() {
  // Runs before hiding, and for a paid video as well as for a plain close. An empty function is
  // skipped, as calling it would throw.
  if (reloadRedPoint_) reloadRedPoint_();
  hide();
}

Weak<HehuaNufangAlertLayer> showHehuaReward(std::function<void()> reloadRedPoint) {
  reportOffer(kAdPosHehua);
  return showAlert<HehuaNufangAlertLayer>(std::move(reloadRedPoint));
}

}  // namespace lumora
