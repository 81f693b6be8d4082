/*
 * Opens the submit dialog at once when the cash-out information is there, and otherwise fetches it
 * behind a blocking overlay first. `didOpen` is not called if the fetch fails or the wallet is
 * unsupported.
 */
#include "app/views/alert/cashout/PlatformGate.h"

#include "app/models/Managers.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/Application.h"
#include "app/uikit/root/LoadingRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"

namespace lumora {
namespace {

constexpr double kSpinnerDelay = 0.5;
constexpr double kTimeOut = 8;

void startOpenCashoutLayer(const Withdrawal& withdrawal, const std::function<void()>& didOpen) {
  if (!gMgr->getUserManager().getBrelBoolSupportPayMethod(withdrawal.wallet)) {
    return showToast("暂不支持此提现方式，请选择其他方式提现。");
  }
  showBrelCashoutAlert(withdrawal);
  didOpen();
}

}  // namespace

void PlatformGate::pass(const Withdrawal& withdrawal, std::function<void()> didOpen) {
  // Drops a wait left from an earlier tap, so that one answer cannot open two dialogs.
  unregAllMsg(this);
  UserManager& user = gMgr->getUserManager();
  if (user.getBrelInfoBoolRequest()) return startOpenCashoutLayer(withdrawal, didOpen);

  const auto onAnswer = [this, withdrawal, didOpen = std::move(didOpen)](const Answer<>& answer) {
    loadingRoot().hideLoading();
    answer.ok() ? startOpenCashoutLayer(withdrawal, didOpen) : showToast("获取提现信息失败");
    // Comes last, since unregistering may destroy this handler together with the withdrawal and
    // callback it holds.
    unregAllMsg(this);
  };
  regMsg(this, onAnswer, EVENT_RESPONSE_BREL_CASH_INFO);
  loadingRoot().showLoading(
      {.delayShowTime = kSpinnerDelay, .needBlock = true, .text = "正在验证数据...", .delayTime = kTimeOut});
  user.requestBrelCashInfo();
}

}  // namespace lumora
