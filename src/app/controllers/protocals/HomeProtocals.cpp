/*
 * Carries out what the player chose in the package, message, password, account-switch and
 * head-upload dialogs. Purchases and message awards go through services looked up in cardGame() at
 * each click, so a missing one ends that step with a log line instead of a crash. Second
 * confirmations are opened on the controller's alert root layer, while password and account
 * requests go out through the cardgame functions.
 */
#include "app/controllers/protocals/HomeProtocals.h"

#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/LoadingRootLayer.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/UserDefaultManager.h"

namespace lumora {
namespace {

ShopService* shop() { return cardService(cardGame().shop, "支付和商品"); }

constexpr std::string_view kPackage07Name = "转运大礼包";

void countPackageClick(std::string_view button) {
  // Statistics are optional: without them the click goes uncounted, with no log line, and the
  // handler carries on.
  if (CardStatistics* statistics = cardGame().statistics) statistics->packageClicked(kPackage07Name, button);
}

void buy(const CardGoods& goods, const std::string& reason, std::optional<int64_t> coupon) {
  if (ShopService* service = shop()) service->buyGoods(goods, /*isRecharge=*/false, reason, coupon);
}

}  // namespace

void PackageAlertProtocal::packageAlertDidClickedConfirm(GoodsAlertLayer& dialog, std::optional<int64_t> coupon) const {
  // The goods are a reference into the dialog, so they are used before it is hidden. It hides even
  // when there is no shop to buy from.
  buy(dialog.getGoods(), "充值礼包", coupon);
  dialog.hide();
}

void PackageAlertProtocal::package07OnGetClicked(GoodsAlertLayer& dialog, std::optional<int64_t> coupon) const {
  // getGoods() gives the dialog's own goods, so the id is set before buy() passes them on, and it
  // stays set on them afterwards.
  dialog.getGoods().packageId = kPackage07;
  buy(dialog.getGoods(), std::string(kPackage07Name), coupon);
  countPackageClick("立即购买");
}

void PackageAlertProtocal::package07FrameNodeDidClickedClose(GoodsAlertLayer& /*dialog*/) const {
  countPackageClick("关闭");
  const ShopService* service = shop();
  // Without a shop this is false, so the player still gets a confirmation, the
  // kTirggerPackageSecondConfirm one.
  const bool leavingSurpass = service && service->isLeavingSurpassGame();
  target_.getAlertRootLayer().addAlertLayerWithConfig(leavingSurpass ? AlertId::kSurpassTPSecondConfirm
                                                                     : AlertId::kTirggerPackageSecondConfirm);
}

void MessageAlertProtocal::messageAlertDidClickedDelete(AlertLayerBase& /*dialog*/, MessageCellView& /*cell*/) const {
  target_.getAlertRootLayer().addAlertLayerWithConfig(AlertId::kDeleteMessage);
}

void MessageAlertProtocal::messageAlertDidClickedDeleteAll(AlertLayerBase& /*dialog*/) const {
  target_.getAlertRootLayer().addAlertLayerWithConfig(AlertId::kDeleteAllMessage);
}

void MessageAlertProtocal::messageAlertDidClickedAward(AlertLayerBase& /*dialog*/, MessageCellView& cell) const {
  if (SocialService* messages = cardService(cardGame().social, "消息"))
    messages->requestMessageAward(cell.getMessageId());
}

void MessageAlertProtocal::messageAlertDidClickedClose(AlertLayerBase& dialog) {
  // Forgotten before hiding, so getMessageBox() no longer gives the box while hide() runs.
  messageBox_ = nullptr;
  dialog.hide();
}

SendResult ChangePasswordAlertProtocal::changePasswordConfirmClicked(AlertLayerBase& /*dialog*/,
                                                                     const std::string& oldPassword,
                                                                     const std::string& newPassword) const {
  // The order turns round here: this handler takes the old password first, the request takes the
  // new one first.
  return cardgame::requestSetPassword(getValue(kPid), newPassword, oldPassword);
}

SendResult ChangePasswordAlertProtocal::confirmOriginalPasswordClicked(AlertLayerBase& dialog,
                                                                       const std::string& newPassword) const {
  // The password stored on this device serves as the old one, so the player types only the new
  // one.
  return changePasswordConfirmClicked(dialog, getValue(kPassword), newPassword);
}

void LoginAlertProtocal::switchAccountConfirmClicked(AlertLayerBase& /*dialog*/, int64_t account,
                                                     const std::string& password) const {
  cardgame::switchAccount(account, password);
  target_.getLoadingRootLayer().showSwitchAccount();
}

// Sets the origin outright instead of undoing an offset, so a repeated call does no harm.
void UploadHeadProtocal::uploadHeadLayerDidHide(Node& /*panel*/) const { target_.setPosition({0, 0}); }

}  // namespace lumora
