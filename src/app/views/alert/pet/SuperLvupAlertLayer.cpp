/*
 * Shows the pet as it is beside the form it would evolve into, with a video button and a close
 * button beneath. The layout must be set before the figures and labels are looked up in it.
 */
#include "app/views/alert/pet/SuperLvupAlertLayer.h"

#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/views/alert/pet/PetKind.h"
#include "app/views/public/Offers.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr float kPresentFormScale = 0.6f;

}  // namespace

void SuperLvupAlertLayer::init() {
  setOfferLayout("ccs/app/alert/layer_super_lvup", "#alert_title_red_cjjh.png");
  const PetData& pet = *petData_;
  // The offer's fields are unwrapped without a check, here and below, so the pet must still carry
  // its offer when the dialog opens.
  const int nextLevel = pet.superLevel.value();
  addPetFigure(view(*this, "imgSprite"), pet.type, pet.picId, kPresentFormScale);
  addPetFigure(view(*this, "imgSprite2"), pet.superType.value(), pet.superPicId.value());
  view<Label>(*this, "labLevel").setText(std::to_string(pet.level));
  view<Label>(*this, "labLevel2").setText(std::to_string(nextLevel));

  // The award carries the pet itself, which ties the evolution to this pet; the request keeps it
  // after init returns.
  const ItemsAward evolution{.items = {{.id = ItemId::kSuperEvolution, .count = 1, .petData = petData_}}};
  std::vector buttons{videoButton({kAdPosSuperLvup, evolution}, ToastId::kGotPet, {{"level", nextLevel}}),
                      AlertButton{AlertButton::kClose, [this](Button&) { close(); }}};
  view(*this, "nodeBottom").add<AlertButtonsNode>(std::move(buttons), AlertButtonsNode::Align::kTopCenter);
}

Weak<SuperLvupAlertLayer> showSuperUpAlert(PetPtr pet) {
  reportOffer(kAdPosSuperLvup);
  return showAlert<SuperLvupAlertLayer>(std::move(pet));
}

}  // namespace lumora
