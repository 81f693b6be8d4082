/*
 * Offers two skills, drawn when the dialog opens, in return for a video. init() keeps their ids in
 * skills_ and describes the same two rows on the label, so the award handed to the video matches
 * what the player has read.
 */
#include "app/views/alert/event/TuboshuAlertLayer.h"

#include <fmt/format.h>

#include "app/configs/rows/FacilityRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Skills.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/views/public/Offers.h"
#include "base/Runtime.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

/// Names this offer in the statistics.
constexpr int kOfferIndex = 888;

}  // namespace

void TuboshuAlertLayer::init() {
  Skills::Rows rows = gMgr->getPetManager().skills().getAddSkills();
  // Shuffling the list and taking the first two entries never picks one entry twice. The list is a
  // local copy, and it must hold at least two rows for the at() calls below.
  runtime().random.shuffle(rows);
  const SkillRow& first = *rows.at(0);
  const SkillRow& second = *rows.at(1);
  skills_ = {{first.id, second.id}};

  setLayout("ccs/app/alert/layer_tiaoxi_tuboshu");
  setCloseButton("btnClose", "click");
  setClickHandler(*this, "btnVedio", [this] { vedioOnClicked(); });
  view<Label>(*this, "labRemain").setText(remainTodayText(adPositions().getRemainCountById(kAdPosTuboshu)));
  view<Label>(*this, "labInfo").setText(fmt::format("奖励1 : {}\n奖励2 : {}", first.detail, second.detail));
  // cTime is in seconds. Dividing as a double keeps fractions, so 90 reads 1.5, and {:g} prints
  // 600 as a bare 10.
  view<Label>(*this, "labTime").setText(fmt::format("持续时间 : {:g}分钟", static_cast<double>(first.cTime) / 60));
}

void TuboshuAlertLayer::vedioOnClicked() {
  const auto onRewarded = [this] {
    showToast(ToastId::kReceiveTBSReward);
    hide();
  };
  video_.play(view<Button>(*this, "btnVedio"), {kAdPosTuboshu, skills_, kOfferIndex}, {.rewarded = onRewarded});
}

Weak<TuboshuAlertLayer> showTuboshuReward() {
  reportOffer(kAdPosTuboshu);
  return showAlert<TuboshuAlertLayer>();
}

}  // namespace lumora
