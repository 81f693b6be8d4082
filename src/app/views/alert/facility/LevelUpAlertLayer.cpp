/*
 * Carries a level-up from the tap to the celebration, and leaves what is raised to the virtual
 * methods. Without an advice the level is bought at once. With one, a first pass checks whether it
 * could be bought, an alert asks the player, and confirming starts a second pass that buys.
 */
#include "app/views/alert/facility/LevelUpAlertLayer.h"

#include "app/models/pet/farm/Staff.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/ViewEffects.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/NumberText.h"
#include "app/views/alert/gold/GoldRelieveAlertLayer.h"
#include "app/views/public/ImgValueNode.h"
#include "engine/text/Label.h"

namespace lumora {

void LevelUpAlertLayer::setLevelUpLayout(std::string_view name) {
  setLayout(name);
  setCloseButton();
  // Silent, because each outcome has a sound of its own.
  setClickHandler(*this, "btnLvUp", [this] { lvUpOnClicked(); }, {.sound = "sound_empty"});
  price_ = add<ImgValueNode>(view(*this, "nodeLvUp"));
}

void LevelUpAlertLayer::setLabel(std::string_view name, std::string text) {
  view<Label>(*this, name).setText(std::move(text));
}

void LevelUpAlertLayer::showLevel(int level, std::optional<double> price, bool needsGuide) {
  setLabel("labLevel", std::to_string(level));
  // Without a price the old text stays, but "nodeNormal", hidden below, gives way to "nodeFull".
  if (price) price_->setValue(getNumberStr(*price));
  view(*this, "nodeNormal").setVisible(price.has_value());
  view(*this, "nodeFull").setVisible(!price);
  setLvupGuideAnimation(view(*this, "imgUpGuide"), needsGuide);
}

void LevelUpAlertLayer::onLvupConform(std::optional<AlertId> advice) {
  // The answer is either a level or one of Staff's codes. Checking first means that a player short
  // of gold hears so before being asked to confirm.
  const int level = setLevelUp(/*checkOnly=*/advice.has_value());
  if (level == Staff::kGoldShort) {
    offerGold();
    playEffect("click");
  } else if (level == Staff::kAtTopLevel) {
    showToast(ToastId::kHasTopLevel);
    playEffect("click");
  } else if (!advice) {
    celebrate(level);
  } else if (const auto alert = alertRoot().addAlertLayerWithConfig(*advice)) {
    // Called without an advice, so this pass buys instead of asking again. It goes through the
    // same answers, as the gold may have been spent in the meantime.
    alert->setConfirmAction(*this, [this] { onLvupConform(); });
  }
}

void LevelUpAlertLayer::celebrate(int level) {
  didLevelUp(level);
  // The labels are renewed before they pulse, so the animation plays on the new figures.
  reloadView();
  scaleAndReverse(view(*this, "labLevel"));
  for (const std::string_view name : currentValueLabels()) scaleAndReverse(view(*this, name));
  playEffect("levelup");
}

void LevelUpAlertLayer::offerGold() const {
  // The farm, if still there, decides how to help; otherwise the gold dialog opens directly.
  if (farm_) return farm_->checkForShowGoldRelieve();
  showGoldRelieve();
}

}  // namespace lumora
