/*
 * Shows the end of a battle in three steps: the rewards already paid, then the offers to multiply
 * them, then the buttons that lead on. A multiplication comes either from diamonds, whose answer
 * arrives later as a message, or from a video; both end in showMultiplied(). The buttons that
 * leave the dialog go through leadOn(), which tells the delegate and hides the dialog. offerIndex_
 * is shared by the reward offers and the chances offer, so the two are not made at the same time.
 */
#include "app/views/alert/battle/FightResultAlertLayer.h"

#include <utility>

#include "app/models/Managers.h"
#include "app/models/advertisement/AdLotteries.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/save/SaveKeys.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/MsgManager.h"
#include "app/views/alert/battle/AddPlunderCountAlertLayer.h"
#include "app/views/public/FightResultAnimNode.h"
#include "app/views/public/GotItemNode.h"
#include "app/views/public/Offers.h"
#include "app/views/public/TowerSceneParams.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr int kChancesOfferIndex = 1;
constexpr int kVideoOfferIndex = 2;
constexpr int kFiveFold = 5;
constexpr float kRiseWithoutOffers = 147;
constexpr float kLoneCellX = 360;

const char* outcomeText(bool tower, bool win) {
  if (tower) return win ? "恭喜您，通过了试炼！获得大量奖励！" : "很遗憾，没有通过试炼，请再接再厉！";
  return win ? "本次挑战胜利，获得了大量金币奖励！" : "本次挑战失败，只获得少量金币奖励";
}

}  // namespace

void FightResultAlertLayer::init() {
  setLayout("ccs/app/alert/layer_fight_result");
  PetManager& pets = gMgr->getPetManager();
  // Kept as it was at the opening. Later decisions use this value, while continueButton() reads
  // the current count for its label.
  chancesLeft_ = pets.plunder().getPlunderCount();
  // Tower wins are left out of this counter.
  if (result_.win && !isTower()) pets.save().count(petkey::kPlunderWinCount);
  view(*this, "nodeAnim").add<FightResultAnimNode>(result_.win);
  showRewards();

  Buttons offers = multiplyOffers();
  bottom_ = view(*this, "nodeBottom").add<AlertButtonsNode>(Buttons{}, AlertButtonsNode::Align::kTopCenter);
  // With nothing to multiply, the bottom row moves to its own height and more_ stays empty, which
  // handleResponseChangeDiamond() has to check.
  if (offers.empty()) {
    bottom_->setPositionY(kRiseWithoutOffers);
  } else {
    more_ = view(*this, "nodeMore").add<AlertButtonsNode>(std::move(offers));
  }
  showBottom(waysOn());
}

void FightResultAlertLayer::onEnterTransitionFinish() {
  regMsg(
      this, [this](const DiamondAnswer& answer) { handleResponseChangeDiamond(answer); },
      EVENT_RESPONSE_CHANGE_DIAMOND);
}

void FightResultAlertLayer::showRewards() {
  view<Label>(*this, "labInfo").setText(outcomeText(isTower(), result_.win));
  Node& gold = view(*this, "nodeGold");
  cells_.emplace_back(gold.add<GotItemNode>(Item{ItemId::kGold, result_.rewards.rwGold}));
  // Without trial coins the gold cell stands alone and is moved to kLoneCellX.
  if (const auto trial = result_.rewards.rwTrial) {
    cells_.emplace_back(view(*this, "nodeTrial").add<GotItemNode>(Item{ItemId::kTrialCoin, *trial}));
  } else {
    gold.setPositionX(kLoneCellX);
  }
  Node& pnlMid = view(*this, "pnlMid");
  pnlMid.setOpacity(0);
  pnlMid.runAction(act::fadeIn(1.5));
}

FightResultAlertLayer::Buttons FightResultAlertLayer::multiplyOffers() {
  Buttons offers;
  // A defeat, or a win that paid no gold, has nothing worth multiplying.
  if (!result_.win || result_.rewards.rwGold <= 0) return offers;
  const auto pay = [this](Button&, const AdOptionParams& offer) { diamondOnClicked(offer); };
  if (auto diamond = offerButton(AlertButton::kDiamond, rewardPosition(), pay)) offers.push_back(std::move(*diamond));

  // The callback is left empty here because it needs the final rate, which is settled just below.
  if (auto video = offerButton(AlertButton::kVedioRwRate, rewardPosition(), {})) {
    const bool fiveFold = gMgr->getAdManager().lotteries().isCanFiveRate(result_.fightMode);
    // Five-fold replaces the rate that came with the offer, and is also reported under its own
    // index.
    if (fiveFold) video->params.rate = kFiveFold;
    video->callback = [this, rate = video->params.rate.value_or(1)](Button& button) { vedioOnClicked(button, rate); };
    offers.push_back(std::move(*video));
    didOffer(rewardPosition(), fiveFold ? kFiveFold : kVideoOfferIndex);
  }
  return offers;
}

FightResultAlertLayer::Buttons FightResultAlertLayer::waysOn() {
  using Delegate = FightResultDelegate;
  if (!isTower()) {
    if (chancesLeft_ > 0) return {continueButton()};
    // After a win the chances offer waits for showMultiplied(). Made now, it would overwrite
    // offerIndex_ while the reward offers still need it.
    return result_.win ? Buttons{{.id = AlertButton::kCountOver}} : chancesOffer();
  }
  if (!result_.win) {
    return {{AlertButton::kUpStrength, [](Button&) { app->enterScene(TowerSceneParams{.trialStore = true}); }},
            exitButton(AlertButton::kRefight, &Delegate::FightResultLayerDidReFight)};
  }
  // On the last floor there is no next one to lead to, so the button just closes.
  if (result_.gkNo >= Tower::kFloorCount)
    return {exitButton(AlertButton::kTowerEnd, &Delegate::FightResultLayerDidClose)};
  return {exitButton(AlertButton::kNextFloor, &Delegate::FightResultLayerDidNextGk)};
}

FightResultAlertLayer::Buttons FightResultAlertLayer::chancesOffer() {
  const auto watch = [this](Button& button, const AdOptionParams&) { addCountOnClicked(button); };
  auto offer = offerButton(AlertButton::kVedioAddCount, kAdPosSearch, watch);
  if (!offer) return {};
  didOffer(kAdPosSearch, kChancesOfferIndex);
  return {std::move(*offer)};
}

AlertButton FightResultAlertLayer::exitButton(AlertButton::Kind kind, Exit exit) {
  return {kind, [this, exit](Button&) { leadOn(exit); }};
}

AlertButton FightResultAlertLayer::continueButton() {
  AlertButton button = exitButton(AlertButton::kResearch, &FightResultDelegate::FightResultLayerDidContinue);
  // Read afresh, since a rewarded video may have added chances after chancesLeft_ was taken.
  button.count = gMgr->getPetManager().plunder().getPlunderCount();
  return button;
}

void FightResultAlertLayer::showBottom(Buttons buttons) {
  // The close button is added here, so callers may pass an empty list and the player still has a
  // way out.
  buttons.push_back(exitButton(AlertButton::kClose, &FightResultDelegate::FightResultLayerDidClose));
  bottom_->resetData(std::move(buttons));
}

void FightResultAlertLayer::didOffer(AdPosition position, int index) {
  offerIndex_ = index;
  reportOffer(position, index);
}

void FightResultAlertLayer::leadOn(Exit exit) {
  // The delegate is held weakly. If it is gone, the dialog just hides.
  if (delegate_) std::invoke(exit, *delegate_);
  hide();
}

// The reward itself has been paid once, so just the difference is added: 200 gold at rate 5 gives
// 4 * 200 = 800 more. A rate of 1 adds nothing.
std::vector<Item> FightResultAlertLayer::extraReward(int rate) const {
  std::vector<Item> items{{ItemId::kGold, (rate - 1) * result_.rewards.rwGold}};
  if (isTower()) items.push_back({ItemId::kTrialCoin, (rate - 1) * result_.rewards.rwTrial.value_or(0)});
  return items;
}

// The offer does not come back after a failure: the change may still be settled later, and would be paid twice.
void FightResultAlertLayer::diamondOnClicked(const AdOptionParams& offer) {
  const int rate = offer.rate.value_or(1);
  // A negative change spends diamonds: an offer priced at 20 asks for -20. A missing price counts
  // as 0.
  const DiamondChange change{
      .actId = kDiamondAddFightRw, .chgValue = -offer.diamond.value_or(0), .items = extraReward(rate)};
  // If the request is not accepted, the offers stay and no rate is remembered.
  if (!gMgr->getPetManager().diamonds().requestChangeDiamond(change, rewardPosition(), offerIndex_)) return;
  paidRate_ = rate;
  // Empties the whole row, the video included, so the same reward cannot be multiplied a second
  // way while the diamonds are on their way.
  more_->resetData({});
}

// Also when the balances settle the change after its reply was lost. The ledger pays and counts it; only one change
// is unsettled at a time, so a multiplication answered while this dialog waits is its own.
void FightResultAlertLayer::handleResponseChangeDiamond(const DiamondAnswer& answer) {
  if (!answer.ok() || answer.actId != kDiamondAddFightRw || !paidRate_ || !more_) return;
  // Taking the rate out of paidRate_ makes a second answer for the same change fail the check
  // above.
  showMultiplied(*std::exchange(paidRate_, std::nullopt));
}

// Repacks the same difference that diamonds would buy as the award of the video.
void FightResultAlertLayer::vedioOnClicked(Button& button, int rate) {
  ItemsAward award;
  for (const Item& item : extraReward(rate)) award.items.push_back({.id = item.id, .count = item.count});
  video_.play(button, {rewardPosition(), award, offerIndex_, kDiamondAddFightRw},
              {.rewarded = [this, rate] { showMultiplied(rate); }});
}

void FightResultAlertLayer::addCountOnClicked(Button& button) {
  const auto rewarded = [this] {
    showToast(ToastId::kGotPlunderCount);
    // The button that offered the video gives way to the one that goes on searching, now with the
    // new count.
    showBottom({continueButton()});
  };
  video_.play(button, {kAdPosSearch, plunderChancesAward(), offerIndex_}, {.rewarded = rewarded});
}

// Changes the display alone; the extra items are paid by the diamond change or the video award.
// more_ must exist, which holds because the offers were made in it.
void FightResultAlertLayer::showMultiplied(int rate) {
  stampDoubled(*more_);
  for (const auto& cell : cells_) cell->setRwRate(rate);
  // Now that the reward offers are done, the chances offer can take over offerIndex_ and replace
  // the kCountOver button. If no such video is to be had, the close button remains alone.
  if (!isTower() && chancesLeft_ <= 0) showBottom(chancesOffer());
}

Weak<FightResultAlertLayer> showFightResultAlert(const FightResult& result, Weak<FightResultDelegate> delegate) {
  return showAlert<FightResultAlertLayer>(result, std::move(delegate));
}

}  // namespace lumora
