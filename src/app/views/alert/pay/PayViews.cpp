/*
 * Connects the payment flow to its concrete dialogs and registers those dialogs as views that can
 * be built from JSON parameters. The flow calls the PayDialogs interface, and the single
 * implementation here forwards to the show functions, passing the payment object on as the alert
 * target where an answer is expected. The registered views take another path: they turn the
 * parameters into a sample goods or order and create the layer directly, without a target.
 * Building a sample also changes the shared bag and VIP managers.
 */
#include "app/views/alert/pay/PayViews.h"

#include "app/models/Managers.h"
#include "app/models/pay/BagManager.h"
#include "app/models/pay/GoodsManager.h"
#include "app/models/pay/ItemManager.h"
#include "app/models/pay/OrderData.h"
#include "app/models/pay/VipManager.h"
#include "app/uikit/ViewRegistry.h"
#include "app/uikit/controller/PayProtocal.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/views/alert/pay/GoodsBuyAlertLayer.h"
#include "app/views/alert/pay/PayFailAlertLayer.h"
#include "app/views/alert/pay/PaySuccessAlertLayer.h"
#include "app/views/alert/pay/PayTypePickerLayer.h"
#include "base/JsonFields.h"

namespace lumora {
namespace {

// Lets the dialogs hold the payment object as their delegate through a weak reference, so they do
// not own it.
Weak<AlertDelegate> asTarget(PayProtocal& pay) { return Weak<AlertDelegate>(&pay, pay); }

class PayDialogsOfViews : public PayDialogs {
 public:
  Weak<AlertLayerBase> showPayTypePicker(const Goods& goods, const std::string& reason, PayProtocal& target) override {
    return showPayTypePickerLayer(goods, reason, asTarget(target));
  }
  Weak<AlertLayerBase> showPayFailedAlert(const OrderData& order, PayProtocal& target) override {
    // The lumora:: prefix is needed because the method of the same name hides the free function;
    // unqualified, the call would find the method, whose second parameter is a PayProtocal.
    return lumora::showPayFailedAlert(order, asTarget(target));
  }
  Weak<AlertLayerBase> showPaySuccessAlert(const OrderData& order, PayProtocal& target) override {
    return lumora::showPaySuccessAlert(order, asTarget(target));
  }
  Weak<AlertLayerBase> showCertification(PayProtocal& target) override {
    Weak<CertificationAlertLayer> dialog = pushAlert<CertificationAlertLayer>();
    if (!dialog) return nullptr;
    // The form reports its result to this target when it exits, so the target is set before the
    // form is shown.
    dialog->setTarget(asTarget(target));
    dialog->show();
    return dialog;
  }
  void showGuestLoginHint(int /*limitId*/, const std::string& text) override {
    alertRoot().addAlertLayerWithConfig(AlertId::kGuestLoginHint, Placeholders{{"limit", text}});
  }
  /// The VIP privileges belong to the card game's shop, which this game does not have.
  void showVipAlertLayer() override {}
  void showGoodsBuyAlert(const Goods& goods, const std::string& reason) override {
    lumora::showGoodsBuyAlert(goods, reason);
  }
};

PayDialogsOfViews& dialogsOfViews() {
  // Lives until the program ends, which keeps the pointer given to setPayDialogs valid; it is
  // built on the first call.
  static PayDialogsOfViews dialogs;
  return dialogs;
}

// The sample records of the driver: a goods by "goodsId" from the catalogue, or a whole "goods" record; "vip" and
// "level" set the player's VIP level and card-game level first, and "coupons" [{"id", "fen"}] go into the bag.
Goods sampleGoods(const Json& params) {
  for (const Json& coupon : params["coupons"].elements()) {
    const auto item = gMgr->getItemManager().getItemConfigDataWithId(coupon["id"].integer().value_or(0));
    // Ids that are unknown or name an item other than a coupon are skipped; a missing "fen" counts
    // as 0.
    if (item && item->isCoupon()) gMgr->getBagManager().addCoupon(*item, coupon["fen"].integer().value_or(0));
  }
  // Without the key the manager keeps its level, so a level set by an earlier sample carries over
  // to the next one.
  if (const auto vip = params["vip"].integer()) gMgr->getVipManager().setCurrentVipLevel(static_cast<int>(*vip));
  if (const auto level = params["level"].integer()) gMgr->getVipManager().setUserLevel(static_cast<int>(*level));
  // A whole "goods" record wins over "goodsId"; with neither, the catalogue's goods 221 is used.
  if (params["goods"].isObject()) return std::make_shared<const GoodsData>(fromJsonOr<GoodsData>(params["goods"]));
  return gMgr->getGoodsManager().getGoodsWithId(params["goodsId"].integer().value_or(221));
}

OrderData sampleOrder(const Json& params, OrderStatus status) {
  const Goods goods = sampleGoods(params);
  // Tests for the key and not for content, so "items": [] gives an order without items, while
  // leaving the key out falls back to the goods' own items.
  const bool hasItems = params.contains("items");
  return OrderData::create({.errMsg = params["errMsg"].string().value_or(""),
                            .payType = static_cast<int>(params["payType"].integer().value_or(32)),
                            .reason = params["reason"].string().value_or(""),
                            .status = status,
                            .orderId = "sample",
                            .goodsData = goods,
                            .items = hasItems ? fromJsonOr<std::vector<GoodsItem>>(params["items"])
                                              : (goods ? goods->items : std::vector<GoodsItem>{}),
                            .vipItems = fromJsonOr<std::vector<GoodsItem>>(params["vipItems"]),
                            .firstItems = fromJsonOr<std::vector<GoodsItem>>(params["firstItems"]),
                            .rebateItems = fromJsonOr<std::vector<GoodsItem>>(params["rebateItems"]),
                            .rebateBuff = params["rebateBuff"].number(),
                            .price = goods ? goods->getRmb().value_or(0) : 0});
}

}  // namespace

void registerPayViews(ViewRegistry& views) {
  // Installs the dialogs for the payment flow; the registrations below serve only the views built
  // by name.
  setPayDialogs(&dialogsOfViews());
  // {"goodsId": 4021, "level": 3, "vip": 0}
  views.add("GoodsBuyAlertLayer", [](const Json& params) -> std::unique_ptr<Node> {
    return create<GoodsBuyAlertLayer>(sampleGoods(params), params["reason"].string().value_or("商城"));
  });
  // {"goodsId": 221, "firstItems": [{"id": 201, "count": 60}], "vip": 3}
  views.add("PaySuccessAlertLayer", [](const Json& params) -> std::unique_ptr<Node> {
    // The same order fills both the alert's texts and the layer, so sampleOrder runs once; a
    // second run would put the sample coupons into the bag again.
    const OrderData order = sampleOrder(params, OrderStatus::kSuccess);
    return create<PaySuccessAlertLayer>(paySuccessAlertInfo(order), order);
  });
  // {"goodsId": 300}
  views.add("BuySuccessfulAlertLayer", [](const Json& params) -> std::unique_ptr<Node> {
    const Goods goods = sampleGoods(params);
    return create<BuySuccessfulAlertLayer>(buySuccessfulAlertInfo(goods), goods);
  });
  // {"goodsId": 221, "errMsg": "支付超时"}
  views.add("PayFailAlertLayer", [](const Json& params) -> std::unique_ptr<Node> {
    const OrderData order = sampleOrder(params, OrderStatus::kFailed);
    return create<PayFailAlertLayer>(order, payFailedAlertInfo(order));
  });
  // {"goodsId": 300, "reason": "充值礼包"}
  views.add("PayTypePickerLayer", [](const Json& params) -> std::unique_ptr<Node> {
    return create<PayTypePickerLayer>(sampleGoods(params), params["reason"].string().value_or(""));
  });
}

}  // namespace lumora
