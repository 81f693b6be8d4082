/*
 * Turns clicks in the bag's dialogs into requests to the bag service, further dialogs or
 * controller actions. The handlers keep no state of their own: the item and the counts are read
 * from the dialog that was clicked, and the services are looked up anew on each click. A service
 * may be missing, so the pointer is checked before use. The usual order is to check, to send or to
 * open the next dialog, and to hide the clicked one last; a return before that leaves it open for
 * another try.
 */
#include "app/controllers/protocals/BagProtocals.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/configs/EventActionId.h"
#include "app/models/Managers.h"
#include "app/models/guest/GuestManager.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/Logging.h"
#include "app/utils/UserDefaultManager.h"

namespace lumora {
namespace {

/// The shop's first tab, where gold is sold.
constexpr int64_t kStoreGoldTab = 1;
/// The picker opens this far left of the slot, so that the slot stays in sight.
constexpr float kPickerOffset = 10;
/// How many dialogs may be open beneath a new equipment picker: the bag's own, and one more.
constexpr size_t kPickerMaxAlerts = 2;

// What the player typed last time, to fill the next exchange form.
constexpr Key<std::string> kExchangePhone{"exchangePhone"};
constexpr Key<std::string> kExchangeName{"exchangeName"};
constexpr Key<std::string> kExchangeArea{"exchangeArea"};
constexpr Key<std::string> kExchangeAddress{"exchangeAddress"};

BagService* bag() { return cardService(cardGame().bag, "背包"); }
CardDialogs* dialogs() { return cardService(cardGame().dialogs, "背包弹框"); }
int64_t pid() { return getValue(kPid); }

// Climbs from the node itself through its parents and compares addresses with the open dialogs, so
// a slot nested at any depth in a dialog is found.
bool sitsOnDialogStack(const Node& node, const ControllerBase& controller) {
  const auto& alerts = controller.getAlertRootLayer().getAlertArr();
  for (const Node* step = &node; step; step = step->parent()) {
    if (std::ranges::any_of(alerts, [step](const auto& alert) { return alert.get() == step; })) return true;
  }
  return false;
}

// An empty cell does nothing. The item is marked as seen even when no dialog service is there to
// show it.
void showItemDetail(const BagCellView& cell) {
  const CardItem* item = cell.getItem();
  if (!item) return;
  if (CardDialogs* opener = dialogs()) opener->showItemDetail(*item, cell.worldBox());
  if (BagService* service = bag()) service->markSeen(*item);
}

/// Shows the refusal of a request that could not go out.
void install(BagService& service, int part, const CardItem& item) {
  // An empty result means that there is nothing to report; otherwise it holds the text to show.
  if (const auto refusal = service.install(pid(), part, item)) showToast(*refusal);
}

void doAction(const ControllerBase& controller, EventActionId action, const ActionProtocal::Params& params = {}) {
  controller.actions().doEventAction(static_cast<int64_t>(action), params);
}

/// Guests may not exchange items for real value; they are asked to log in properly instead.
bool refusedToGuest(const std::string& hint) {
  // Answers true for a restricted guest even if the hint cannot be shown, so a missing dialog
  // service does not open the way to the exchange.
  if (!gMgr->getGuestManager().isLimitRealItemExchange()) return false;
  if (CardDialogs* opener = dialogs()) opener->showGuestLoginHint(kLimitRealItemExchange, hint);
  return true;
}

}  // namespace

bool EquipNodeProtocal::bagEquipNodeDidClickedCell(Node& node, BagCellView& cell) const {
  // In the bag scene a filled slot shows its item. An empty one there, and any slot elsewhere,
  // goes on to the picker.
  if (dynamic_cast<const BagScene*>(&target_) && cell.getItem()) {
    showItemDetail(cell);
    return true;
  }
  // A slot inside a dialog gets a limit of one, a slot outside gets two. With two dialogs open the
  // first is turned down (2 > 1), while the second still opens the picker (2 > 2 is false).
  const size_t allowed = sitsOnDialogStack(node, target_) ? kPickerMaxAlerts - 1 : kPickerMaxAlerts;
  const size_t open = target_.getAlertCount();
  if (open > allowed) {
    printInfo("已经显示了{}个弹框, 不出现装备选择弹框", open);
    return false;
  }
  Rect at = cell.worldBox();
  at.x -= kPickerOffset;
  if (CardDialogs* opener = dialogs()) opener->showEquipPicker(cell.getPart(), at);
  return true;
}

void EquipPickerProtocal::equipPickerDidClickedCell(EquipPickerAlertLayer& picker, BagCellView& cell) const {
  BagService* service = bag();
  if (!service) return;
  // The uninstall cell is handled before the item is read, as it stands for an action and needs no
  // item.
  if (cell.isUninstallCell()) {
    service->uninstall(pid(), picker.getPart());
    return picker.hide();
  }
  const CardItem* item = cell.getItem();
  if (!item) return;
  // A level that is too low leaves the picker open, so that another item can be chosen. Once an
  // install was tried the picker closes, also when the service refused and a toast tells why.
  if (!service->canInstall(*item)) return showToast("等级不足，可前往商城购买经验");
  install(*service, picker.getPart(), *item);
  picker.hide();
}

void ItemDetailProtocal::itemDetailDidClickedSale(ItemAlertLayer& dialog) const {
  const CardItem& item = dialog.getItem();
  // An item with an expiry is sold as a timed one.
  if (CardDialogs* opener = dialogs()) opener->showSale(item, /*timed=*/item.expiry.has_value());
  dialog.hide();
}

void ItemDetailProtocal::itemDetailDidClickedMerge(ItemAlertLayer& dialog) const {
  if (CardDialogs* opener = dialogs()) opener->showMergeFragment(dialog.getItem());
  dialog.hide();
}

void ItemDetailProtocal::itemDetailDidClickedInstall(ItemAlertLayer& dialog) const {
  BagService* service = bag();
  if (!service) return;
  const CardItem& item = dialog.getItem();
  // Returns without hiding: the level dialog opens over the detail, which stays.
  if (!service->canInstall(item)) {
    if (CardDialogs* opener = dialogs()) opener->showLevelTooLow(item);
    return;
  }
  // The detail has no slot of its own to name, so the service derives the part from the item.
  install(*service, service->partFor(item), item);
  dialog.hide();
}

void ItemDetailProtocal::itemDetailDidClickedUninstall(ItemAlertLayer& dialog) const {
  if (BagService* service = bag()) service->uninstall(pid(), service->partFor(dialog.getItem()));
  dialog.hide();
}

// Serves both single and batch use, which differ only in the count. The levels are compared
// strictly: an item of level 10 is turned down at player level 9 and passes at 10.
void ItemDetailProtocal::use(ItemAlertLayer& dialog, int64_t count) const {
  const PlayerService* player = cardService(cardGame().player, "玩家等级");
  BagService* service = bag();
  if (!player || !service) return;
  const CardItem& item = dialog.getItem();
  if (item.level > player->getNewLevel()) {
    if (CardDialogs* opener = dialogs()) opener->showLevelTooLow(item);
    return;
  }
  service->use(pid(), item, count);
  dialog.hide();
}

void ItemDetailProtocal::itemDetailDidClickedExchangeHuafei(ItemAlertLayer& dialog) const {
  // The detail closes either way: a guest is left with the login hint, others with the exchange
  // form.
  if (!refusedToGuest("兑换<div1 fontcolor=#ff0000>话费</div1>")) {
    if (CardDialogs* opener = dialogs()) opener->showExchangeHuafei(dialog.getItem());
  }
  dialog.hide();
}

void ItemDetailProtocal::itemDetailDidClickedExchangeReal(ItemAlertLayer& dialog) const {
  // The item's name is a table's text, put in as it stands; it is never read as a format.
  if (!refusedToGuest(fmt::format("领取<div1 fontcolor=#ff0000>{}</div1>", dialog.getItem().name))) {
    if (CardDialogs* opener = dialogs()) opener->showExchangeReal(dialog.getItem());
  }
  dialog.hide();
}

void ItemDetailProtocal::itemDetailDidClickedHongBaoKa(ItemAlertLayer& dialog) const {
  if (!refusedToGuest("兑换<div1 fontcolor=#ff0000>红包</div1>")) {
    if (CardDialogs* opener = dialogs()) opener->showHongBaoKa(dialog.getItem());
  }
  dialog.hide();
}

void ItemDetailProtocal::itemDetailDidClickedCoupon(ItemAlertLayer& dialog) const {
  const BagService* service = bag();
  if (!service) return;
  // An item that the service does not know as a coupon gets the version dialog, and the detail
  // stays open.
  if (!service->isCoupon(dialog.getItem())) {
    if (CardDialogs* opener = dialogs()) opener->showVersionError("需要更新到最新版本");
    return;
  }
  // The way to the shop goes through the controller's event actions, with the gold tab as
  // parameter.
  doAction(target_, EventActionId::kShowStoreScene, {.tabId = kStoreGoldTab});
  dialog.hide();
}

void ItemDetailProtocal::itemDetailDidClickedGoSeat(ItemAlertLayer& dialog) const {
  target_.quickEnterOnlineRoomByLevels(dialog.getItem().roomLevels);
  dialog.hide();
}

void ItemDetailProtocal::itemDetailDidClickedGoRankMatch(ItemAlertLayer& dialog) const {
  doAction(target_, EventActionId::kShowMatchrankAlertLayer);
  dialog.hide();
}

void ItemListViewProtocal::bagItemListDidClickedCell(Node& /*list*/, BagCellView& cell) const { showItemDetail(cell); }

// Makes one product or none. With 7 owned and 3 needed it passes 1, which uses 3 fragments; with 2
// owned it passes 0, and merge answers with the toast.
void MergeFragmentProtocal::mergeFragmentLayerDidClickedMerge(MergeFragmentAlertLayer& dialog) const {
  const FragmentMerge& rule = dialog.getMerge();
  merge(dialog, rule.owned >= rule.needed ? 1 : 0);
}

void MergeFragmentProtocal::mergeFragmentLayerDidClickedBatchHe(MergeFragmentAlertLayer& dialog) const {
  const FragmentMerge& rule = dialog.getMerge();
  // Whole products only: 7 owned at 3 each gives 2, which takes 6 fragments and leaves 1. The test
  // for a positive need also keeps the division from a zero divisor.
  merge(dialog, rule.needed > 0 ? rule.owned / rule.needed : 0);
}

// A rule that needs no fragments would make products out of nothing: it merges nothing.
void MergeFragmentProtocal::merge(MergeFragmentAlertLayer& dialog, int64_t times) const {
  const FragmentMerge& rule = dialog.getMerge();
  // The need is tested again because the single merge passes 1 when both owned and needed are 0.
  // The dialog stays open after the toast.
  if (times <= 0 || rule.needed <= 0) return showToast(ToastId::kFragmentNotEnough);
  BagService* service = bag();
  if (!service) return;
  // Both sides grow by the same factor: at 3 fragments for 1 product, 2 times means 6 for 2.
  service->merge(rule.fragmentId, rule.needed * times, rule.productId, rule.productCount * times);
  dialog.hide();
}

void SaleItemProtocal::saleItemLayerDidClickedSale(SaleItemAlertLayer& dialog) const {
  // Sells the chosen count, where the handler below sells the maximum; both pass the same price
  // from the dialog.
  if (BagService* service = bag()) service->sell(dialog.getItem(), dialog.getChosenCount(), dialog.getPrice());
  dialog.hide();
}

void SaleItemProtocal::saleItemLayerDidClickedSaleAll(SaleItemAlertLayer& dialog) const {
  if (BagService* service = bag()) service->sell(dialog.getItem(), dialog.getMaxCount(), dialog.getPrice());
  dialog.hide();
}

void ExchangeHongBaoKaProtocal::exchangeHongBaoKaLayerClickedConfirm(ItemAlertLayer& dialog, const std::string& phone,
                                                                     const std::string& name) const {
  // The entries are stored before anything else, so they fill the next form even if the player
  // turns back at the confirmation. Nothing is sent here: the confirm dialog receives the data.
  setValue(kExchangePhone, phone);
  setValue(kExchangeName, name);
  if (CardDialogs* opener = dialogs()) opener->showHongBaoKaConfirm(dialog.getItem(), phone, name);
  dialog.hide();
}

void ExchangeHuafeiProtocal::exchangeHuafeiLayerClickedConfirm(ItemAlertLayer& dialog, const std::string& phone) const {
  setValue(kExchangePhone, phone);
  BagService* service = bag();
  // Phone credit goes out directly, with no confirm dialog between. The failure dialog appears
  // only when the service was there and answered false; the form closes in each case.
  if (service && !service->exchangeHuafei(dialog.getItem(), phone)) {
    if (CardDialogs* opener = dialogs()) opener->showExchangeFailed(dialog.getItem());
  }
  dialog.hide();
}

void ExchangeRealProtocal::exchangeRealLayerClickedConfirm(ItemAlertLayer& dialog, const std::string& phone,
                                                           const std::string& name, const std::string& area,
                                                           const std::string& address) const {
  // Works as the red packet form does, with area and address added: store the entries, then pass
  // them on to a confirmation.
  setValue(kExchangePhone, phone);
  setValue(kExchangeName, name);
  setValue(kExchangeArea, area);
  setValue(kExchangeAddress, address);
  if (CardDialogs* opener = dialogs()) opener->showExchangeRealConfirm(dialog.getItem(), phone, name, area, address);
  dialog.hide();
}

}  // namespace lumora
