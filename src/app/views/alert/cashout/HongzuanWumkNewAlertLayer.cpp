/*
 * Shows how full the packet is and the next step of each task ladder, and lets the player claim
 * steps and withdraw. Unlike the day by day dialog it stores no amount: the figures are read from
 * the manager at each `reloadView`, so a handler only has to ask for a redraw. `claiming_` lets
 * one claim out at a time, from `btnGetOneAward` until either the award's answer or a fresh record
 * arrives. A withdrawal is checked against the limit and then handed to `gate_`.
 */
#include "app/views/alert/cashout/HongzuanWumkNewAlertLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/TodayManager.h"
#include "app/views/alert/cashout/GotRdhbAlertLayer.h"
#include "app/views/alert/cashout/TXHisAlertLayer.h"
#include "app/views/public/Countdown.h"
#include "base/Text.h"
#include "engine/render/ProgressBar.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"

namespace lumora {
namespace {

WumkManager& wumk() { return gMgr->getWumkRdManager(); }

bool isWithdrawn() { return wumk().getWumkRmbTxState() > 0; }

}  // namespace

// Groups without a picture of their own share the last one. The day by day dialog uses this
// mapping too.
const char* wumkTaskIcon(LadderGroup group) {
  switch (group) {
    case LadderGroup::kSignIns:
      return "#menu_icon_sign.png";
    case LadderGroup::kPetLevel:
      return "#menu_icon_store.png";
    case LadderGroup::kVideos:
      return "#hongzuan_task_video.png";
    default:
      return "#menu_icon_share.png";
  }
}

void HongzuanWumkNewAlertLayer::init() {
  setTodayValue(kWdAmountActShowed, true);
  setLayout("ccs/app/alert/layer_wmkhb_new");
  setCloseButton();
  setClickHandler(*this, "btnTXHis", showTXHisAlert);
  setClickHandler(*this, "Button_1", [this] { withdrawOnClicked(kBrelAuthWX); });
  setClickHandler(*this, "Button_2", [this] { withdrawOnClicked(kBrelAuthZFB); });
}

void HongzuanWumkNewAlertLayer::onEnterTransitionFinish() {
  const auto reload = [this] { reloadView(); };
  // A claim found paid earlier is answered by the record alone.
  regMsg(
      this,
      [this] {
        claiming_ = false;
        reloadView();
      },
      EVENT_RESPONSE_FETCH_WUMK_INFO_200);
  regMsg(this, reload, EVENT_UPDATE_ADTOTAL);
  regMsg(
      this, [this](const Answer<WumkAward>& answer) { handleAward(answer); }, EVENT_RESPONSE_FETCH_WUMK_AWARD_200);

  // The data type is deduced from the event, so one lambda serves cash-out answers that carry
  // different data; the handler reads nothing but `ok()`.
  const auto reloadOnSuccess = [this]<class Data>(Event<Answer<Data>> event) {
    const auto handler = [this](const Answer<Data>& answer) {
      if (answer.ok()) reloadView();
    };
    regMsg(this, handler, event);
  };
  reloadOnSuccess(EVENT_RESPONSE_BREL_CASHOUT_200);
  reloadOnSuccess(EVENT_RESPONSE_ALI_CASHOUT);
  reloadOnSuccess(EVENT_RESPONSE_WX_CASHOUT);

  wumk().requestFetchWumkListData200();
  reloadView();
}

// Safe to call before the record has arrived: the amount then reads as 0 and the task list is left
// alone. The countdown is set again each time and closes the dialog when it ends.
void HongzuanWumkNewAlertLayer::reloadView() {
  reloadAmount();
  view(*this, "btnTXHis").setVisible(isWithdrawn());
  view(*this, "Button_1").setVisible(!isWithdrawn());
  view(*this, "Button_2").setVisible(!isWithdrawn());
  // Before the first fetch nobody knows which steps are next.
  if (wumk().getWumkRmbAmount()) refreshTaskListView();
  startCountdown(view<Label>(*this, "Text_left_des"), wumk().getWumkEndActTime(),
                 {.prefix = "活动剩余时间：", .onEnd = [this] { close(); }});
}

void HongzuanWumkNewAlertLayer::reloadAmount() {
  const int64_t limit = wumk().getWumkRmbLimit();
  const int64_t amount = std::min(wumk().getWumkRmbAmount().value_or(0), limit);
  // Whole division would hide a small start: 5 of 1000 fen gives 0, so any amount above zero shows
  // at least 1 percent. As the amount is capped at the limit first, the result cannot pass 100.
  const int64_t percent = std::max<int64_t>(amount * 100 / limit, amount > 0 ? 1 : 0);
  view<Label>(*this, "Text_value").setText(numberText(fenToYuan(amount)) + "/" + numberText(fenToYuan(limit)));
  view<ProgressBar>(*this, "LoadingBar_ce").setPercent(static_cast<double>(percent));
}

void HongzuanWumkNewAlertLayer::refreshTaskListView() {
  std::vector<const WithdrawTaskRow*> tasks = wumk().loadWumkRdConfi200();
  std::ranges::sort(tasks, {}, &WithdrawTaskRow::group);
  ListView& list = view<ListView>(*this, "ListView_task");
  list.removeAllItems();
  for (const WithdrawTaskRow* task : tasks) list.pushBackItem(createTaskRow(*task));
}

std::unique_ptr<Node> HongzuanWumkNewAlertLayer::createTaskRow(const WithdrawTaskRow& task) {
  auto row = getCcsViewByName("ccs/app/alert/node_wmkhb_item");
  // The cap also makes the equality test for the button work: with a condition of 5, 7 done
  // becomes 5 and enables it, while 3 stays below and does not.
  const int64_t progress = std::min(wumk().getWumkFinishNumWith(task.group), task.condition);
  const std::string goal = replaceAll(task.desc, "X", std::to_string(task.condition));
  view<Label>(*row, "Text_1").setText(fmt::format("{}({}/{})", goal, progress, task.condition));
  view<Sprite>(*row, "imgIcon").setImage(wumkTaskIcon(task.group));

  Button* button = setClickHandler(*row, "Button_Get", [this, group = task.group] { btnGetOneAward(group); });
  button->setEnabled(progress == task.condition);
  button->setVisible(!isWithdrawn());
  return row;
}

// The flag takes the result of the sending, so a claim that never went out leaves the buttons
// usable. Further taps are dropped while an answer is awaited.
void HongzuanWumkNewAlertLayer::btnGetOneAward(LadderGroup group) {
  if (!claiming_) claiming_ = static_cast<bool>(wumk().requestFetchWumkAward200(group));
}

// The flag is cleared before the result is looked at, as a failed claim must be open to another
// try.
void HongzuanWumkNewAlertLayer::handleAward(const Answer<WumkAward>& answer) {
  claiming_ = false;
  if (!answer.ok()) return showToast("领取失败");
  showGotRdhbAlert(answer.data.addAmount);
  reloadView();
}

// Withdraws exactly the limit, even if more has been gathered: 1200 fen with a limit of 1000 pays
// 10 yuan. The click is recorded only when the gate has opened the submit dialog.
void HongzuanWumkNewAlertLayer::withdrawOnClicked(BrelWallet wallet) {
  const int64_t limit = wumk().getWumkRmbLimit();
  if (wumk().getWumkRmbAmount().value_or(0) < limit) return showToast("红包金额不足");
  gate_.pass({.wallet = wallet, .rmb = fenToYuan(limit)}, [wallet, limit] {
    gZySTMgr->stLEHongzuanAlertClicked(wallet == kBrelAuthWX ? "微信提现-无门槛" : "支付宝提现-无门槛", limit);
  });
}

// The countdown ends here as well, so running out of time also sends the red point refresh.
void HongzuanWumkNewAlertLayer::close() {
  sendMsg(EVENT_REFRESH_REDPOINT);
  askTargetToClose();
}

void showWumkBoxNewAlert() { showAlert<HongzuanWumkNewAlertLayer>(); }

}  // namespace lumora
