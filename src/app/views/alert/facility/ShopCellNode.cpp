/*
 * Draws one egg of the store and decides which ways of getting it are on offer, from the distance
 * between the egg and the player's top level. A free egg hides the other buttons; otherwise gold
 * is shown, together with diamonds or a video where the distance allows. With a top level of 20,
 * eggs 15 and 14 can cost diamonds, egg 13 can come from a video, and egg 16 is not yet sold.
 * Clicks go to the target, which must be set before a button is pressed, and resetData gives the
 * row its egg before anything is drawn.
 */
#include "app/views/alert/facility/ShopCellNode.h"

#include <fmt/format.h>

#include "app/configs/rows/EggRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/EggShop.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/NumberText.h"
#include "app/utils/ResourceNames.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/facility/ShopHatchInfoLayer.h"
#include "app/views/alert/pet/PetKind.h"
#include "app/views/public/Countdown.h"
#include "app/views/public/ImgValueNode.h"
#include "app/views/public/Offers.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

/// The two best eggs that are sold for gold are sold for diamonds too, and the next one is given for a video.
constexpr int kFarthestDiamondGap = 6;
constexpr int kVideoLevelGap = 7;

// The gold button sits higher when it is the only one, and moves down to make room for a diamond
// or video button.
constexpr float kGoldButtonAloneY = 93.5f;
constexpr float kGoldButtonBelowY = 57;
constexpr ValueLook kTooDear{Color{229, 0, 0}, TextOutline{kWhite, 3}};

struct TimeColors {
  Color time;
  Color caption;
};
constexpr TimeColors kOnSaleColors{{221, 117, 16}, {129, 83, 14}};
constexpr TimeColors kNotYetColors{{78, 78, 78}, {111, 111, 111}};

}  // namespace

void ShopCellNode::init() {
  setContentSize(addChild(getCcsViewByName("ccs/app/alert/node_shop_cell"))->contentSize());
  goldPrice_ = add<ImgValueNode>(view(*this, "btnGold"));
  diamondPrice_ = add<ImgValueNode>(view(*this, "btnDiamond"));
  initButtons();
}

// The handlers are set once but read eggLevel_ at the time of the click, so a reused row acts on
// the egg it shows now.
void ShopCellNode::initButtons() {
  setClickHandler(*this, "imgSprite", [this] { spriteOnCLicked(); });
  setClickHandler(*this, "btnGold", [this] {
    getTarget()->buyByGoldOnClicked(eggLevel_);
    reloadView();
  });
  setClickHandler(*this, "btnDiamond", [this] {
    getTarget()->buyByDiamondOnClicked(eggLevel_, *this);
    // This redraw may come before the ledger's answer. ShopAlertLayer redraws the row again when
    // the answer arrives.
    reloadView();
  });
  setClickHandler(*this, "btnAD", [this] { getTarget()->vedioOnClicked(eggLevel_, *this); });
  setClickHandler(*this, "btnGet", [this] {
    if (!getTarget()->getOnClicked(eggLevel_)) return;
    // Taking the free egg lets the next offer of a video be reported anew.
    adShowed_ = false;
    reloadView();
  });
}

void ShopCellNode::spriteOnCLicked() const {
  pushAlert<ShopHatchInfoLayer>(eggLevel_)->setItemCellRect(view(*this, "imgSprite").worldBox());
}

void ShopCellNode::resetData(const EggRow& egg) {
  eggLevel_ = egg.level;
  setName(fmt::format("egg{}", eggLevel_));
  const PetKind kind = PetKind::ofLevel(eggLevel_);
  view<Sprite>(*this, "imgPet").setImage("#" + getPetIcon(kind.type(), kind.picId));
  view<Label>(*this, "labLevel").setText(std::to_string(eggLevel_));
  view<Label>(*this, "labTime").setText(getTimeStr(egg.hTime / 1000));
  reloadView();
}

// Chooses the buttons first and places the gold button last, because its height depends on whether
// another one shows.
void ShopCellNode::reloadView() {
  const bool hasFreeEgg = gMgr->getPetManager().eggs().getFreeEggCount(eggLevel_) > 0;
  // With a free egg the diamond price is not updated, which is fine as its button is hidden.
  const bool forDiamonds = !hasFreeEgg && reloadDiamondButton();
  // This must come before reloadVideoButton, which may start a new countdown on the same label. It
  // also clears the countdown of the egg that a reused row showed before.
  stopCountdown(view<Label>(*this, "labRemTime"));
  const bool forVideo = !hasFreeEgg && reloadVideoButton();

  view(*this, "btnGet").setVisible(hasFreeEgg);
  view(*this, "btnGold").setVisible(!hasFreeEgg);
  view(*this, "btnDiamond").setVisible(forDiamonds);
  view(*this, "btnAD").setVisible(forVideo);
  reloadGoldButton(/*alone=*/!forDiamonds && !forVideo);
  showHatchTime(/*greyed=*/!hasFreeEgg && levelsBelowTop() < kGoldLevelGap);
}

void ShopCellNode::reloadGoldButton(bool alone) {
  // Egg 1 is on sale at any level, so a new player whose top pet is still of level 1 can buy. For
  // the others the gap counts: egg 16 opens at level 21, which is the number that the label gives.
  const bool onSale = eggLevel_ == 1 || levelsBelowTop() >= kGoldLevelGap;
  Button& button = view<Button>(*this, "btnGold");
  button.setEnabled(onSale);
  button.setPositionY(alone ? kGoldButtonAloneY : kGoldButtonBelowY);
  goldPrice_->setValue(getNumberStr(gMgr->getPetManager().eggs().getGoldPrice(eggLevel_).price));
  view(button, "nodeRich").setVisible(onSale);

  Label& opening = view<Label>(button, "labOpen");
  opening.setVisible(!onSale);
  opening.setText(fmt::format("{}级可购买", eggLevel_ + kGoldLevelGap));
}

bool ShopCellNode::reloadDiamondButton() {
  const EggShop& eggs = gMgr->getPetManager().eggs();
  const int64_t price = eggs.getDiamondPrice(eggLevel_);
  diamondPrice_->setValue(getNumberStr(static_cast<double>(price)),
                          eggs.isCanBuyByDiamond(eggLevel_) ? ValueLook{} : kTooDear);
  // A price of 0 or less means that the egg isn't sold for diamonds. One that is merely too dear
  // keeps its button, with the price in red.
  return price > 0 && levelsBelowTop() >= kGoldLevelGap && levelsBelowTop() <= kFarthestDiamondGap;
}

bool ShopCellNode::reloadVideoButton() {
  if (levelsBelowTop() != kVideoLevelGap) return false;
  const auto offer = adPositions().getAdInfoData(kAdPosEggStore, AdKind::kVideo);
  if (!offer || offer->remCount <= 0) return false;

  // While the offer rests, the button stays in place but disabled, and the method still answers
  // true so that the gold button keeps its lower position. The end of the countdown calls
  // reloadView, which enables the button.
  const bool resting = ZyTime::GetCurrentTime() < offer->coolEndTime;
  view<Button>(*this, "btnAD").setEnabled(!resting);
  view(*this, "imgVedio").setVisible(!resting);
  if (resting) {
    startCountdown(view<Label>(*this, "labRemTime"), offer->coolEndTime, {.onEnd = [this] { reloadView(); }});
  } else if (!std::exchange(adShowed_, true)) {
    reportOffer(kAdPosEggStore);
  }
  return true;
}

void ShopCellNode::showHatchTime(bool greyed) {
  const TimeColors& colors = greyed ? kNotYetColors : kOnSaleColors;
  view<Label>(*this, "labTime").setTextColor(colors.time);
  view<Label>(*this, "labHatch").setTextColor(colors.caption);
}

}  // namespace lumora
