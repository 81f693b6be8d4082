/*
 * Builds a popup with a centred row of won items and one button, which either closes it or plays a
 * video to multiply the award. showGainAwardAlert filters the items and pushes the layer, whose
 * init sets up the buttons first and the items second. A tap on the offer goes through
 * vedioOnClicked, which listens for two server answers and starts the video. Whichever
 * confirmation fits the award ends in showDoubled, which works on the button node and the item
 * cells stored during init.
 */
#include "app/views/alert/gold/GotItemAlertLayer.h"

#include <algorithm>

#include "app/models/CallOrder.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/ViewEffects.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/OnlineParamManager.h"
#include "app/views/public/AlertButtonsNode.h"
#include "app/views/public/GotItemNode.h"
#include "app/views/public/Offers.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr float kItemPitch = 332;
constexpr float kItemScale = 1.2f;
/// A longer row shrinks to the width of this many.
constexpr float kItemsAcross = 2;

bool isEgg(const Item& item) { return freeEggLevel(item.id).has_value(); }

}  // namespace

void GotItemAlertLayer::init() {
  setLayout("ccs/app/alert/layer_got_items");
  showTitleAction(view(*this, "nodeTitle"), "alert_title_gxhd.png");
  initButtons();
  initItems();
  // One egg anywhere in the list is enough to change the effect for the whole popup.
  playEffect(std::ranges::any_of(itemDatas_, isEgg) ? "vfx_newpet" : "got_item");
}

bool GotItemAlertLayer::hasRedDiamond() const {
  return std::ranges::find(itemDatas_, ItemId::kRedDiamond, &Item::id) != itemDatas_.end();
}

void GotItemAlertLayer::initButtons() {
  std::optional<AlertButton> doubling;
  if (fromAlertId_ == AlertId::kDailySign && gParamsManager->isRdOpen()) {
    // The video plays at kAdPosSignRd, which has no row: the plain sign-in's gives the terms.
    doubling = offerButton(AlertButton::kVedioRwRate, kAdPosSign, [this](Button& button, const AdOptionParams& params) {
      // An offer without a rate counts as 1, which claims nothing extra.
      vedioOnClicked(button, params.rate.value_or(1));
    });
  }
  const AlertButton ok{.id = AlertButton::kOk, .callback = [this](Button&) { close(); }};
  // The row holds a single button: the offer if there is one, else OK.
  midButtons_ = view(*this, "nodeMore").add<AlertButtonsNode>(std::vector{doubling.value_or(ok)});

  // OK already closes the popup, so the close button goes. Returning here also leaves the offer
  // unreported and offered_ empty.
  if (!doubling) return view(*this, "btnClose").removeFromParent();
  setCloseButton("btnClose", "click");
  reportOffer(kAdPosSignRd);
  offered_ = gMgr->getPetManager().rewards().offerSignAd();
}

void GotItemAlertLayer::initItems() {
  Node& row = view(*this, "nodeItems");
  const auto count = static_cast<float>(itemDatas_.size());
  // One or two items keep full size; four give 2 / 4, so the row is drawn at half size.
  row.setScale(std::min(1.f, kItemsAcross / count));

  // Centres the cells on the row's origin: three items stand at -332, 0 and 332.
  float x = -(count - 1) / 2 * kItemPitch;
  for (const Item& item : itemDatas_) {
    Node* cell = nullptr;
    if (isEgg(item)) {
      cell = row.add<GotEggNode>(item);
    } else {
      // Eggs are not kept here, so showDoubled sets no rate on them.
      cell = itemNodes_.emplace_back(row.add<GotItemNode>(item)).get();
    }
    cell->setScale(kItemScale);
    cell->setPositionX(x);
    x += kItemPitch;
  }
}

void GotItemAlertLayer::vedioOnClicked(Button& button, int rate) {
  const auto onSignAnswer = [this, rate](const Answer<Reward>& answer) {
    answer.ok() ? showDoubled(rate) : video_.release();
  };
  const auto onDiamondAnswer = [this, rate](const DiamondAnswer& answer) {
    if (answer.ok() && answer.actId == kAdPosSignRd) showDoubled(rate);
  };
  // Gold needs no word from the server.
  const auto onRewarded = [this, rate] {
    if (itemDatas_.front().id == ItemId::kGold) showDoubled(rate);
  };
  // Both handlers are in place before the video starts, so no answer to it can come too early.
  regMsg(this, onSignAnswer, EVENT_RESPONSE_SIGN_AD_AWARD);
  regMsg(this, onDiamondAnswer, EVENT_RESPONSE_CHANGE_DIAMOND);
  // The claim carries only what is added: a rate of 3 sends mt 2.
  video_.play(button, {kAdPosSignRd, SignAward{.pos = awardPos_, .mt = rate - 1}}, {.rewarded = onRewarded});
}

void GotItemAlertLayer::showDoubled(int rate) {
  // Listening stops first, so a later answer cannot stamp the popup again.
  unregAllMsg(this);
  stampDoubled(*midButtons_);
  for (const auto& cell : itemNodes_) cell->setRwRate(rate);
}

Weak<GotItemAlertLayer> showGainAwardAlert(Items items, std::optional<AlertId> fromAlertId, int signPos) {
  // What an answer to a claim of an earlier player's pays is theirs: the player logged in since gained nothing.
  if (answersAnEarlierPlayer()) return nullptr;
  // A grant of nothing, or of a count that a server sent below zero, is no gain.
  std::erase_if(items, [](const Item& item) { return !(item.count > 0); });
  // Tested after the filter, because the layer reads the front item and divides by the count.
  if (items.empty()) return nullptr;
  return pushAlert<GotItemAlertLayer>(std::move(items), fromAlertId, signPos);
}

}  // namespace lumora
