/*
 * Connects the card game's profile, shop, chat, activity and match dialogs with the services that
 * do the work, and holds a test mode that plays the table by itself. Most handlers fetch their
 * services on each click, check them, act and then hide the dialog. Purchases split in two: goods
 * paid by recharge, and goods requested by their id. State lives in two places only: the chat's
 * throttle flag, and the bean count that the test mode remembers from its start.
 */
#include "app/controllers/protocals/CardGameProtocals.h"

#include <algorithm>

#include "app/configs/OnlineParams.h"
#include "app/configs/ToastId.h"
#include "app/configs/rows/MessageRows.h"
#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/models/store/StoreManager.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaultManager.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

/// Switched on by hand in the settings file, for a soak test of the card table.
constexpr Key<bool> kDebugAutoGame{"kDebugAutoGame"};

/// The tabs of the activity dialog.
constexpr int64_t kActivityTabs[] = {1000001, 1000002, 1000003, 1000004, 1000005};

/// The rules dialog of the rank match takes the exit dialog's id, as it always has.
constexpr AlertId kRankmatchRuleId{1};

ShopService* shop() { return cardService(cardGame().shop, "支付和商品"); }
CardDialogs* dialogs() { return cardService(cardGame().dialogs, "充值弹框"); }

/// The quick charge of one currency, for the goods that the shop offers for it.
void showQuickCharge(CardCurrency currency, AlertId id, const std::string& reason) {
  // Stops without a word at the first thing missing: the shop, an offer for this currency, or the
  // dialogs.
  const ShopService* service = shop();
  if (!service) return;
  const auto goods = service->goodsForAdding(currency);
  if (!goods) return;
  if (CardDialogs* opener = dialogs()) opener->showQuickCharge(id, *goods, reason);
}

// Statistics are optional, so callers check the pointer and go on without them.
CardStatistics* statistics() { return cardGame().statistics; }

bool isOffline() { return !gMgr->getLoginManager().getIsLogin(); }

}  // namespace

void shareCompletion(const ControllerBase& controller) {
  if (gParamsManager->getBoolValue(kConfigShareIsHasLink)) return controller.shareScreenToWXWeb();
  controller.shareScreenToWX();
}

// Only answers whether the tab is one of the activity tabs: 1000003 gives true, while 1000006 or
// no tab at all gives false.
bool ActivityAlertProtocal::tabMenuDidSelectedTab(Node& /*menu*/, std::optional<int64_t> tab) const {
  return tab && std::ranges::find(kActivityTabs, *tab) != std::end(kActivityTabs);
}

void ChatAlertLayerProtocal::chatAlertLayerSendChatData(ChatAlertLayerBase& dialog, const std::string& text) {
  // The switch is tested before the throttle, so a player with chat turned off is told that and
  // not to slow down. After either toast the dialog, and with it the text, stays.
  if (!getValue(kChatState)) return showToast(ToastId::kDidCloseChat);
  if (chatThrottled_) return showToast(ToastId::kChatTooFast);
  // Set before the message goes out: a second one within kChatInterval meets the toast above,
  // until the timer clears the flag.
  chatThrottled_ = true;
  runtime().scheduler.after(target_, kChatInterval, [this] { chatThrottled_ = false; });
  if (SocialService* game = cardService(cardGame().social, "牌局")) game->sendChat(dialog.getUid(), text);
  dialog.hide();
}

void GoodsBuyAlertProtocal::goodsBuyAlertDidClickedConfirm(GoodsAlertLayer& dialog,
                                                           std::optional<int64_t> coupon) const {
  // A recharge goes through the shop service together with its reason and coupon; other goods need
  // just the player's id and their own. The statistics count the click, not a completed purchase.
  if (const auto recharge = dialog.getRechargeGoods()) {
    if (ShopService* service = shop()) service->buyGoods(*recharge, /*isRecharge=*/true, dialog.getReason(), coupon);
    if (CardStatistics* counts = statistics()) counts->purchaseButtonClicked("购买钻石");
  } else {
    cardgame::requestBuyGoods(getValue(kPid), dialog.getGoods().id);
    if (CardStatistics* counts = statistics()) counts->purchaseButtonClicked("购买道具");
  }
  dialog.hide();
}

void GoodsBuyAlertProtocal::goodsBuyAlertDidClickedConfirm(GoodsBuyAlertLayer& dialog, const Coupon& coupon) {
  // The same split for the other dialog type, but a recharge goes through the controller and the
  // rest through the store manager.
  if (const Goods& recharge = dialog.getPayGoodsData()) {
    target_.buyGoods(recharge, /*quick=*/true, dialog.getReason(), coupon);
    if (CardStatistics* counts = statistics()) counts->purchaseButtonClicked("购买钻石");
  } else {
    gMgr->getStoreManager().requestBuyGoods(getValue(kPid), dialog.getGoodsData()->getId());
    if (CardStatistics* counts = statistics()) counts->purchaseButtonClicked("购买道具");
  }
  dialog.hide();
}

void ProfileNodeProtocal::profileDidClickedAddGold(Node& /*profile*/) const {
  if (isOffline()) return;
  const ShopService* service = shop();
  const PlayerService* player = cardService(cardGame().player, "玩家");
  if (!service || !player) return;
  // The package takes the place of the quick charge only if the shop offers one and the player has
  // never paid. The return keeps the two dialogs from opening together.
  if (const auto package = service->package20QuickCharge(); package && !player->hasPaid()) {
    if (CardDialogs* opener = dialogs()) opener->showPackage20(*package);
    return;
  }
  showQuickCharge(CardCurrency::kGold, AlertId::kQuickChargeGold, "快速购买-加金币");
}

void ProfileNodeProtocal::profileDidClickedAddDiamond(Node& /*profile*/) const {
  if (isOffline()) return;
  showQuickCharge(CardCurrency::kDiamond, AlertId::kQuickChargeDiamond, "快速购买-加钻石");
}

void ProfileNodeProtocal::profileDidClickedAddBean(Node& /*profile*/) const {
  showQuickCharge(CardCurrency::kBean, AlertId::kQuickChargeBean, "快速购买-加金豆");
}

void ProfileNodeProtocal::profileDidClickedHead(Node& /*profile*/) const {
  if (CardDialogs* opener = dialogs()) opener->showPlayerDetails();
}

// A null button means that the rules opened by themselves, which is counted under a label of its
// own. Without the service or its rules the dialog still opens, with an empty text.
void RankmatchAlertProtocal::rankmatchAlertDidClickedRule(AlertLayerBase& /*dialog*/, const Node* button) const {
  const SocialService* rankMatch = cardService(cardGame().social, "排名比赛");
  target_.getAlertRootLayer().addAlertLayer({
      .id = kRankmatchRuleId,
      .name = "排名比赛-规则弹框",
      .msg = rankMatch ? rankMatch->rankMatchRules().value_or("") : "",
      .alignment = AlertAlignment::kLeft,
      .enableBack = true,
      .enableOutside = true,
      .needCloseBtn = true,
  });
  if (CardStatistics* counts = statistics()) counts->rankMatchClicked(button ? "规则" : "自动弹规则");
}

void TestGameProtocal::initGame() {
  // Does nothing unless the debug key is set, so normal games neither play by themselves nor
  // listen for the settlement.
  if (!getValue(kDebugAutoGame)) return;
  PlayerService* player = cardService(cardGame().player, "金豆");
  TableService* table = cardService(cardGame().table, "牌桌");
  if (!player || !table) return;
  table->setAutoPlay(true);
  // The bean count to return to; didShowSettle measures each loss against it.
  beans_ = player->getBean();
  regMsg(
      &listener_, [this] { didShowSettle(); }, EVENT_TEST_DID_SHOW_SETTLE);
}

// The game may have cost beans; the next one starts with as many as the first.
void TestGameProtocal::didShowSettle() const {
  PlayerService* player = cardGame().player;
  TableService* table = cardGame().table;
  if (!player || !table) return;
  // Only a loss is made good: from 100 at the start, 80 now adds 20, while 130 gives -30 and adds
  // nothing.
  if (const double lost = beans_ - player->getBean(); lost > 0) player->addBean(lost);
  // The settlement is dismissed first, and only then does the next game start, which keeps the
  // test running round after round.
  table->pressSettleContinue();
  table->startNextGame();
}

}  // namespace lumora
