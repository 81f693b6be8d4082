/*
 * Shows a newly won pet with its name, profile, property and figure, and plays the entrance
 * effects. init() fills the views from the pet, decides on the red packet row and then starts the
 * animations. Both buttons lead to okOnClicked(), which may open the red packet dialog for the
 * pet's level before this one closes.
 */
#include "app/views/alert/pet/GotNewPetAlertLayer.h"

#include <fmt/format.h>

#include "app/configs/rows/RedDiamondRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/ViewEffects.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/OnlineParamManager.h"
#include "app/views/alert/pet/PetKind.h"
#include "app/views/alert/reddiamond/NewPetHongzuanAlertLayer.h"
#include "engine/action/Actions.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr std::string_view kGlowLayout = "ccs/app/vfxs/node_get_pets";
constexpr int kGlowLoopFrame = 28;
constexpr float kFeetY = -60;

}  // namespace

void GotNewPetAlertLayer::init() {
  setLayout("ccs/app/alert/layer_got_newpet");
  setClickHandler(*this, "btnOk", [this] { okOnClicked(); });
  setClickHandler(*this, "btnRD", [this] { okOnClicked(); });

  const PetKind kind = PetKind::of(petData_->level, petData_->picId);
  showPetName(*this, kind);
  view<Label>(*this, "labInfo").setText(kind.species->profile);
  view<Sprite>(*this, "imgProperty")
      .setImage(fmt::format("#public_property_11_{}.png", static_cast<int>(petData_->property)));
  addPetFigure(view(*this, "spritePet"), petData_->type, petData_->picId)->setPositionY(kFeetY);
  initRedPacketRow();
  playEntrance();
}

void GotNewPetAlertLayer::initRedPacketRow() {
  const PetRedDiamondRow* reward = gMgr->getPetManager().rewards().getPetRDRewardData(petData_->level);
  // The row appears only if the feature is switched on, the pet's level has a reward row and its
  // new-pet reward is not zero.
  const bool hasPacket = gParamsManager->isRdOpen() && reward && reward->newPetRw != 0;
  view(*this, "nodeRd").setVisible(hasPacket);
  if (!hasPacket) return;
  // An endless pulse, 0.4 seconds each way between 98% and 102% of the size.
  view(*this, "imgLight").runAction(act::forever(act::sequence(act::scaleTo(0.4, 1.02f), act::scaleTo(0.4, 0.98f))));
}

void GotNewPetAlertLayer::playEntrance() {
  playEffect("vfx_newpet");
  showTitleAction(view(*this, "nodeTitle"), "alert_title_hdnewpet.png");
  playCsbNodeAnim(view(*this, "nodeNewPet"), "ccs/app/vfxs/node_get_newpet");

  Node& glow = view(*this, "nodeGlowAnim");
  // The glow plays once from its start. When the timeline reports "loopAnim", it is started again
  // from frame 28 and repeats from there, so the opening is seen just once. The running actions
  // are stopped first, or two animations would drive the same node.
  playCsbNodeAnim(glow, kGlowLayout)->setEventCallback([&glow](std::string_view event) {
    if (event != "loopAnim") return;
    glow.stopAllActions();
    playCsbNodeAnim(glow, kGlowLayout, kGlowLoopFrame, /*loop=*/true);
  });
}

void GotNewPetAlertLayer::okOnClicked() {
  // The packet opens first, so that the farm's start-up chain waits for it.
  if (gParamsManager->isRdOpen()) showNewPetHongzuanAlert(petData_->level);
  close();
}

Weak<GotNewPetAlertLayer> showGotNewPetAlert(PetPtr pet) { return showAlert<GotNewPetAlertLayer>(std::move(pet)); }

}  // namespace lumora
