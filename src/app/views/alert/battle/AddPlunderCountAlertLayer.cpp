/*
 * Counts down to the next plunder chance and offers a video as the quicker way. The end time is
 * fixed at the opening, and countDown() then reschedules itself until that time has passed, when
 * it adds the chance and closes the dialog.
 */
#include "app/views/alert/battle/AddPlunderCountAlertLayer.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/battle/Plunder.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/save/SaveKeys.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/ZyTime.h"
#include "app/views/public/Offers.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr int kOfferIndex = 2;

}  // namespace

void AddPlunderCountAlertLayer::init() {
  setLayout("ccs/app/alert/layer_add_plunder");
  setCloseButton();
  setCloseButton("btnWait", "click");
  const int videosLeft = adPositions().getRemainCountById(kAdPosSearch);
  view<Label>(*this, "labRemain").setText(remainTodayText(videosLeft));
  setClickHandler(*this, "btnVedio", [this] { vedioOnClicked(); })->setEnabled(videosLeft > 0);
  reportOffer(kAdPosSearch, kOfferIndex);

  const auto lastChange = gMgr->getPetManager().save().findValue(petkey::kLastPlunderTime);
  // Without a stored time the wait starts now and lasts the full kSecondsPerChance.
  endTime_ = lastChange.value_or(ZyTime::GetCurrentTime()) + Plunder::kSecondsPerChance;
  countDown();
}

void AddPlunderCountAlertLayer::countDown() {
  // Measured against the clock at each tick, so late ticks do not stretch the wait.
  const int64_t left = endTime_ - ZyTime::GetCurrentTime();
  if (left > 0) {
    // 90 seconds show as 01:30. Minutes do not roll over into hours: 3700 seconds show as 61:40.
    view<Label>(*this, "labTime").setText(fmt::format("{:02}:{:02}", left / 60, left % 60));
    performWithDelay([this] { countDown(); }, 1);
    return;
  }
  // Reached straight from init() if the last change is already kSecondsPerChance or more ago.
  gMgr->getPetManager().plunder().addPlunderCount();
  if (!test_) close();
}

void AddPlunderCountAlertLayer::vedioOnClicked() {
  const auto rewarded = [this] {
    showToast(ToastId::kGotPlunderCount);
    hide();
  };
  video_.play(view<Button>(*this, "btnVedio"), {kAdPosSearch, plunderChancesAward(), kOfferIndex},
              {.rewarded = rewarded});
}

Weak<AddPlunderCountAlertLayer> showAddPlunderCountAlert() { return showAlert<AddPlunderCountAlertLayer>(); }

void offerPlunderChances() {
  if (gMgr->getAdManager().isAdOpen()) {
    showAddPlunderCountAlert();
  } else {
    showToast(ToastId::kPlunderCountOver);
  }
}

}  // namespace lumora
