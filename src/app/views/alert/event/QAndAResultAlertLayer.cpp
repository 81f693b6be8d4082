/*
 * Shows whether the answer was right and how much gold it brought, above a single button. That
 * button offers the video if there is an offer to make, and a plain OK otherwise. The opener has
 * paid the gold in resultData_, so a video adds just the difference, then starts the cool-down and
 * updates the button and the gold in place.
 */
#include "app/views/alert/event/QAndAResultAlertLayer.h"

#include "app/uikit/NodeEx.h"
#include "app/views/public/GotItemNode.h"
#include "app/views/public/Offers.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr Color kGoldValueColor{239, 103, 13};

}  // namespace

void QAndAResultAlertLayer::init() {
  setLayout("ccs/app/alert/layer_qanda_result");
  setCloseButton("btnClose", "click");
  initButtons();
  goldNode_ = view(*this, "nodeGold").add<GotItemNode>(Item{ItemId::kGold, resultData_.rwGold}, kGoldValueColor);
  view<Sprite>(*this, "imgResult").setImage(resultData_.cFlag ? "#public_icon_right.png" : "#public_icon_wrong.png");
  view<Label>(*this, "labResult").setText(resultData_.cFlag ? "答题正确，获得奖励 :" : "答题错误，获得奖励 :");
}

void QAndAResultAlertLayer::initButtons() {
  const auto byVideo = [this](Button& button, const AdOptionParams& params) {
    vedioOnClicked(button, params.rate.value_or(1));
  };
  // Empty without showAd() or when offerButton() has nothing to offer; the OK button then takes
  // its place.
  const auto doubling = showAd() ? offerButton(AlertButton::kVedioRwRate, kAdPosLiaoshi, byVideo) : std::nullopt;
  const AlertButton ok{AlertButton::kOk, [this](Button&) { close(); }};
  buttons_ = view(*this, "nodeMore").add<AlertButtonsNode>(std::vector{doubling.value_or(ok)});
}

void QAndAResultAlertLayer::vedioOnClicked(Button& button, int rate) {
  // At a rate of 2, 300 gold brings (2 - 1) * 300 = 300 more, 600 in all. A rate of 1, the
  // fallback for an offer without one, adds nothing.
  const AwardItem extra{.id = ItemId::kGold, .count = (rate - 1) * resultData_.rwGold, .notNeedShow = true};
  const auto onRewarded = [this, rate] {
    startCoolDown();
    stampDoubled(*buttons_);
    goldNode_->setRwRate(rate);
  };
  video_.play(button, {kAdPosLiaoshi, ItemsAward{.items = {extra}}, static_cast<int>(LiaoshiKind::kQuiz)},
              {.rewarded = onRewarded});
}

}  // namespace lumora
