/*
 * Sells one trial buff for trial coins or diamonds, and asks for a pet first if the buff changes
 * an element. Both buttons pass through refusal(). A coin purchase is settled within the click,
 * while a diamond purchase is sent off and comes back as a message; both then end in didBuy().
 * reloadHeld() brings price, badge, notice and picker up to date and informs whoever opened the
 * dialog.
 */
#include "app/views/alert/battle/TrialBufferAlertLayer.h"

#include <algorithm>

#include "app/configs/rows/BattleRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/battle/Tower.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/MsgManager.h"
#include "app/utils/ResourceNames.h"
#include "app/views/alert/battle/TrialBuffLook.h"
#include "app/views/public/GridViewLayer.h"
#include "app/views/public/ImgValueNode.h"
#include "app/views/public/PetCardNode.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/CheckBox.h"

namespace lumora {
namespace {

constexpr Size kPanelWithPicker{657, 960};
constexpr Size kPetCellSize{148.8, 184};
constexpr Color kTooDearColor{255, 34, 0};

Tower& tower() { return gMgr->getPetManager().tower(); }

}  // namespace

bool TrialBufferAlertLayer::needsPet() const { return buff_.type == BuffType::kForceTrait; }

void TrialBufferAlertLayer::init() {
  setLayout("ccs/app/alert/layer_buy_buffer");
  setCloseButton();
  view<Sprite>(*this, "imgSprite").setImage(buffIcon(buff_.id));
  view<Label>(*this, "labName").setText("名　　称：" + buff_.name);
  view<Label>(*this, "labObj").setText("作用对象：" + buff_.target);
  view<Label>(*this, "labDesc").setText("效果：" + buff_.desc);
  view<Label>(*this, "labTime").setText("持续时间：" + buff_.eTime);
  // The notice appears when the tower reports a buff of the same type, be it this one or another.
  view(*this, "labNotice").setVisible(tower().getSameBuffTypeID(buff_.id) != 0);
  showHeldBadge(*this, buff_.id);

  // The usual click sound is switched off, because the handlers choose a sound by how the purchase
  // went.
  Button* btnTrial = setClickHandler(*this, "btnTrial", [this] { trialOnClicked(); }, {.sound = ""});
  add<ImgValueNode>(*btnTrial)->setValue(" " + std::to_string(buff_.tPrice));
  Button* btnDiamond = setClickHandler(*this, "btnDiamond", [this] { diamondOnClicked(); }, {.sound = ""});
  diamondPrice_ = add<ImgValueNode>(*btnDiamond);
  reloadDiamond();
  // For other buffs picker_ stays empty and selIndex_ stays 0, so later code tests picker_ before
  // using it.
  if (needsPet()) initPicker();
}

void TrialBufferAlertLayer::onEnterTransitionFinish() {
  regMsg(
      this, [this](const DiamondAnswer& answer) { handleResponseChangeDiamond(answer); },
      EVENT_RESPONSE_CHANGE_DIAMOND);
  // A purchase whose reply was lost is settled when the balance arrives.
  regMsg(
      this, [this] { reloadHeld(); }, EVENT_RESPONSE_GET_DIAMOND);
}

void TrialBufferAlertLayer::close() {
  reportClick("关闭");
  hide();
}

void TrialBufferAlertLayer::initPicker() {
  pets_ = gMgr->getPetManager().roster().getPetDatas();
  // Roster entries that are not pets cannot be chosen.
  std::erase_if(pets_, [](const PetPtr& pet) { return !pet->isPet(); });
  sortByLevel(pets_);
  // Pets with a second element come first. The partition is stable, so both groups keep their
  // order by level.
  std::stable_partition(pets_.begin(), pets_.end(),
                        [](const PetPtr& pet) { return pet->property2 != PetElement::kNone; });

  view(*this, "pnlMain").setContentSize(kPanelWithPicker);
  Node& window = view(*this, "panelMid");
  window.setVisible(true);
  const GridViewLayer::Layout layout{.row = 1,
                                     .cellSize = kPetCellSize,
                                     .cellPaddingSize = {9, 20},
                                     .viewPadding = {2, 2, 2, 2},
                                     .isFillLeftRight = true};
  picker_ = window.add<GridViewLayer>(window.contentSize(), layout, [this](size_t at) { return gridCellAtIndex(at); });
  picker_->setCellNumber(pets_.size());
  picker_->reloadView();
}

std::unique_ptr<Node> TrialBufferAlertLayer::gridCellAtIndex(size_t index) {
  // Selection numbers start at 1 because 0 means none: index 0 becomes "pet1" and selects 1.
  const int number = static_cast<int>(index) + 1;
  auto cell = ButtonHelper::createScaleButton(getCcsViewByName("ccs/app/alert/node_pet_select"), 0.95f, kPetCellSize);
  cell->setName("pet" + std::to_string(number));
  cell->onButtonClicked([this, number] { select(number); });
  view<CheckBox>(*cell, "chkBox").setChangeCallback([this, number](bool ticked) {
    playEffect("click");
    // Unticking the box clears the selection.
    select(ticked ? number : 0);
  });
  showPet(*cell, index);
  return cell;
}

// Serves both new cells and refreshed ones, so a cell built after a selection still gets the right
// tick.
void TrialBufferAlertLayer::showPet(const Node& cell, size_t index) const {
  const PetData& pet = *pets_[index];
  view<Sprite>(cell, "imgSprite").setImage("#" + getPetIcon(pet.type, pet.picId));
  view<Sprite>(cell, "imgProperty").setImage(ElementLook{FightSide::kPlayer, FightMode::kTower}.shownImage(pet));
  view<Label>(cell, "labLevel").setText(std::to_string(pet.level));
  view<CheckBox>(cell, "chkBox").setSelected(pets_[index] == selectedPet());
}

void TrialBufferAlertLayer::select(int selIndex) {
  selIndex_ = selIndex;
  for (size_t index = 0; index < pets_.size(); ++index) {
    // The grid may have no cell for an index; it is then skipped and gets its look when it is
    // built.
    if (const Node* cell = picker_->getCell(index)) showPet(*cell, index);
  }
}

// The order matters: the first reason found is the one the player is told, and a pet must be known
// to be selected before its element is looked up.
std::optional<ToastId> TrialBufferAlertLayer::refusal() const {
  if (tower().isTowerPassed()) return ToastId::kBuyBuffRefuseByPassed;
  // Compares ids, so a different buff of the same type does not block the purchase.
  if (tower().getSameBuffTypeID(buff_.id) == buff_.id) return ToastId::kBuyBuffRefuseByBought;
  if (!needsPet()) return std::nullopt;
  if (!selectedPet()) return ToastId::kNeedSelectPet;
  // The pet would already fight with the element this buff gives, so buying it would change
  // nothing.
  if (BattleRules::fightingElement(FightMode::kTower, *selectedPet()) == buff_.effect.to) {
    return ToastId::kBuyBuffRefuseByProperty;
  }
  return std::nullopt;
}

bool TrialBufferAlertLayer::isCanBuyBuff() const {
  const std::optional<ToastId> reason = refusal();
  if (reason) showToast(*reason);
  return !reason;
}

void TrialBufferAlertLayer::trialOnClicked() {
  reportClick("试炼币购买");
  // Past this check selectedPet() is not null for a buff that needs a pet, which the code below
  // relies on.
  if (!isCanBuyBuff()) return playEffect("click");
  const BuffPurchase purchase = tower().buyTrialBuff(buff_.id, BuffPayment::kTrialCoins);
  if (purchase == BuffPurchase::kCoinsShort) showToast(ToastId::kTrialNotEnough);
  if (purchase == BuffPurchase::kBeingPaid) showToast(ToastId::kChangeDiamondRequesting);
  if (purchase != BuffPurchase::kBought) return playEffect("click");
  // The element changes once the coins are paid; the other results have returned above.
  if (needsPet()) tower().changePetProperty(*selectedPet(), buff_.id);
  didBuy(selIndex_);
}

void TrialBufferAlertLayer::diamondOnClicked() {
  reportClick("钻石购买");
  // Buff, pet and selection travel with the change, since the answer may come after this dialog
  // has closed. A petId of 0 means no pet.
  const DiamondChange change{.actId = kDiamondBuyTrial,
                             .chgValue = -buff_.dPrice,
                             .bought = true,
                             .buffId = buff_.id,
                             .petId = selectedPet() ? selectedPet()->id : 0,
                             .selIndex = selIndex_};
  // The request is sent if nothing speaks against the purchase; the check has to stay on the left
  // of the condition.
  if (!isCanBuyBuff() || !gMgr->getPetManager().diamonds().requestChangeDiamond(change)) return playEffect("click");
  // Disabled until the answer arrives, so that a second tap does not order the buff twice.
  view<Button>(*this, "btnDiamond").setEnabled(false);
}

void TrialBufferAlertLayer::handleResponseChangeDiamond(const DiamondAnswer& answer) {
  // Comes before the test of actId, because other diamond changes can also make the price
  // affordable or too dear.
  reloadDiamond();
  if (answer.actId != kDiamondBuyTrial) return;
  // Done for failures too, so the player can try again.
  view<Button>(*this, "btnDiamond").setEnabled(true);
  // The answer may be that of another buff's dialog, closed while the purchase was on its way.
  if (answer.ok() && answer.params.buffId == buff_.id) return didBuy(answer.params.selIndex.value_or(0));
  // Another buff was bought: what is held may have changed, but this dialog has no purchase of its
  // own to celebrate.
  if (answer.ok()) reloadHeld();
}

void TrialBufferAlertLayer::didBuy(int selIndex) {
  // The badge must be filled and visible before it is animated.
  reloadHeld();
  scaleAndReverse(view(*this, "imgBuff"));
  // Turns the selection number back into an index: 3 means cell 2. With no picker, no selection or
  // no built cell, just the badge is animated.
  if (const Node* cell = picker_ && selIndex > 0 ? picker_->getCell(static_cast<size_t>(selIndex) - 1) : nullptr) {
    scaleAndReverse(view(*cell, "imgProperty"));
  }
  playEffect(buff_.type == BuffType::kRaiseStat ? "levelup" : "click");
}

void TrialBufferAlertLayer::reloadHeld() {
  reloadDiamond();
  view(*this, "labNotice").setVisible(tower().getSameBuffTypeID(buff_.id) != 0);
  showHeldBadge(*this, buff_.id);
  // Selecting the same pet again redraws the cells, as a purchase may have changed an element.
  if (picker_) select(selIndex_);
  // Also runs when a balance arrives, so the callback must bear being called without a new
  // purchase.
  buyBuffCallback_();
}

void TrialBufferAlertLayer::reloadDiamond() {
  const bool tooDear = gMgr->getPetManager().wallet().isTooDear(buff_.dPrice);
  diamondPrice_->setValue(" " + std::to_string(buff_.dPrice),
                          tooDear ? ValueLook{kTooDearColor, TextOutline{kWhite, 2}} : ValueLook{});
}

void TrialBufferAlertLayer::reportClick(std::string_view button) const {
  gZySTMgr->stLETrialBuffAlertClicked(buff_.name, buff_.id, button, selectedPet(), tower().getPassedTowerId());
}

// The dialog keeps a reference to `buff`, so the row must outlive it. The callback is called
// without a test and must not be empty.
Weak<TrialBufferAlertLayer> showTrialBufferAlert(const BuffRow& buff, std::function<void()> buyBuffCallback) {
  return showAlert<TrialBufferAlertLayer>(buff, std::move(buyBuffCallback));
}

}  // namespace lumora
