/*
 * Shows the coin task's code, its reward and the time left, all read from the cash-out model at
 * each `reloadView`. The first drawing that finds the player entitled but without a code asks for
 * one; the answer's event leads back to `reloadView`, as does the end of the countdown.
 */
#include "app/views/alert/cashout/LjbAlertLayer.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/cashout/CopyCode.h"
#include "app/views/public/Countdown.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr Color kNoteColor{127, 127, 127};
constexpr Color kCodeColor{182, 118, 1};

// Without task data this gives a default `LjbData`, so callers need no check of their own.
LjbData coinTask() { return gMgr->getPetManager().cashout().getLjbData().value_or(LjbData{}); }

}  // namespace

void LjbAlertLayer::init() {
  setLayout("ccs/app/alert/layer_lijinbi_alert");
  setCloseButton();
  setClickHandler(*this, "btnCopy", [this] { copyOnClicked(); });
}

void LjbAlertLayer::onEnterTransitionFinish() {
  regMsg(
      this, [this] { reloadView(); }, EVENT_RESPONSE_GET_LJB_CODE);
  reloadView();
}

void LjbAlertLayer::reloadView() {
  const LjbData task = coinTask();
  const std::optional<int64_t> end = gMgr->getPetManager().cashout().coinTaskEnd();
  const bool running = end && ZyTime::GetCurrentTime() < *end;
  reloadCode(task, running);
  view<Label>(*this, "labReward").setText(fmt::format("{}栗金币", task.rw));

  Label& time = view<Label>(*this, "labRemTime");
  if (running) return startCountdown(time, *end, {"活动将于", "后消失，请尽快兑换", [this] { reloadView(); }});
  // The countdown must stop first, or its next tick could write over the closing text.
  stopCountdown(time);
  time.setText("活动已经结束，无法兑换");
}

// The order of the checks decides which message wins: a player below the level is told so even
// after the end, and a code already received is no longer shown once time is up.
void LjbAlertLayer::reloadCode(const LjbData& task, bool running) {
  const auto show = [this](std::string text, bool isCode = false) {
    Label& label = view<Label>(*this, "labCode");
    label.setText(std::move(text));
    label.setTextColor(isCode ? kCodeColor : kNoteColor);
    view<Button>(*this, "btnCopy").setEnabled(isCode);
  };
  PetManager& pets = gMgr->getPetManager();
  if (pets.roster().getTopPetLevel() < task.lv) return show(fmt::format("达到{}级后即可免费领取", task.lv));
  if (!running) return show("活动已经结束");
  if (!task.code.empty()) return show(task.code, /*isCode=*/true);
  // `std::exchange` returns the old value, so the first pass goes on to the request. A later pass
  // without a code means that the request brought none, and it is not repeated.
  if (std::exchange(codeRequested_, true)) return show("栗金币任务码尚未获取");
  show("栗金币任务码获取中……");
  pets.cashout().requestGetLjbCode();
}

void LjbAlertLayer::copyOnClicked() const {
  gZySTMgr->stLLjbAlertClicked("复制");
  copyCode(coinTask().code);
}

void showLjbAlert() { pushAlert<LjbAlertLayer>(); }

}  // namespace lumora
