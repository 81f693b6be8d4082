/*
 * Prices the rest of an egg's hatching in diamonds and sends the request to pay for it. The price
 * is worked out afresh from the clock on each call, and reloadView hides the dialog once it is 0.
 * A click on the complete button goes through buyOnClicked to the diamond ledger, and the answer
 * comes back later as an event that closes the dialog or enables the button again.
 */
#include "app/views/alert/facility/PetHatchingAlertLayer.h"

#include <cmath>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/MsgManager.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/facility/HatcheryAlertLayer.h"
#include "app/views/public/ImgValueNode.h"
#include "app/views/public/RecordDialogs.h"
#include "base/Bounded.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr int64_t kDiamondsPerStartedMinute = 2;
constexpr ValueLook kTooDear{Color{255, 0, 0}, TextOutline{kWhite, 3}};

}  // namespace

void PetHatchingAlertLayer::init() {
  setLayout("ccs/app/alert/layer_pet_hatching");
  setCloseButton();
  setClickHandler(*this, "btnLvUp", [this] { lvUpOnClicked(); }, {.sound = "sound_empty"});
  btnComplete_ = setClickHandler(*this, "btnComplete", [this] { buyOnClicked(); });
  price_ = add<ImgValueNode>(view(*this, "imgDiamond"));
  reloadView();
}

void PetHatchingAlertLayer::onEnterTransitionFinish() {
  regMsg(
      this, [this](const DiamondAnswer& answer) { handleResponseChangeDiamond(answer); },
      EVENT_RESPONSE_CHANGE_DIAMOND);
  // A hatch whose reply was lost is finished when the balance arrives.
  regMsg(
      this, [this] { reloadView(); }, EVENT_RESPONSE_GET_DIAMOND);
  hideWhenRestoreTakes(*this, petData_);
}

// A minute that has begun is charged in full: 61 seconds left round up to 2 minutes and cost 4
// diamonds, and 60 seconds cost 2. Any time left therefore costs at least 2, so callers can read 0
// as an egg that is ready.
int64_t PetHatchingAlertLayer::calCompleteDiamond() const {
  const double secondsLeft = petData_->hatchEndTime - static_cast<double>(ZyTime::GetCurrentTime());
  return secondsLeft > 0 ? kDiamondsPerStartedMinute * wholeOf<int64_t>(std::ceil(secondsLeft / 60), Bound::kCount) : 0;
}

void PetHatchingAlertLayer::reloadView() {
  const int64_t price = calCompleteDiamond();
  if (price == 0) return hide();
  price_->setValue(std::to_string(price), gMgr->getPetManager().wallet().isTooDear(price) ? kTooDear : ValueLook{});
}

void PetHatchingAlertLayer::lvUpOnClicked() {
  showHatcheryAlert(farm_);
  close();
}

void PetHatchingAlertLayer::buyOnClicked() {
  // The price may have been drawn minutes ago, so it is drawn again before paying. The egg may
  // also have become ready since then, hence the second test for 0, which keeps a change of 0 from
  // being sent.
  reloadView();
  const int64_t price = calCompleteDiamond();
  if (price == 0) return close();
  const DiamondChange change{.actId = kDiamondEndHatch, .chgValue = -price, .petId = petData_->id};
  // The button stays disabled while a request is on its way, so a second click can't pay twice. A
  // failed answer enables it again.
  if (gMgr->getPetManager().diamonds().requestChangeDiamond(change)) btnComplete_->setEnabled(false);
}

void PetHatchingAlertLayer::handleResponseChangeDiamond(const DiamondAnswer& answer) {
  if (answer.actId == kDiamondEndHatch) {
    if (answer.ok()) return close();
    btnComplete_->setEnabled(true);
  }
  // Answers to other diamond changes end here too, because a new balance can change whether the
  // price is shown as too dear.
  reloadView();
}

Weak<PetHatchingAlertLayer> showPetHatchingAlert(PetPtr egg, Weak<FarmDelegate> farm) {
  return showAlert<PetHatchingAlertLayer>(std::move(egg), std::move(farm));
}

}  // namespace lumora
