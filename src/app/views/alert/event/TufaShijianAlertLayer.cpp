/*
 * Tells a story and pays one reward, either diamonds or gold, which is drawn once in init() and
 * kept in rewardData_ so that the amount shown is the amount paid. showAd() decides both the size
 * of the reward and the button below it. With a video the award travels with the playback; without
 * one, receiveOnClicked() pays through the wallet or the diamond ledger.
 */
#include "app/views/alert/event/TufaShijianAlertLayer.h"

#include "app/configs/rows/GoldRows.h"
#include "app/configs/rows/QuizRows.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/uikit/NodeEx.h"
#include "app/utils/NumberText.h"
#include "app/views/alert/pet/PetKind.h"
#include "app/views/public/AlertButtonsNode.h"
#include "app/views/public/ImgValueNode.h"
#include "base/Bounded.h"
#include "base/Runtime.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {

void TufaShijianAlertLayer::init() {
  const NewsRow& story = gMgr->getAdManager().getLiaoshiNews();
  // Drawn first, since showReward() and both click handlers read it.
  rewardData_ = drawReward(story);

  setLayout("ccs/app/alert/layer_tufa_shijian");
  setCloseButton("btnClose", "click");
  view<Label>(*this, "labDesc").setText(story.topic);
  addPetFigure(view(*this, "nodeSpine"), story.petData.type, story.petData.level);
  showReward();

  const AlertButton byVideo{AlertButton::kVedioUpFree, [this](Button& button) { vedioOnClicked(button); }};
  const AlertButton receive{AlertButton::kReceive, [this](Button&) { receiveOnClicked(); }};
  view(*this, "nodeMore").add<AlertButtonsNode>(std::vector{showAd() ? byVideo : receive});
}

Item TufaShijianAlertLayer::drawReward(const NewsRow& story) const {
  // A 1 means diamonds, whose amount stands in the story itself; otherwise it is gold, which also
  // depends on the player's level.
  if (runtime().random.between(1, 2) == 1) {
    return {ItemId::kDiamond, static_cast<double>(showAd() ? story.dReward : story.dReward1)};
  }
  const QuizRewardRow base = rewardBase();
  // With a gRwRate of 2, a coin of 500 and a coin1 of 100, the reward is 1000 gold with a video
  // and 200 without.
  return {ItemId::kGold, story.gRwRate * (showAd() ? base.coin : base.coin1)};
}

void TufaShijianAlertLayer::showReward() {
  Node& reward = view(*this, rewardData_.id == ItemId::kGold ? "nodeGReward" : "nodeDReward");
  reward.setVisible(true);
  add<ImgValueNode>(reward)->setValue(getNumberStr(rewardData_.count));
}

void TufaShijianAlertLayer::vedioOnClicked(Button& button) {
  const auto onRewarded = [this] {
    startCoolDown();
    hide();
  };
  // The kind goes along as 1, the same number under which showLiaoshiAlert() reported the offer.
  video_.play(button,
              {kAdPosLiaoshi, itemAward(rewardData_.id, rewardData_.count), static_cast<int>(LiaoshiKind::kStory)},
              {.rewarded = onRewarded});
}

void TufaShijianAlertLayer::receiveOnClicked() {
  const PetManager& pets = gMgr->getPetManager();
  // Gold is added on the spot, and the message for the reward popup is sent from here. Diamonds
  // are a request to the ledger that carries the items to show, so that branch sends no message of
  // its own. The count is a double, and the ledger takes a whole number.
  if (rewardData_.id == ItemId::kGold) {
    pets.wallet().addGold(rewardData_.count);
    sendMsg(EVENT_GET_ITEM_AWARD, {NetCode::OK, {.items = {rewardData_}}});
  } else if (!pets.diamonds().requestChangeDiamond({.actId = kAdPosLiaoshi,
                                                    .chgValue = wholeOf<int64_t>(rewardData_.count),
                                                    .awardItems = AwardItems{.items = {rewardData_}}})) {
    // Refused, as while another change is on its way: the ledger has told why, and the reward is still offered.
    return;
  }
  hide();
}

}  // namespace lumora
