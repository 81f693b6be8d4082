/*
 * Draws a strip of days, the selected day's tasks and the packet's progress, and redraws them
 * together whenever something they depend on changes. The manager holds the task states, the limit
 * and the end time; the dialog itself keeps the amount, in fen, and the chosen day. Entering
 * registers the listeners, asks for the record and draws at once from what is known, and later
 * answers come back through `reloadView`. A claim leaves from a task row and returns in
 * `handleAward`, while a withdrawal must reach the limit before `gate_` takes it on.
 */
#include "app/views/alert/cashout/HongzuanWumkAlert.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/st/STManager.h"
#include "app/models/user/WumkManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/ViewRegistry.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/MsgManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/cashout/GotRdhbAlertLayer.h"
#include "app/views/alert/cashout/HongzuanWumkNewAlertLayer.h"
#include "app/views/alert/cashout/TXHisAlertLayer.h"
#include "app/views/public/Countdown.h"
#include "base/JsonFields.h"
#include "base/Text.h"
#include "engine/render/ProgressBar.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"

namespace lumora {
namespace {

/// Up to this day the strip opens at its start.
constexpr int kDaysInView = 3;
/// How long the activity runs when it is opened by name.
constexpr int64_t kSampleDuration = 7 * 24 * 3600;
constexpr TextOutline kOpenDayOutline{Color::rgb(0x4A2C22), 3};
constexpr TextOutline kLockedDayOutline{Color::rgb(0x8A8A8A), 3};

WumkManagerOne& wumk() { return gMgr->getManager<WumkManagerOne>(); }

// Any state above zero counts as withdrawn, which swaps the wallet buttons for the history button
// and ends the claiming.
bool isWithdrawn() { return wumk().getWumkSelfTxState() > 0; }

int registerDay() { return gMgr->getLoginManager().getRegisterDay(); }

std::string unitOf(LadderGroup group) {
  switch (group) {
    case LadderGroup::kPetLevel:
      return "级";
    case LadderGroup::kFriends:
      return "个";
    default:
      return "次";
  }
}

/// Claimable tasks first, then those still to be reached, then those claimed.
int sortRank(WumkManagerOne::TaskState state) {
  switch (state) {
    case WumkManagerOne::kClaimable:
      return 0;
    case WumkManagerOne::kClosed:
      return 1;
    default:
      return 2;
  }
}

}  // namespace

void HongzuanWumkAlert::init() {
  setTodayValue(kWdAmountActShowed, true);
  setLayout("ccs/app/alert/layer_wmkhb_alert");
  setCloseButton();
  setClickHandler(*this, "btnTXHis", showTXHisAlert);
  setClickHandler(*this, "Button_1", [this] { withdrawOnClicked(kBrelAuthWX); });
  setClickHandler(*this, "Button_2", [this] { withdrawOnClicked(kBrelAuthZFB); });
  // The last known amount fills the first drawing, which does not wait for the fetch.
  amount_ = wumk().getLastSelfRmb();
  // Opens on the current day, kept within the strip: with 7 days, a register day of 9 selects day
  // 7. The inner `max` holds the upper bound at 1 when there are no days, as `std::clamp` needs
  // its bounds in order.
  selectedDay_ = std::clamp(registerDay(), 1, std::max(wumk().getLastDay(), 1));
}

void HongzuanWumkAlert::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  regMsg(
      this,
      [this](const Answer<WumkInfo>& answer) {
        // A failed fetch leaves the dialog as it was.
        if (!answer.ok()) return;
        // An answer without an amount means an empty packet here, whereas `handleAward` keeps the
        // old amount.
        amount_ = answer.data.amount.value_or(0);
        reloadView();
      },
      EVENT_RESPONSE_FETCH_WUMK_INFO);
  regMsg(
      this, [this](const Answer<WumkDayAward>& answer) { handleAward(answer); }, EVENT_RESPONSE_FETCH_WUMK_AWARD);
  regMsg(
      this, [this] { reloadView(); }, EVENT_UPDATE_ADTOTAL);
  const auto reloadOnSuccess = [this](const Answer<CashoutResult>& answer) {
    if (answer.ok()) reloadView();
  };
  for (const auto event : {EVENT_RESPONSE_ALI_CASHOUT, EVENT_RESPONSE_WX_CASHOUT, EVENT_RESPONSE_BREL_CASHOUT}) {
    regMsg(this, reloadOnSuccess, event);
  }

  wumk().requestFetchWumkListData();
  reloadView();
}

void HongzuanWumkAlert::reloadView() {
  reloadAmount();
  view(*this, "btnTXHis").setVisible(isWithdrawn());
  view(*this, "Button_1").setVisible(!isWithdrawn());
  view(*this, "Button_2").setVisible(!isWithdrawn());
  refreshDayListView();
  refreshTaskListView();
  startCountdown(view<Label>(*this, "lab_remtime"), wumk().getEndTimeOfActivity().value_or(0),
                 {.onEnd = [this] { close(); }});
}

// Rounding down keeps the bar from looking full too early: 2999 of 3000 fen gives 99. The bar
// stops at 100, but the text shows the real amount even above the limit.
void HongzuanWumkAlert::reloadAmount() {
  const int64_t limit = wumk().getWdWumkData();
  const double percent = std::floor(static_cast<double>(amount_) * 100 / static_cast<double>(limit));
  view<Label>(*this, "Text_value").setText(numberText(fenToYuan(amount_)) + "/" + numberText(fenToYuan(limit)));
  view<ProgressBar>(*this, "LoadingBar_ce").setPercent(std::min(percent, 100.0));
}

// The cells are built anew each time, so the scroll position has to be set again from the selected
// day.
void HongzuanWumkAlert::refreshDayListView() {
  ListView& strip = view<ListView>(*this, "ListView_day");
  strip.removeAllItems();
  const int lastDay = wumk().getLastDay();
  for (int day = 1; day <= lastDay; ++day) strip.pushBackItem(createDayCell(day));

  if (selectedDay_ == lastDay) {
    strip.setContentOffset({-strip.innerSize().width, 0});
  } else if (selectedDay_ > kDaysInView) {
    // Days count from 1 and children from 0, so day 5 is child 4; shifting the content by that
    // cell's x puts it at the left edge.
    const Node& cell = *strip.container().children().at(static_cast<size_t>(selectedDay_ - 1));
    strip.setContentOffset({-cell.boundingBox().origin().x, 0});
  } else {
    strip.jumpToStart();
  }
}

std::unique_ptr<Node> HongzuanWumkAlert::createDayCell(int day) {
  auto cell = getCcsViewByName("ccs/app/alert/node_wmkhb_day");
  // One day ahead stays open as a preview: on day 3, days 1 to 4 can be selected and day 5 is
  // locked.
  const bool locked = day > registerDay() + 1;
  Label& name = view<Label>(*cell, "Text_value");
  name.setText(fmt::format("第{}天", day));
  name.setOutline(locked ? kLockedDayOutline : kOpenDayOutline);

  Button* button = setClickHandler(*cell, "Button_day", [this, day] { selectDay(day); });
  button->setEnabled(!locked);
  view(*cell, "imgPacket").setVisible(!locked);
  setClickHandler(*cell, "Button_alert", [] { showToast("任务未解锁"); })->setVisible(locked);
  const bool claimable = !isWithdrawn() && wumk().getWumkRdUnreadNumWithDay(day) > 0;
  view(*cell, "Image_rp").setVisible(day <= registerDay() && claimable);
  view(*cell, "Image_cur_select").setVisible(day == selectedDay_);
  return cell;
}

// A tap on the day already shown changes nothing, so the task list keeps its scroll position. The
// strip is redrawn as well, because its cells carry the selection mark.
void HongzuanWumkAlert::selectDay(int day) {
  if (day == selectedDay_) return;
  selectedDay_ = day;
  refreshDayListView();
  refreshTaskListView();
}

void HongzuanWumkAlert::refreshTaskListView() {
  WumkManagerOne& manager = wumk();
  // Each task is paired with its rank, so the state is looked up once per task and not again
  // during the sort.
  std::vector<std::pair<int, const WithdrawDayTaskRow*>> tasks;
  for (const WithdrawDayTaskRow* task : manager.loadWumkRdConfi()) {
    if (task->day == selectedDay_) tasks.emplace_back(sortRank(manager.getWumkOneItemStateWith(task->id)), task);
  }
  // Rank decides before group, so a claimable task of a late group still stands above an unreached
  // one of an early group.
  std::ranges::sort(tasks, {}, [](const auto& ranked) { return std::pair{ranked.first, ranked.second->group}; });

  ListView& list = view<ListView>(*this, "ListView_task");
  list.removeAllItems();
  for (const auto& [rank, task] : tasks) list.pushBackItem(createTaskRow(*task));
  list.jumpToStart();
}

std::unique_ptr<Node> HongzuanWumkAlert::createTaskRow(const WithdrawDayTaskRow& task) {
  WumkManagerOne& manager = wumk();
  auto row = getCcsViewByName("ccs/app/alert/node_wmkhb_day_item");
  const int64_t target = task.condition.needed();
  view<Sprite>(*row, "imgIcon").setImage(wumkTaskIcon(task.group));
  view<Label>(*row, "Text_1").setText(fmt::format("{}{}{}", task.desc, target, unitOf(task.group)));
  view<Label>(*row, "Text_3").setText("+" + numberText(fenToYuan(task.wd_act_amount)) + "元");

  // Tomorrow's tasks are shown as a foretaste, without progress and without a button.
  const bool tomorrow = task.day > registerDay();
  // Capped at the target, so 7 done of 5 reads 5/5. The inner `max` keeps a negative target from
  // becoming the progress.
  const int64_t progress =
      std::min(manager.getSelfFinishNumWith(task.group, task.condition.lv_total), std::max<int64_t>(target, 0));
  view(*row, "imgBar").setVisible(!tomorrow);
  view<Label>(*row, "Text_cond").setText(fmt::format("{}/{}", progress, target));
  // A target of zero or less cannot be divided by and shows a full bar.
  view<ProgressBar>(*row, "LoadingBar_ce_0")
      .setPercent(target > 0 ? static_cast<double>(progress) * 100 / static_cast<double>(target) : 100);

  const WumkManagerOne::TaskState state = manager.getWumkOneItemStateWith(task.id);
  // The handler copies the group and day, so it does not depend on the task row staying in place.
  Button* button = setClickHandler(
      *row, "Button_Get", [group = task.group, day = task.day] { wumk().requestFetchWumkAwardAction(group, day); });
  button->setEnabled(state == WumkManagerOne::kClaimable);
  // Once the packet has gone there is nothing left to claim into.
  button->setVisible(!tomorrow && state != WumkManagerOne::kClaimed && !isWithdrawn());
  view(*row, "Image_already_get").setVisible(!tomorrow && state == WumkManagerOne::kClaimed);
  return row;
}

void HongzuanWumkAlert::handleAward(const Answer<WumkDayAward>& answer) {
  if (!answer.ok()) return showToast("领取失败");
  amount_ = answer.data.amount.value_or(amount_);
  reloadView();
  showToast("领取成功");
}

// Asks for the whole packet and not just the limit: with a limit of 3000 fen, a packet of 3200 is
// withdrawn as 32 yuan. The callback copies the amount because it may run after an answer has
// changed `amount_`.
void HongzuanWumkAlert::withdrawOnClicked(BrelWallet wallet) {
  if (amount_ < wumk().getWdWumkData()) return showToast("红包金额不足");
  gate_.pass({.wallet = wallet, .rmb = fenToYuan(amount_), .byDay = true}, [wallet, amount = amount_] {
    gZySTMgr->stLEHongzuanAlertClicked(wallet == kBrelAuthWX ? "微信提现-无门槛" : "支付宝提现-无门槛", amount);
  });
}

void HongzuanWumkAlert::close() {
  sendMsg(EVENT_REFRESH_REDPOINT);
  askTargetToClose();
}

void showWumkBoxAlert() { showAlert<HongzuanWumkAlert>(); }

// The end time is set before the dialog is created, since its countdown reads it on entering. A
// `leftTime` of 0 still counts as given and ends the activity now, instead of falling back to the
// live end.
void registerWumkViews(ViewRegistry& views) {
  views.add("HongzuanWumkAlert", [](const Json& params) -> std::unique_ptr<Node> {
    const int64_t now = ZyTime::GetCurrentTime();
    const int64_t liveEnd = gMgr->getWumkRdManager().getWumkEndActTime();
    const auto left = params["leftTime"].integer();
    wumk().setWumkActEndTime(left ? now + *left : liveEnd > now ? liveEnd : now + kSampleDuration);
    return create<HongzuanWumkAlert>();
  });
}

}  // namespace lumora
