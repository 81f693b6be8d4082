/*
 * Offers the red packet of a new pet level and claims it directly or through a video, as the row's
 * adtimes decides. The answer to the claim swaps the receive button for the OK button. OK leads to
 * the same close as the close button, which also requests an upload of the farm.
 */
#include "app/views/alert/reddiamond/NewPetHongzuanAlertLayer.h"

#include "app/configs/rows/RedDiamondRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/NumberText.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

/// The server has paid this level, or a higher one, before.
constexpr int kLevelAlreadyPaid = 153;

}  // namespace

// The row is kept by reference, so it has to outlive the dialog.
NewPetHongzuanAlertLayer::NewPetHongzuanAlertLayer(const PetRedDiamondRow& row)
    : RedPacketAlertLayer(AlertId::kNewPetHongzuan), row_(row) {}

bool NewPetHongzuanAlertLayer::needsVideo() const { return row_.adtimes != 0; }

void NewPetHongzuanAlertLayer::init() {
  initPacket("ccs/app/alert/layer_got_newpet_rd", kAdPosNewPetRD);
  btnRecv_ = setClickHandler(*this, "btnRecv", [this] { recvOnClicked(); });
  btnOK_ = setClickHandler(*this, "btnOK", [this] { okOnClicked(); });
  // Held in a member so that the offer lasts as long as the dialog does.
  offered_ = gMgr->getPetManager().rewards().offerLevelPacket(row_.level);

  view(*this, "imgRecv").setVisible(!needsVideo());
  view(*this, "nodeVideo").setVisible(needsVideo());
  // A reward of 50 with adtimes 3 shows 150. Without a video adtimes is 0, so the factor 1 stands
  // in to keep the amount from becoming 0.
  const int64_t amount = row_.newPetRw * (needsVideo() ? row_.adtimes : 1);
  view<Label>(*this, "labCount").setText("+" + getRmbStr(static_cast<double>(amount)));
}

void NewPetHongzuanAlertLayer::onEnterTransitionFinish() {
  regMsg(
      this, [this](const Answer<LevelReward>& answer) { handleResponseRecvMergePetRw(answer.code); },
      EVENT_RESPONSE_RECV_MERGE_PET_RW);
}

void NewPetHongzuanAlertLayer::recvOnClicked() {
  // Set by the tap itself, whatever comes of the claim, so that close does not report the packet
  // as passed over.
  recvFlag_ = true;
  gZySTMgr->stLENewPetHongzuanRecv("领取", row_.level, needsVideo());
  if (needsVideo()) {
    video_.play(*btnRecv_, {kAdPosNewPetRD, NewPetAward{row_.level, row_.adtimes}});
  } else if (gMgr->getPetManager().rewards().requestRecvMergePetRw(row_.level, 1, /*newPet=*/true)) {
    // Disabled only once the request has been accepted; otherwise the player can tap again.
    btnRecv_->setEnabled(false);
  }
}

void NewPetHongzuanAlertLayer::handleResponseRecvMergePetRw(int code) {
  // A level paid before counts as settled too, and other failures give the button back for another
  // try.
  if (code != NetCode::OK && code != kLevelAlreadyPaid) return btnRecv_->setEnabled(true);
  btnRecv_->setVisible(false);
  btnOK_->setVisible(true);
  // The seal is left out for a level paid earlier, because this claim brought nothing.
  if (code == NetCode::OK) stamp(view(*this, "imgYlq"));
}

void NewPetHongzuanAlertLayer::okOnClicked() {
  gZySTMgr->stLENewPetHongzuanRecv("确认", row_.level, needsVideo());
  close();
}

void NewPetHongzuanAlertLayer::close() {
  // Reported only when the receive button was never tapped.
  if (!recvFlag_) gZySTMgr->stLENewPetHongzuanRecv("关闭", row_.level);
  gMgr->getPetManager().sync().requestUpload();
  RedPacketAlertLayer::close();
}

void showNewPetHongzuanAlert(int level) {
  const PetRedDiamondRow* row = gMgr->getPetManager().rewards().getPetRDRewardData(level);
  if (row) showAlert<NewPetHongzuanAlertLayer>(*row);
}

}  // namespace lumora
