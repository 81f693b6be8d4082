/*
 * Fills a pet's card from its record and decides which of two element pictures each side may see.
 * init() loads the layout that the other methods look their parts up in, so it has to run before
 * them. resetData() stores a record and redraws, while setPetData() alone leaves the old picture
 * until reloadView(). The ElementLook rules hold no pet themselves; the record is passed in on
 * each call.
 */
#include "app/views/public/PetCardNode.h"

#include <fmt/format.h>

#include "app/uikit/NodeEx.h"
#include "app/utils/ResourceNames.h"
#include "engine/action/Actions.h"
#include "engine/render/ProgressBar.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr int kDraggedOpacity = 120;
constexpr double kBlinkSeconds = 0.5;

// Numbers below 1 become 1, so a pet whose property is 0 still names a picture.
int ownElementNumber(const PetData& pet) { return std::max(1, static_cast<int>(pet.property)); }

}  // namespace

std::string ownElementImage(FightSide owner, const PetData& pet) {
  // The digit after the side tells own from trial: for side 1 and element 3 the names end in
  // "11_3" here and "12_3" in trialElementImage().
  return fmt::format("#public_property_{}1_{}.png", static_cast<int>(owner), ownElementNumber(pet));
}

std::string trialElementImage(FightSide owner, const PetData& pet) {
  return fmt::format("#public_property_{}2_{}.png", static_cast<int>(owner), static_cast<int>(pet.property2));
}

bool ElementLook::hasTrialElement(const PetData& pet) const {
  return fightMode == FightMode::kTower && pet.property2 != PetElement::kNone;
}

bool ElementLook::showsTrialElement(const PetData& pet) const {
  // The player's own trial element shows at once. For a rival an unset flag counts as not yet
  // changed.
  return hasTrialElement(pet) && (owner == FightSide::kPlayer || pet.changed.value_or(false));
}

std::string ElementLook::shownImage(const PetData& pet) const {
  return showsTrialElement(pet) ? trialElementImage(owner, pet) : ownElementImage(owner, pet);
}

std::string ElementLook::changedImage(const PetData& pet) const {
  // Leaves out the owner and the changed flag, so a rival's trial element appears here even while
  // shownImage() still holds it back.
  return hasTrialElement(pet) ? trialElementImage(owner, pet) : ownElementImage(owner, pet);
}

// A second level in the stats takes precedence over the pet's own.
std::string shownLevel(const PetData& pet) { return std::to_string(pet.stats().level2.value_or(pet.level)); }

double bloodPercent(const PetData& pet) {
  const double full = pet.stats().blood;
  // 50 of 200 gives 25; a full value of zero gives 0 and avoids the division.
  return full > 0 ? 100 * pet.blood / full : 0;
}

void PetCardNode::init() {
  setContentSize(kSize);
  setAnchorPoint(kAnchorCenter);
  layout_ = addChild(getCcsViewByName("ccs/app/public/node_pet_card"));
  layout_->setPosition(kSize.center());
  if (getOwner() == FightSide::kPlayer) {
    view<Sprite>(*this, "imgBg").setImage("#fight_blue_brand.png");
  } else {
    // Mirrors the rival's picture, so the two sides face each other.
    view(*this, "imgSprite").setScaleX(-1);
  }
  reloadView();
}

void PetCardNode::resetData(PetPtr pet) {
  setPetData(std::move(pet));
  reloadView();
}

void PetCardNode::reloadView() {
  layout_->setVisible(petData_ != nullptr);
  // The parts keep their old contents, which the hidden layout covers.
  if (!petData_) return;
  view<Sprite>(*this, "imgSprite").setImage("#" + getPetIcon(petData_->type, petData_->picId));
  // A redraw starts from the pet's own element, even in the tower. The trial one comes with
  // showProperty() or changeProperty().
  view<Sprite>(*this, "imgProperty").setImage(ownElementImage(getOwner(), *petData_));
  if (getOwner() == FightSide::kPlayer) {
    view<Sprite>(*this, "imgPropertyLight")
        .setImage(fmt::format("#public_property_light_{}.png", ownElementNumber(*petData_)));
  }
  view<Label>(*this, "labLevel").setText(shownLevel(*petData_));
  showMarks(false, false);
}

void PetCardNode::setPropertyLightState(bool on) {
  Node& light = view(*this, "imgPropertyLight");
  // The blink repeats for ever, so a second call would otherwise run another on top of it.
  light.stopAllActions();
  light.setVisible(on);
  if (on) light.runAction(act::forever(act::sequence(act::fadeTo(kBlinkSeconds, 128), act::fadeIn(kBlinkSeconds))));
}

void PetCardNode::setPetInfoVisible(bool visible) {
  petInfoVisible_ = visible;
  if (visible) showProperty();
  view(*this, "imgProperty").setVisible(visible);
  view(*this, "nodeBlood").setVisible(visible);
}

void PetCardNode::showBloodBar() {
  view(*this, "nodeBlood").setVisible(true);
  updateBlood();
}

void PetCardNode::updateBlood() {
  if (petData_) view<ProgressBar>(*this, "barBlood").setPercent(bloodPercent(*petData_));
}

void PetCardNode::showProperty() {
  if (petData_) showElement(look_.shownImage(*petData_));
}

void PetCardNode::changeProperty() {
  if (petData_) showElement(look_.changedImage(*petData_));
}

void PetCardNode::setDragging(bool dragging) {
  dragging_ = dragging;
  view(*this, "imgSprite").setOpacity(dragging ? kDraggedOpacity : 255);
}

void PetCardNode::setFightState(FightState state) {
  fightState_ = state;
  const bool dead = state == FightState::kDead;
  setGray(dead);
  // Brings the element back into view, even if setPetInfoVisible(false) had hidden it.
  if (dead) showProperty();
  showMarks(state == FightState::kOut, dead);
}

void PetCardNode::reloadWarState() {
  // Clears the dead word too, but leaves fightState_ and the grey as they are.
  showMarks(petData_ && petData_->soldier > 0, false);
  showProperty();
}

void PetCardNode::showElement(const std::string& image) {
  Sprite& element = view<Sprite>(*this, "imgProperty");
  element.setImage(image);
  element.setVisible(true);
}

void PetCardNode::showMarks(bool out, bool dead) {
  view(*this, "imgSelected").setVisible(out);
  // A living pet gets an empty picture, so the sprite itself stays visible.
  view<Sprite>(*this, "imgState").setImage(dead ? "#fight_word_yzw.png" : "#public_empty.png");
}

}  // namespace lumora
