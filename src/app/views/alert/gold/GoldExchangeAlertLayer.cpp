/*
 * Offers a single and a tenfold exchange and shows what they yield. The result is drawn at the
 * tap, before anything is paid: for a video it waits in the callback, for diamonds in purchase_
 * until the ledger's answer arrives. Only then does the history show it. reloadView() repaints the
 * prices and the free offer after diamond messages, closed videos and the end of a countdown.
 */
#include "app/views/alert/gold/GoldExchangeAlertLayer.h"

#include "app/configs/rows/GoldRows.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/NumberText.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/account/HelpAlertLayer.h"
#include "app/views/alert/gold/ExchangeHistory.h"
#include "app/views/public/Countdown.h"
#include "app/views/public/ImgValueNode.h"
#include "app/views/public/Offers.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr ValueLook kTooDearLook{Color{255, 32, 15}, TextOutline{{123, 168, 122}, 2}};

}  // namespace

void GoldExchangeAlertLayer::init() {
  const PetManager& pets = gMgr->getPetManager();
  // Has to precede initPanel(), which multiplies the base. Without a row for the top pet level it
  // stays 0.
  if (const GoldRow* row = pets.tables().getGoldExchangeConfig(pets.roster().getTopPetLevel())) baseGold_ = row->coin;

  setLayout("ccs/app/alert/layer_gold_exchange");
  setCloseButton();
  setClickHandler(*this, "btnHelp", [] { showHelpAlert(kHelpTabGoldExchange); });
  view<Label>(*this, "labExchange").setText(getNumberStr(baseGold_));
  history_ = add<ExchangeHistory>(view(*this, "pnlScroll"));
  initPanel(single_, "pnl1");
  initPanel(ten_, "pnl2");
  reloadView();
  // reloadView() has just set `free`. An offer that becomes free later, while the dialog is open,
  // is not reported here.
  if (single_.free) reportOffer(kAdGoldExg1);
}

void GoldExchangeAlertLayer::initPanel(DealPanel& panel, std::string_view name) {
  panel.node = &view(*this, name);
  // `panel` is a member of the dialog, so the captured reference outlives this call, and the tap
  // sees the `free` of the last reload.
  panel.button = setClickHandler(*panel.node, "btnExchange", [this, &panel] { exchangeOnClicked(panel); });
  panel.price = add<ImgValueNode>(*panel.button);
  // Shows the guaranteed yield, not the plain one: with base 500 the tenfold deal reads 12 * 500 =
  // 6000.
  view<Label>(*panel.node, "labValue").setText(getNumberStr(panel.deal.guaranteed * baseGold_));
}

void GoldExchangeAlertLayer::onEnterTransitionFinish() {
  regMsg(
      this, [this](const DiamondAnswer& answer) { handleResponseChangeDiamond(answer); },
      EVENT_RESPONSE_CHANGE_DIAMOND);
  regMsg(
      this, [this] { reloadView(); }, EVENT_RESPONSE_GET_DIAMOND);
}

void GoldExchangeAlertLayer::reloadView() {
  const Wallet& wallet = gMgr->getPetManager().wallet();
  for (const DealPanel* panel : {&single_, &ten_}) {
    const int64_t price = panel->deal.price();
    panel->price->setValue(std::to_string(price), wallet.isTooDear(price) ? kTooDearLook : ValueLook{});
  }
  reloadFreeOffer();
}

void GoldExchangeAlertLayer::reloadFreeOffer() {
  const auto offer = adPositions().getAdInfoData(kAdGoldExg1, AdKind::kVideo);
  const bool anyLeft = offer && offer->remCount > 0;
  // With 2 left and coolEndTime 30 seconds ahead, the offer rests: the diamond price stays and the
  // countdown runs. With none left there is neither countdown nor free exchange.
  const bool resting = anyLeft && ZyTime::GetCurrentTime() < offer->coolEndTime;
  single_.free = anyLeft && !resting;

  const Node& panel = *single_.node;
  view(panel, "nodeRich").setVisible(!single_.free);
  view(panel, "nodeFree").setVisible(single_.free);
  view(panel, "labTFree").setVisible(resting);
  Label& time = view<Label>(panel, "labTime");
  // Ends a countdown that an earlier reload may have started. Past this line `resting` holds,
  // which implies that `offer` has a value.
  if (!resting) return stopCountdown(time);
  startCountdown(time, offer->coolEndTime, {.onEnd = [this] { reloadView(); }});
}

void GoldExchangeAlertLayer::exchangeOnClicked(const DealPanel& panel) {
  // Rows of the last result that are still queued go in at once, whatever becomes of this tap.
  history_->flush();
  panel.free ? exchangeForVideo(panel) : exchangeForDiamonds(panel);
}

void GoldExchangeAlertLayer::exchangeForVideo(const DealPanel& panel) {
  // A second tap during the wait would draw another result.
  if (video_.isWaiting()) return;
  const ExchangeResult result = calExchangeResult(panel.deal, baseGold_, /*free=*/true);
  // Captures the result by value, because the local is gone when the video ends. The rows shown
  // and the gold awarded thus come from the same draw.
  const auto onRewarded = [this, result] {
    history_->show(result);
    handleVideoClosed();
  };
  video_.play(*panel.button, {kAdGoldExg1, itemAward(ItemId::kGold, result.total.goldTotal)},
              {.rewarded = onRewarded, .missed = [this] { handleVideoClosed(); }});
}

// Runs after a rewarded and after a missed video alike; the reload reads afresh how many are left
// and whether the offer rests.
void GoldExchangeAlertLayer::handleVideoClosed() {
  video_.release();
  reloadView();
  sendMsg(EVENT_REFRESH_REDPOINT);
}

void GoldExchangeAlertLayer::exchangeForDiamonds(const DealPanel& panel) {
  // The ledger refuses, with the same toast, while an earlier change is on its way or unsettled; asked first, the deal
  // of a change that cannot go is not worked out.
  DiamondLedger& diamonds = gMgr->getPetManager().diamonds();
  if (diamonds.isInFlight()) return showToast(ToastId::kChangeDiamondRequesting);
  ExchangeResult result = calExchangeResult(panel.deal, baseGold_, /*free=*/false);
  // The cost is negative: ten exchanges send -100.
  const DiamondChange change{.actId = kDiamondExgGold, .chgValue = -result.total.diamondTotal, .exgData = result.total};
  if (!diamonds.requestChangeDiamond(change)) return;
  // Only a request that went out locks the button. purchase_ keeps the button along with the
  // result, so that the answer unlocks the right one of the two.
  panel.button->setEnabled(false);
  purchase_ = {std::move(result), panel.button};
}

// Any change can turn a price red or white: the store may be open above this dialog.
void GoldExchangeAlertLayer::handleResponseChangeDiamond(const DiamondAnswer& answer) {
  reloadView();
  // The message also arrives for changes made elsewhere; those only repaint the prices.
  if (answer.actId != kDiamondExgGold || !purchase_) return;
  // A refusal drops the result without showing it, yet the button is given back.
  if (answer.ok()) history_->show(purchase_->result);
  purchase_->button->setEnabled(true);
  purchase_.reset();
}

Weak<GoldExchangeAlertLayer> showGoldExchange() { return pushAlert<GoldExchangeAlertLayer>(); }

}  // namespace lumora
