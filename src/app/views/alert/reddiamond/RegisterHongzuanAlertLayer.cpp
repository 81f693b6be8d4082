/*
 * Offers a button that plays a video, then waits for the answer event, which either shows the
 * amount won or makes the offer again. runOpenAction serves the first offer, a missed video and a
 * failed answer alike, so that enabling and pulsing stay together. Once showOpened has swapped the
 * two nodes, nothing here swaps them back.
 */
#include "app/views/alert/reddiamond/RegisterHongzuanAlertLayer.h"

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/NumberText.h"
#include "app/views/alert/reddiamond/CohortPrizes.h"
#include "app/views/alert/reddiamond/Pulse.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr double kPulseSeconds = 0.2;

}  // namespace

void RegisterHongzuanAlertLayer::init() {
  initPacket("ccs/app/alert/layer_got_register_rd", kAdRegisterRD);
  view<Sprite>(*this, "imgTopRmb").setImage(newcomerPrizeImage());
  setClickHandler(*this, "btnOK", [this] { close(); });
  btnOpen_ = setClickHandler(*this, "btnOpen", [this] { openOnClicked(); });
  // The claim is offered before the button comes to life.
  offered_ = gMgr->getPetManager().rewards().offerNewcomerPacket();
  runOpenAction();
}

void RegisterHongzuanAlertLayer::onEnterTransitionFinish() {
  const auto handleResponseRecvRegRw = [this](const Answer<RedDiamondGrant>& answer) {
    // A failed answer leaves the unopened packet in view and brings the button back for another
    // try.
    answer.ok() ? showOpened(answer.data) : runOpenAction();
  };
  regMsg(this, handleResponseRecvRegRw, EVENT_RESPONSE_RECV_REG_RW);
}

void RegisterHongzuanAlertLayer::runOpenAction() {
  btnOpen_->setEnabled(true);
  startPulse(*btnOpen_, kPulseSeconds);
}

void RegisterHongzuanAlertLayer::openOnClicked() {
  // Started again by runOpenAction if the video is missed.
  stopPulse(*btnOpen_);
  video_.play(*btnOpen_, {kAdRegisterRD}, {.missed = [this] { runOpenAction(); }});
}

void RegisterHongzuanAlertLayer::showOpened(const RedDiamondGrant& grant) {
  // The amount label gets its text after its node is shown, and is stamped last, with the final
  // text in it.
  view(*this, "nodeUnopen").setVisible(false);
  view(*this, "nodeOpened").setVisible(true);
  Label& amount = view<Label>(*this, "labRmb");
  // Found paid by a retry, of an amount that no balance tells: a figure would be a guess.
  amount.setText(grant.amountUnknown ? std::string(kPaidWithoutAmountText)
                                     : getRmbStr(static_cast<double>(grant.addRd)));
  stamp(amount);
}

void showRegisterHongzuanAlert() { showAlert<RegisterHongzuanAlertLayer>(); }

}  // namespace lumora
