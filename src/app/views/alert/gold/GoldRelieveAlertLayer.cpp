/*
 * Decides whether a relief can be offered, and pays it out in one of two ways. showGoldRelieve()
 * opens this dialog or falls back to the one with the other sources. The diamond button sends a
 * change whose answer comes as a message, the video button ends in a callback, and success on
 * either way hides the dialog.
 */
#include "app/views/alert/gold/GoldRelieveAlertLayer.h"

#include "app/configs/rows/GoldRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/ViewEffects.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/views/alert/gold/GoldNotEnoughAlertLayer.h"
#include "app/views/public/AlertButtonsNode.h"
#include "app/views/public/GotItemNode.h"
#include "app/views/public/Offers.h"
#include "engine/widget/Button.h"

namespace lumora {

void GoldRelieveAlertLayer::init() {
  // Read first, since the item shown below and both payments use the sum. It stays 0 when there is
  // no row.
  if (const GoldRow* row = gMgr->getPetManager().tables().getGoldRelieveConfig()) relieve_ = row->coin;

  setLayout("ccs/app/alert/layer_gold_relieve");
  setCloseButton("btnClose", "click");
  view(*this, "nodeAnim").add<GotItemNode>(Item{ItemId::kGold, relieve_});
  showTitleAction(view(*this, "nodeTitle"), "alert_title_jbbz.png");
  initButtons();
  playEffect("goldnotenough");
}

void GoldRelieveAlertLayer::initButtons() {
  const auto byDiamonds = [this](Button&, const AdOptionParams& params) { diamondOnClicked(params); };
  const auto byVideo = [this](Button& button, const AdOptionParams& params) { vedioOnClicked(button, params); };
  view(*this, "nodeMore").add<AlertButtonsNode>(diamondAndVideoWays(kAdPosRelieve, byDiamonds, byVideo));
}

void GoldRelieveAlertLayer::onEnterTransitionFinish() {
  const auto onAnswer = [this](const DiamondAnswer& answer) {
    // Answers to other changes are ignored, and a refused relief leaves the dialog open for
    // another try.
    if (answer.ok() && answer.actId == kDiamondBuyGold) hide();
  };
  // A relief whose reply was lost is paid when the balance arrives.
  const auto onBalance = [this] {
    if (adPositions().isTastsComplete(kAdPosRelieve)) hide();
  };
  regMsg(this, onAnswer, EVENT_RESPONSE_CHANGE_DIAMOND);
  regMsg(this, onBalance, EVENT_RESPONSE_GET_DIAMOND);
}

void GoldRelieveAlertLayer::diamondOnClicked(const AdOptionParams& params) const {
  // Nothing closes here; that is left to the answer. The cost goes out negative and the option's
  // rate multiplies the gold: a relief of 1000 at rate 2 gives 2000. An option without these
  // values counts as cost 0 and rate 1.
  gMgr->getPetManager().diamonds().requestChangeDiamond(
      {.actId = kDiamondBuyGold, .chgValue = -params.diamond.value_or(0), .gold = params.rate.value_or(1) * relieve_},
      kAdPosRelieve);
}

void GoldRelieveAlertLayer::vedioOnClicked(Button& button, const AdOptionParams& params) {
  // Carries the same action id as the diamond way. Only a rewarded video hides the dialog from
  // here.
  video_.play(button, {kAdPosRelieve, itemAward(ItemId::kGold, params.rate.value_or(1) * relieve_), 0, kDiamondBuyGold},
              {.rewarded = [this] { hide(); }});
}

Weak<AlertLayerBase> showGoldRelieve() {
  const auto isOpen = [](AdKind kind) { return adPositions().checkAdAllowShowByPositionId(kAdPosRelieve, kind); };
  // One open way is enough: with the videos used up but diamonds allowed, the relief still opens.
  // The fallback returns before reportOffer(), so it does not count as an offered relief.
  if (!isOpen(AdKind::kDiamond) && !isOpen(AdKind::kVideo)) return showGoldNotenough();
  reportOffer(kAdPosRelieve);
  return pushAlert<GoldRelieveAlertLayer>();
}

}  // namespace lumora
