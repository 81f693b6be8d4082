/*
 * Walks the player from asking for a red-packet code to copying it. `btnGet_` and `btnCopy_` take
 * turns: the first is disabled while a request is out, comes back after a failure, and gives way
 * to the second once `handleResponseWxCashout` has stored a code. The account name can be copied
 * at any stage.
 */
#include "app/views/alert/cashout/WXCashoutAlertLayer.h"

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/st/STManager.h"
#include "app/models/user/WumkManagerOne.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/MsgManager.h"
#include "app/utils/NumberText.h"
#include "app/views/alert/cashout/CopyCode.h"
#include "base/Runtime.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

/// The official account where the codes are redeemed; a setting, as it belongs to the deployment.
std::string officialAccount() { return runtime().settings.text("wxOfficialAccount"); }

}  // namespace

void WXCashoutAlertLayer::init() {
  setLayout("ccs/app/alert/layer_wx_cashout_alert");
  setCloseButton("btnClose", "click3");
  btnGet_ = setClickHandler(*this, "btnGet", [this] { getCodeOnClicked(); });
  btnCopy_ = setClickHandler(*this, "btnCopy", [this] { copyCodeOnClicked(); });
  setClickHandler(*this, "btnGZH", [this] { copyGZHOnClicked(); });

  labCode_ = &view<Label>(*this, "labCode");
  labCode_->setText("尚未获取");
  btnCopy_->setVisible(false);
  view<Label>(*this, "labGZH").setText(officialAccount());
  view<Label>(*this, "labNotice").setText("提现成功后，将绑定提现微信号为您的唯一提现微信号");
  // `rmb` is already in yuan and is not converted.
  view<Label>(*this, "labRmb").setText(numberText(cashout_.rmb) + "元");
}

void WXCashoutAlertLayer::onEnterTransitionFinish() {
  regMsg(
      this, [this](const Answer<CashoutResult>& answer) { handleResponseWxCashout(answer.code, answer.data.exCode); },
      EVENT_RESPONSE_WX_CASHOUT);
}

// An activity's withdrawal goes through its own manager and needs no tier, while an ordinary one
// names the tier and the sum. The click is recorded before sending, so taps that send nothing
// count too.
void WXCashoutAlertLayer::getCodeOnClicked() {
  gZySTMgr->stLEWxCashoutAlertClicked("获取红包码");
  const SendResult sent = cashout_.activity
                              ? gMgr->getManager<WumkManagerOne>().requestActivityWxCashout()
                              : gMgr->getPetManager().cashout().requestWxCashout(cashout_.tierId, cashout_.rmb);
  // Offline nothing goes out, and nothing would ever free the button.
  if (!sent) return;
  btnGet_->setEnabled(false);
  labCode_->setText("获取中……");
}

// The copy button stays hidden until a code exists; the check also covers a call that comes
// earlier.
void WXCashoutAlertLayer::copyCodeOnClicked() const {
  if (code_.empty()) return showToast("尚未获取到红包码");
  gZySTMgr->stLEWxCashoutAlertClicked("复制红包码");
  copyCode(code_);
}

void WXCashoutAlertLayer::copyGZHOnClicked() const {
  gZySTMgr->stLEWxCashoutAlertClicked("复制公众号");
  copyCode(officialAccount());
}

// After a failure the button is enabled again for another try. After a success it is hidden, so
// this dialog does not ask for a second code.
void WXCashoutAlertLayer::handleResponseWxCashout(int code, const std::string& exCode) {
  // A success without a code is no use to the player.
  if (code != NetCode::OK || exCode.empty()) {
    btnGet_->setEnabled(true);
    labCode_->setText("获取失败");
    return;
  }
  code_ = exCode;
  labCode_->setText(code_);
  btnCopy_->setVisible(true);
  btnGet_->setVisible(false);
}

}  // namespace lumora
