/*
 * Takes a withdrawal through its last step with one button that either binds the wallet or
 * submits. reloadView reads the binding, stores it in `bound_` and words the page to match; the
 * button then acts on that stored value. A request that was sent turns the button off, and its
 * answer turns it on again. A successful binding only redraws the page, so the player taps once
 * more to submit; a successful withdrawal swaps the main page for the result page.
 */
#include "app/views/alert/cashout/BrelCashoutAlertLayer.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/st/STManager.h"
#include "app/models/user/UserManager.h"
#include "app/models/user/WumkManager.h"
#include "app/models/user/WumkManagerOne.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "base/Bounded.h"
#include "base/Text.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

struct WalletLook {
  std::string_view name;
  /// What an account with it is called.
  std::string_view account;
  std::string_view title;
  std::string_view icon;
};

constexpr WalletLook kWeChat{"微信", "微信号", "#alert_title_wxtz.png", "#pay_icon_weixin.png"};
constexpr WalletLook kAlipay{"支付宝", "支付宝帐号", "#alert_title_zfbtx.png", "#pay_icon_zhifubao.png"};

// Any wallet other than WeChat gets the Alipay look.
const WalletLook& lookOf(BrelWallet wallet) { return wallet == kBrelAuthWX ? kWeChat : kAlipay; }

}  // namespace

void BrelCashoutAlertLayer::init() {
  setLayout("ccs/app/alert/layer_brel_cashout_alert");
  const WalletLook& look = lookOf(withdrawal_.wallet);
  // Both pages carry a title and a close button under the same names, so each is looked up inside
  // its own page.
  for (const std::string_view name : {"pnlMain", "pnlResult"}) {
    const Node& page = view(*this, name);
    view<Sprite>(page, "imgTitle").setImage(look.title);
    setClickHandler(page, "btnClose", [this] { hide(); }, {.sound = "click3"});
  }
  setClickHandler(*this, "btnOK", [this] { hide(); });
  btnCommit_ = setClickHandler(*this, "btnCommit", [this] { commitOnClicked(); });
  view<Sprite>(*this, "imgWallet").setImage(look.icon);
  view<Label>(*this, "labRmb").setText(fmt::format("红包金额 : {}元", numberText(withdrawal_.rmb)));
}

void BrelCashoutAlertLayer::onEnterTransitionFinish() {
  // This choice must match submit(): tier and day by day withdrawals are awaited on one event, the
  // remaining form on another. With the wrong one the button would stay off after a tap.
  if (withdrawal_.tierId || withdrawal_.byDay) {
    regMsg(
        this, [this](const Answer<CashoutResult>& answer) { handleWithdrawn(answer.code); },
        EVENT_RESPONSE_BREL_CASHOUT);
  } else {
    regMsg(
        this, [this](const Answer<>& answer) { handleWithdrawn(answer.code); }, EVENT_RESPONSE_BREL_CASHOUT_200);
  }
  regMsg(
      this, [this](const Answer<BrelBindResult>& answer) { handleBound(answer.code); }, EVENT_RESPONSE_BREL_BIND_INFO);
  // The platform is asked again after a binding, and may know more of it than the device has told.
  regMsg(
      this, [this] { reloadView(); }, EVENT_RESPONSE_BREL_CASH_INFO);
  // Draws the page from what is already known, without waiting for an event.
  reloadView();
}

void BrelCashoutAlertLayer::reloadView() {
  const BrelBindInfo& binding = gMgr->getUserManager().getBrelBindInfo();
  const WalletLook& look = lookOf(withdrawal_.wallet);
  bound_ = binding.isBound(withdrawal_.wallet);

  view<Label>(*this, "Text_bind").setText(bound_ ? "提交" : "绑定");
  view<Label>(*this, "labAccount")
      .setText(bound_ ? fmt::format("{}账号：{}", look.name, binding.nickname(withdrawal_.wallet))
                      : fmt::format("未绑定{}", look.name));
  view<Label>(*this, "labNotice")
      .setText(bound_ ? fmt::format("提现成功后，奖励将发放到{}上。", look.account)
                      : fmt::format("提现成功后，将绑定该{}为唯一{}提现帐号。", look.account, look.name));
}

void BrelCashoutAlertLayer::commitOnClicked() {
  // A request that was not sent leaves the button on, since no answer would come to turn it on
  // again.
  if (bound_ ? submit() : bind()) btnCommit_->setEnabled(false);
}

bool BrelCashoutAlertLayer::submit() const {
  gZySTMgr->stLEAliCashoutAlertClicked("栗栗快讯 提现");
  // The names bind by position, so they must follow the field order of Withdrawal. A tier wins
  // over `byDay`, and with neither the 200 form is sent.
  const auto& [wallet, rmb, tierId, byDay] = withdrawal_;
  if (tierId) return static_cast<bool>(gMgr->getPetManager().cashout().requestBrelCashout(*tierId, wallet));
  if (byDay) return static_cast<bool>(gMgr->getManager<WumkManagerOne>().requestActivityBrelCashout(wallet));
  return static_cast<bool>(gMgr->getWumkRdManager().requestActivityBrelCashout200(wallet));
}

bool BrelCashoutAlertLayer::bind() const {
  gZySTMgr->stLEAliCashoutAlertClicked("栗栗快讯 绑定");
  // The bridge speaks whole yuan.
  return gAppMiddleMgr->cash_brelBind(withdrawal_.wallet, wholeOf<int>(withdrawal_.rmb, Bound::kCount));
}

void BrelCashoutAlertLayer::handleWithdrawn(int code) {
  btnCommit_->setEnabled(true);
  if (code != NetCode::OK) return;
  view(*this, "pnlMain").setVisible(false);
  view(*this, "pnlResult").setVisible(true);
}

void BrelCashoutAlertLayer::handleBound(int code) {
  btnCommit_->setEnabled(true);
  if (code == NetCode::OK) reloadView();
}

void showBrelCashoutAlert(const Withdrawal& withdrawal) { pushAlert<BrelCashoutAlertLayer>(withdrawal); }

}  // namespace lumora
