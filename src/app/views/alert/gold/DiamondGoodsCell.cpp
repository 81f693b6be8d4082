/*
 * Shows one good as a cell and works out what a tap on it may do. refreshView() looks the good up
 * in the store, lets showPrice() or showClaims() write the texts, then shows the one node that
 * belongs to the state. When a cooling time runs out, the countdown calls refreshView() again.
 */
#include "app/views/alert/gold/DiamondGoodsCell.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/uikit/NodeEx.h"
#include "app/utils/ZyTime.h"
#include "app/views/public/Countdown.h"
#include "app/views/public/Offers.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {

void DiamondGoodsCell::init() {
  Button::init();
  setName(fmt::format("good{}", good_.gid));
  setContentSize(addChild(getCcsViewByName("ccs/app/alert/node_diamond_cell"))->contentSize());
  view<Sprite>(*this, "imgSprite").setImage("#" + good_.icon);
  refreshView();
}

void DiamondGoodsCell::refreshView() {
  for (const StoreGood& good : gMgr->getAdManager().store().getGoodsConfigs()) {
    if (good.gid == good_.gid) good_ = good;
  }
  // Has to run before the setVisible() calls below, which read the state that showClaims() sets.
  good_.isFree() ? showClaims() : showPrice();
  view<Label>(*this, "labCount").setText(std::to_string(totalDiamond()));
  view(*this, "btnBuy").setVisible(state_ == State::kForMoney);
  view(*this, "btnAD").setVisible(state_ == State::kClaimable);
  view(*this, "nodeState2").setVisible(state_ == State::kCooling);
  view(*this, "nodeState9").setVisible(state_ == State::kUsedUp);
}

void DiamondGoodsCell::showPrice() {
  view<Label>(*this, "labRmb").setText(fmt::format("¥ {}", good_.rmb));
  Label& info = view<Label>(*this, "labInfo");
  // The first gift wins: with fGive 60 and nGive 30 only the 60 is named.
  if (good_.fGive > 0) {
    info.setText(fmt::format("首次赠送{}", good_.fGive));
  } else if (good_.nGive > 0) {
    info.setText(fmt::format("额外赠送{}", good_.nGive));
  }
}

void DiamondGoodsCell::showClaims() {
  const int remaining = gMgr->getAdManager().store().getDiamondRemainCount(good_.gid);
  view<Label>(*this, "labInfo").setText(remainTodayText(remaining));
  // Checked before the cooling time, so a used-up good starts no countdown even if its coolEndTime
  // lies ahead.
  if (remaining == 0) {
    state_ = State::kUsedUp;
  } else if (good_.coolEndTime > ZyTime::GetCurrentTime()) {
    state_ = State::kCooling;
    startCountdown(view<Label>(*this, "labTime"), good_.coolEndTime, {.onEnd = [this] { refreshView(); }});
  } else {
    state_ = State::kClaimable;
    offered_();
  }
}

}  // namespace lumora
