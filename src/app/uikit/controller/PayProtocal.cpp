/*
 * Carries a purchase from the request to its result dialog. payGoods is a gate that is entered
 * repeatedly: a check that needs the player opens a dialog and returns, and that dialog's handler
 * calls payGoods anew with flags for the steps already done. Past the gate the order goes straight
 * to payNow or through a coupon lock first, then waits in awaited_ for a result message or a
 * timeout, whichever comes first. Confirmation and certification dialogs keep their pending data
 * in maps keyed by the dialog's address, and the handlers take an entry out before they hide its
 * dialog.
 */
#include "app/uikit/controller/PayProtocal.h"

#include <cmath>
#include <utility>

#include "app/configs/OnlineParams.h"
#include "app/models/Managers.h"
#include "app/models/guest/GuestManager.h"
#include "app/models/item/ItemData.h"
#include "app/models/pay/BagManager.h"
#include "app/models/pay/GameServerPort.h"
#include "app/models/pay/GoodsManager.h"
#include "app/models/pay/ItemManager.h"
#include "app/models/pay/PayManager.h"
#include "app/models/pay/PayStatistics.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/uikit/root/LoadingRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/Logging.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaultManager.h"
#include "base/Bounded.h"
#include "base/Runtime.h"
#include "base/Text.h"

namespace lumora {
namespace {

// Held without ownership, so the registered object must outlive its registration.
PayDialogs* gPayDialogs = nullptr;

constexpr int kGuestPayLimit = 2;
constexpr int kOk = 200;

/// The native statistics' source codes of the pay types.
int paySource(std::optional<int> payType) {
  // A missing pay type is looked up as 0, and a type without its own case reports 26.
  switch (payType.value_or(0)) {
    case PayType::kSms:
      return 21;
    case PayType::kAlipay:
      return 22;
    case PayType::kWeixinPay:
      return 23;
    case PayType::kBankPay:
      return 24;
    case PayType::kOtherPay:
      return 25;
    default:
      return 26;
  }
}

// Null goods give false, which lets failBeforeOrder report a failure that has no goods.
bool hasFirstGift(const Goods& goods) { return goods && gMgr->getGoodsManager().isHaveFirstGift(*goods); }

PayManager& pay() { return gMgr->getPayManager(); }

int64_t diamonds() { return gMgr->getPetManager().wallet().getDiamond(); }

}  // namespace

PayDialogs* payDialogs() { return gPayDialogs; }
void setPayDialogs(PayDialogs* dialogs) { gPayDialogs = dialogs; }

// Suffixes pile up from step to step: "shop" becomes "shop_失" when the player leaves a failed
// payment for the picker, and "shop_失_换" once the picker opens. An empty reason with "_失" gives
// "UNKNOWN_失" when the flag is set and plain "_失" when it is not.
std::string payReason(const std::string& reason, std::string_view suffix, bool unknownWhenEmpty) {
  return (reason.empty() && unknownWhenEmpty ? std::string("UNKNOWN") : reason) + std::string(suffix);
}

// The checks run in a fixed order: guest limit, real name, pay type, confirmation, coupon. Each
// new entry repeats them from the top, so a step that asks the player something needs a flag or a
// changed state to get past it the next time.
void PayProtocal::payGoods(const Goods& goods, std::optional<int> payType, bool quick, const std::string& reason,
                           bool confirmed, const Coupon& coupon, bool realNameShown) {
  if (gMgr->getGuestManager().isLimitPay()) {
    if (PayDialogs* dialogs = payDialogs()) {
      dialogs->showGuestLoginHint(kGuestPayLimit, "进行<div1 fontcolor=#ff0000>充值</div1>");
    }
    return;
  }
  if (gParamsManager->getBoolValue(kConfigCertificationOpen) &&
      gParamsManager->getBoolValue(kConfigCertificationEffctPay) && !gMgr->getUserManager().getIsCertification()) {
    // Goods, reason and coupon are captured by value, because the answer comes after this call has
    // returned and its reference parameters may be gone.
    const auto again = [this, goods, payType, quick, reason, confirmed, coupon] {
      payGoods(goods, payType, quick, reason, confirmed, coupon, /*realNameShown=*/true);
    };
    // In this mode `realNameShown` is not consulted: the payment passes only once
    // getIsCertification holds, so even a saved answer is checked again on the next entry.
    if (gParamsManager->getBoolValue(kConfigCertificationNeedInPay)) {
      Weak<NormalAlertLayer> hint = target_.getAlertRootLayer().addAlertLayerWithConfig(AlertId::kCertificationWarming);
      if (!hint) return;
      hint->setTarget(this);
      // The warning's right button hands this same function on to the certification dialog, so one
      // continuation serves both. Closing the warning or cancelling the certification ends the
      // purchase as a failed order.
      certifications_[hint.get()] = [this, again, goods, reason, payType](bool saved) {
        if (saved) return again();
        failBeforeOrder(goods, reason, "未实名认证", payType);
      };
      return;
    }
    // The optional mode asks once and goes on whatever the answer is. `again` sets
    // `realNameShown`, without which a player who cancels would be asked forever.
    if (!realNameShown) return showCertification([again](bool) { again(); });
  }
  // Null goods pass the checks above and stop here, before the first dereference.
  if (!pay().isOpen() || !goods) return;

  // A type passed in is confirmed only when it is a test type or an SMS type that asks for it; a
  // recommended one is also confirmed whenever the purchase is not quick. The confirmation's
  // handler comes back with the type named and `confirmed` set, so it takes the second branch and
  // passes.
  if (!payType) {
    const std::optional<int> recommended = pay().getGoodsRecommendPayType(*goods);
    // Without a recommendation the player picks a type, and the pick returns through selectPayType
    // with a type set.
    if (!recommended) {
      showPayTypePicker(goods, reason);
      return;
    }
    const bool smsConfirm = *recommended == PayType::kSms && pay().isSmsNeedConfirm();
    if (isTestPayType(*recommended) || !quick || smsConfirm) {
      return showPayConfirmAlert(goods, *recommended, reason, coupon, realNameShown);
    }
    payType = recommended;
  } else if (!confirmed && (isTestPayType(*payType) || (*payType == PayType::kSms && pay().isSmsNeedConfirm()))) {
    return showPayConfirmAlert(goods, *payType, reason, coupon, realNameShown);
  }
  if (coupon) return lockCoupon(goods, *payType, reason, coupon);
  // Only the coupon path fixes the order id beforehand. Here the id is empty, and payNow learns
  // the real one from the started payment.
  payNow(goods, *payType, reason, {}, nullptr);
}

void PayProtocal::showPayConfirmAlert(const Goods& goods, int payType, const std::string& reason, const Coupon& coupon,
                                      bool realNameShown) {
  if (!goods) return;
  double price = goods->getRmb().value_or(0);
  // The coupon's deductible is in hundredths of the price's unit: a price of 30 with a deductible
  // of 500 shows as 25.
  if (coupon) price -= static_cast<double>(gMgr->getBagManager().getCouponDeductible(coupon->getId())) / 100;
  const auto payTypeData = pay().getPayTypeDataWithId(payType);
  Weak<NormalAlertLayer> dialog = target_.getAlertRootLayer().addAlertLayerWithConfig(
      AlertId::kRechargeSecondaryConfirmation, Placeholders{{"payType", payTypeData ? payTypeData->name : ""},
                                                            {"price", numberText(price) + "元"},
                                                            {"goodsName", goods->getName()}});
  if (!dialog) return;
  dialog->setTarget(this);
  // The purchase waits under the dialog's address until a button takes it out. `realNameShown`
  // travels with it, so confirming does not bring back the optional real-name dialog.
  confirmations_[dialog.get()] = {goods, payType, reason, coupon, realNameShown};
}

Weak<AlertLayerBase> PayProtocal::showPayTypePicker(const Goods& goods, const std::string& reason) {
  if (!goods) return nullptr;
  // A null result does not mean that nothing was shown: goods without any supported pay type go to
  // the payment-failed dialog instead.
  if (goods->getSupportPayTypeList().empty()) {
    failBeforeOrder(goods, reason, "不可支付");
    return nullptr;
  }
  PayDialogs* dialogs = payDialogs();
  if (!dialogs) return nullptr;
  return dialogs->showPayTypePicker(goods, payReason(reason, "_换", /*unknownWhenEmpty=*/true), *this);
}

Weak<AlertLayerBase> PayProtocal::showPayFailed(const std::optional<OrderData>& order) {
  if (!order || !order->getGoodsData()) {
    printError("支付失败的订单没有商品");
    return nullptr;
  }
  // The order is handed over for unlocking its coupon before the dialogs are looked up, so this
  // happens even when no dialog can be shown.
  if (order->getCouponItemData()) gMgr->getBagManager().addCouponUnlockOrder(order->getOrderId());
  PayDialogs* dialogs = payDialogs();
  return dialogs ? dialogs->showPayFailedAlert(*order, *this) : nullptr;
}

Weak<AlertLayerBase> PayProtocal::showPaySuccessful(const std::optional<OrderData>& order) {
  if (!order || !order->getGoodsData()) {
    printError("支付成功的订单没有商品");
    return nullptr;
  }
  const Goods& goods = order->getGoodsData();
  // The amount goes out in fen: a price of 6.5 gives 650, and a missing price gives 0.
  const auto fen = wholeOf<int>(std::floor(goods->getRmb().value_or(0) * 100), Bound::kCount);
  gAppMiddleMgr->st_pay(fen, paySource(order->getPayType()), static_cast<int>(goods->id), 1, fen);
  PayDialogs* dialogs = payDialogs();
  return dialogs ? dialogs->showPaySuccessAlert(*order, *this) : nullptr;
}

// A started payment leaves the loading layer up, and didPayResult or giveUp takes it down. A start
// that fails with an order goes to the failed dialog; one that fails without an order gets only a
// toast.
void PayProtocal::payNow(const Goods& goods, int payType, const std::string& reason, const std::string& orderId,
                         const Coupon& coupon) {
  target_.getLoadingRootLayer().showPayLoading();
  PayStart start = pay().payGoods(goods, payType, reason, orderId, coupon);
  if (start.ok) return awaitAnswer(start.orderId);
  target_.getLoadingRootLayer().hideLoading();
  if (start.order) return void(showPayFailed(start.order));
  // With no order showPayFailed is not reached, so the id under which the coupon was locked must
  // be handed over here. An empty id means that nothing was locked.
  if (coupon && !orderId.empty()) gMgr->getBagManager().addCouponUnlockOrder(orderId);
  showToast(start.message);
}

void PayProtocal::awaitAnswer(const std::string& orderId) {
  regMsg(
      this, [this](const PayResult& result) { didPayResult(result.order); }, EVENT_PAY_RESULT);
  // Without any word the order is given up, so that nothing the player does later is charged for it. Every order
  // has its own wait: a second purchase meanwhile does not keep the first one open.
  Timer& wait = awaited_[orderId];
  // A repeated wait for the same id cancels the running timer and gets the full 60 seconds again.
  wait.cancel();
  wait = runtime().scheduler.after(*this, kPayAnswerTimeout, [this, orderId] { giveUp(orderId); });
}

std::vector<std::string> PayProtocal::getAwaitedOrderIds() const {
  std::vector<std::string> ids;
  for (const auto& [id, wait] : awaited_) ids.push_back(id);
  return ids;
}

void PayProtocal::giveUp(const std::string& orderId) {
  // The entry decides between timeout and result: whoever removes it first handles the order.
  // After this erase a late result finds nothing in didPayResult and is dropped.
  if (awaited_.erase(orderId) == 0) return;
  pay().abandonOrder(orderId);
  // Done for each abandoned order, with or without a coupon, since only the id is known here.
  gMgr->getBagManager().addCouponUnlockOrder(orderId);
  target_.getLoadingRootLayer().hideLoading();
  showToast("支付结果未知，请稍后查看");
}

void PayProtocal::didPayResult(const OrderData& order) {
  const auto found = awaited_.find(order.getOrderId());
  // The message can name an order that is not awaited here, such as one already answered or given
  // up. Ignoring it keeps a second result from opening a second dialog.
  if (found == awaited_.end()) return;
  found->second.cancel();
  awaited_.erase(found);
  target_.getLoadingRootLayer().hideLoading();
  if (order.getStatus() == OrderStatus::kSuccess) {
    showPaySuccessful(order);
  } else {
    showPayFailed(order);
  }
}

void PayProtocal::lockCoupon(const Goods& goods, int payType, const std::string& reason, const Coupon& coupon) {
  target_.getLoadingRootLayer().showPayLoading();
  const int64_t pid = getValue(kPid);
  // The id is made before the payment because the server locks the coupon for a given order. The
  // same id must reach payNow, or the lock and the payment would belong to different orders.
  const std::string orderId = pay().makeOrderId(pid, goods->id);
  const Json params =
      Json::Object{{"pid", pid}, {"id", coupon->getId()}, {"bid", coupon->getBid()}, {"orderId", orderId}};
  const SendResult sent =
      sendGameServerRequest(*this, "backpack_coupon_lock_order", params,
                            [this, goods, payType, reason, orderId, coupon](int code, const Json& /*data*/) {
                              couponLocked(code, goods, payType, reason, orderId, coupon);
                            });
  // Once the request is out, the loading layer stays until couponLocked hides it. Only a request
  // that could not be sent is cleaned up here.
  if (sent) return;
  target_.getLoadingRootLayer().hideLoading();
  printError("网络错误");
}

void PayProtocal::couponLocked(int code, const Goods& goods, int payType, const std::string& reason,
                               const std::string& orderId, const Coupon& coupon) {
  // Suits both outcomes: on success payNow shows the layer again for the payment itself.
  target_.getLoadingRootLayer().hideLoading();
  BagManager& bag = gMgr->getBagManager();
  if (code == kOk) {
    // The bag holds the coupon for this order as the server does, until the order is paid, fails or is given up.
    bag.lockCoupon(*coupon, orderId);
    payNow(goods, payType, reason, orderId, coupon);
    bag.removeWillOverItem(*coupon);
    return;
  }
  const auto item = gMgr->getItemManager().getItemConfigDataWithId(coupon->getId());
  if (!item) return;
  const std::string name = item->name.value_or("");
  std::string message = "使用" + name + "出错";
  // Only these two codes change the bag: the coupon's count drops to zero at once and the bag is
  // requested afresh. A coupon named "A" with code 2032 gives "A已过期", with 2033 "A已被使用", and with
  // another code "使用A出错", which leaves the bag as it is.
  if (code == kCouponGone || code == kCouponInUse) {
    message = name + (code == kCouponGone ? "已过期" : "已被使用");
    bag.setCouponCountZero(*coupon);
    bag.requestBagInfo(getValue(kPid));
  }
  failBeforeOrder(goods, reason, message, payType);
}

// Wraps a failure that has no real order in an OrderData with the id kNoOrderId, so that it takes
// the same way through statistics and dialog as a failed payment. Null goods are still reported,
// with price 0, but showPayFailed then shows no dialog.
void PayProtocal::failBeforeOrder(const Goods& goods, const std::string& reason, const std::string& message,
                                  std::optional<int> payType, const Coupon& coupon) {
  const OrderData order = OrderData::create({.errMsg = message,
                                             .payType = payType,
                                             .reason = reason,
                                             .status = OrderStatus::kCallPayFailed,
                                             .orderId = std::string(kNoOrderId),
                                             .goodsData = goods,
                                             .price = goods ? goods->getRmb().value_or(0) : 0,
                                             .coupon = coupon});
  paystat::stOrderStatus(order, hasFirstGift(goods));
  showPayFailed(order);
}

// If the dialog cannot be shown, `answered` is dropped without being run, and the purchase waiting
// on it goes no further.
void PayProtocal::showCertification(std::function<void(bool saved)> answered) {
  PayDialogs* dialogs = payDialogs();
  if (!dialogs) return;
  if (Weak<AlertLayerBase> dialog = dialogs->showCertification(*this))
    certifications_[dialog.get()] = std::move(answered);
}

// Removes the entry before its function runs, so an answer is used at most once: a second click on
// the same dialog gets null.
std::function<void(bool)> PayProtocal::takeCertification(const AlertLayerBase& dialog) {
  const auto found = certifications_.find(&dialog);
  if (found == certifications_.end()) return nullptr;
  std::function<void(bool)> answered = std::move(found->second);
  certifications_.erase(found);
  return answered;
}

// The dialog is hidden before the answer runs, because the answer may open the next one.
void PayProtocal::answerCertification(AlertLayerBase& dialog, bool saved) {
  const std::function<void(bool)> answered = takeCertification(dialog);
  dialog.hide();
  if (answered) answered(saved);
}

void PayProtocal::onCertificationAlertLayerCancelClicked(AlertLayerBase& dialog) { answerCertification(dialog, false); }
void PayProtocal::onCertificationAlertLayerSaveClicked(AlertLayerBase& dialog) { answerCertification(dialog, true); }

void PayProtocal::selectPayType(AlertLayerBase& dialog, const Goods& goods, const std::string& reason,
                                const PayTypeRow& payType, const Coupon& coupon, bool hides) {
  // An unsupported type leaves the dialog open, so the player can choose another.
  if (!pay().enablePayType(payType.id)) return showToast("您的设备不支持" + payType.name);
  if (hides) dialog.hide();
  // The choice enters unconfirmed, so a test or SMS type can still ask for confirmation. The
  // mandatory real-name check also still applies; only the optional dialog is skipped.
  payGoods(goods, payType.id, false, reason, false, coupon, /*realNameShown=*/true);
}

void PayProtocal::payTypePickerDidSelectedPayType(AlertLayerBase& picker, const PayTypeRow& payType,
                                                  const Coupon& coupon) {
  const auto* data = dynamic_cast<const PayTypePickerDialog*>(&picker);
  if (!data) return picker.hide();
  // Goods and reason are copied because the getters return references into the picker, which
  // selectPayType hides before it uses them.
  const Goods goods = data->getGoodsData();
  const std::string reason = data->getReason();
  selectPayType(picker, goods, reason, payType, coupon, /*hides=*/true);
}

void PayProtocal::packagePayTypePickerDidSelectedPayType(AlertLayerBase& picker, const PayTypeRow& payType,
                                                         const Coupon& coupon) {
  const auto* data = dynamic_cast<const PayTypePickerDialog*>(&picker);
  if (!data) return;
  const Goods goods = data->getGoodsData();
  const std::string reason = data->getReason();
  selectPayType(picker, goods, reason, payType, coupon, /*hides=*/false);
}

void PayProtocal::payTypePickerDidClickedClose(AlertLayerBase& picker) {
  const auto* data = dynamic_cast<const PayTypePickerDialog*>(&picker);
  // Taken before the picker is hidden. For a dialog that is no pay-type picker the target is told
  // of a cancel with null goods.
  const Goods goods = data ? data->getGoodsData() : nullptr;
  picker.hide();
  target_.didCancelPay(goods);
}

void PayProtocal::payFailDidSelectedPayType(AlertLayerBase& dialog, const PayTypeRow& payType, const Coupon& coupon) {
  const auto* failed = dynamic_cast<const PayOrderDialog*>(&dialog);
  if (!failed) return dialog.hide();
  const OrderData order = failed->getOrderData();
  selectPayType(dialog, order.getGoodsData(), payReason(order.getReason(), "_失", true), payType, coupon, true);
}

void PayProtocal::payFailDidClosed(AlertLayerBase& dialog) {
  const auto* failed = dynamic_cast<const PayOrderDialog*>(&dialog);
  const Goods goods = failed ? failed->getOrderData().getGoodsData() : nullptr;
  target_.didCancelPay(goods);
  dialog.hide();
}

// One handler serves several dialogs, told apart by id: confirm the purchase, go on to
// certification, or retry a failed payment. An order dialog with any other id is treated as a
// success dialog.
void PayProtocal::alertDidClickedRight(AlertLayerBase& dialog) {
  const std::optional<AlertId> id = dialog.getId();
  if (id == AlertId::kRechargeSecondaryConfirmation) {
    const auto found = confirmations_.find(&dialog);
    if (found == confirmations_.end()) return dialog.hide();
    // Copied because the erase below destroys the map's entry. Its goods need no check, since
    // showPayConfirmAlert stores no purchase without them.
    const Purchase purchase = found->second;
    confirmations_.erase(found);
    paystat::stPayConfirm(diamonds(), purchase.reason, purchase.goods->id, true, purchase.payType,
                          hasFirstGift(purchase.goods));
    dialog.hide();
    return payGoods(purchase.goods, purchase.payType, false, purchase.reason, /*confirmed=*/true, purchase.coupon,
                    purchase.realNameShown);
  }
  if (id == AlertId::kCertificationWarming) {
    const std::function<void(bool)> answered = takeCertification(dialog);
    dialog.hide();
    // The warning is only a step on the way: its continuation moves to the certification dialog
    // and runs with that dialog's answer.
    if (answered) showCertification(answered);
    return;
  }
  const auto* orderDialog = dynamic_cast<const PayOrderDialog*>(&dialog);
  if (!orderDialog) return dialog.hide();
  const OrderData order = orderDialog->getOrderData();
  if (id == AlertId::kPayFailed) {
    const Coupon coupon = orderDialog->getRightButtonCoupon();
    dialog.hide();
    // Retries with the failed order's own pay type, but with the coupon of the button rather than
    // that of the order.
    return payGoods(order.getGoodsData(), order.getPayType(), false, payReason(order.getReason(), "_失", false), false,
                    coupon, /*realNameShown=*/true);
  }
  paystat::stPaySuccessButton(order.getReason(), order.getGoodsData()->id, "确定");
  dialog.hide();
}

void PayProtocal::alertDidClickedLeft(AlertLayerBase& dialog) {
  const std::optional<AlertId> id = dialog.getId();
  if (id == AlertId::kRechargeSecondaryConfirmation) {
    const auto found = confirmations_.find(&dialog);
    // A dialog without an entry yields an empty purchase, whose null goods end the handling once
    // the dialog is hidden.
    const Purchase purchase = found == confirmations_.end() ? Purchase{} : found->second;
    if (found != confirmations_.end()) confirmations_.erase(found);
    dialog.hide();
    if (!purchase.goods) return;
    paystat::stPayConfirm(diamonds(), purchase.reason, purchase.goods->id, false, purchase.payType,
                          hasFirstGift(purchase.goods));
    return target_.didCancelPay(purchase.goods);
  }
  const auto* orderDialog = dynamic_cast<const PayOrderDialog*>(&dialog);
  if (!orderDialog) return dialog.hide();
  const OrderData order = orderDialog->getOrderData();
  // Refers into the local copy of the order, so it stays valid after the dialog is hidden.
  const Goods& goods = order.getGoodsData();
  if (id == AlertId::kPayFailed) {
    dialog.hide();
    // With exactly one supported pay type there is no other to offer, so the button cancels the
    // purchase instead of opening the picker.
    if (goods->getSupportPayTypeList().size() != 1) {
      showPayTypePicker(goods, payReason(order.getReason(), "_失", false));
      return;
    }
    return target_.didCancelPay(goods);
  }
  // A success dialog stays under the VIP dialog.
  paystat::stPaySuccessButton(order.getReason(), goods->id, "VIP特权");
  target_.didPaySuccussfulAndDone(goods);
  if (PayDialogs* dialogs = payDialogs()) dialogs->showVipAlertLayer();
}

void PayProtocal::alertDidClickedClose(AlertLayerBase& dialog) {
  const std::optional<AlertId> id = dialog.getId();
  if (id == AlertId::kRechargeSecondaryConfirmation) {
    confirmations_.erase(&dialog);
    return dialog.hide();
  }
  // Closing the warning counts as not saved, so the waiting purchase ends as a failed order.
  if (id == AlertId::kCertificationWarming) return answerCertification(dialog, false);
  const auto* orderDialog = dynamic_cast<const PayOrderDialog*>(&dialog);
  if (!orderDialog) return dialog.hide();
  const OrderData order = orderDialog->getOrderData();
  if (id == AlertId::kPayFailed) {
    target_.didCancelPay(order.getGoodsData());
    return dialog.hide();
  }
  // Reached by order dialogs other than the failed one. The goods are dereferenced unchecked,
  // which relies on showPaySuccessful turning away orders without goods.
  paystat::stPaySuccessButton(order.getReason(), order.getGoodsData()->id, "关闭");
  target_.didPaySuccussfulAndDone(order.getGoodsData());
  dialog.hide();
}

}  // namespace lumora
