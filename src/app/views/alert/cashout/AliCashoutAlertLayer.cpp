/*
 * Lets a player withdraw a red packet to Alipay by typing an account and a holder's name. The
 * fields start out filled and locked when both are already stored. A tap trims and checks them,
 * then asks one of two managers, depending on whether the packet belongs to the activity or to a
 * tier. Once a request is sent the button stays off until its answer arrives; a good answer opens
 * the notice and closes this dialog.
 */
#include "app/views/alert/cashout/AliCashoutAlertLayer.h"

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/st/STManager.h"
#include "app/models/user/WumkManagerOne.h"
#include "app/uikit/EditBoxHelper.h"
#include "app/uikit/NodeEx.h"
#include "app/utils/MsgManager.h"
#include "app/utils/TextHelpers.h"
#include "base/Text.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/EditBox.h"

namespace lumora {
namespace {

constexpr size_t kMaxAccountLength = 30;
constexpr size_t kMaxNameLength = 10;
constexpr float kInputFontSize = 30;
constexpr Color kInputColor = Color::rgb(0x8B5B11);
constexpr Color kPlaceHolderColor = Color::rgb(0xCDB278, 96);

constexpr std::string_view kBoundNotice = "您的提现支付宝账户已经绑定，无需输入";
constexpr std::string_view kBindNotice = "提现成功后，将绑定该支付宝为您的唯一提现账户";

}  // namespace

// The first failing check wins, account before name, so one message is shown at a time. Both are
// trimmed before the checks, so a field of blanks counts as empty. The account's form is not
// checked beyond that.
std::optional<std::string_view> AliCashoutAlertLayer::formRefusal(std::string_view account, std::string_view name) {
  if (trim(account).empty()) return "支付宝账号不能为空";
  if (trim(name).empty()) return "姓名不能为空";
  if (!checkChinessWord(trim(name))) return "姓名必须是汉字";
  return std::nullopt;
}

void AliCashoutAlertLayer::init() {
  setLayout("ccs/app/alert/layer_ali_cashout_alert");
  setCloseButton("btnClose", "click3");
  btnCommit_ = setClickHandler(*this, "btnCommit", [this] { commitOnClicked(); });
  labNotice_ = &view<Label>(*this, "labNotice");
  view<Label>(*this, "labRmb").setText("红包金额 : " + numberText(cashout_.rmb) + "元");

  accountInput_ = addInput("labAccount", "accountInput", kMaxAccountLength);
  nameInput_ = addInput("labName", "nameInput", kMaxNameLength);

  const auto& stored = gMgr->getPetManager().cashout().getAlipayData();
  // Both halves must be there: a stored account without a name leaves both fields open for typing.
  const bool bound = stored && !stored->account.empty() && !stored->name.empty();
  if (bound) {
    accountInput_->setText(stored->account);
    nameInput_->setText(stored->name);
  }
  accountInput_->setEnabled(!bound);
  nameInput_->setEnabled(!bound);
  labNotice_->setText(std::string(bound ? kBoundNotice : kBindNotice));
}

EditBox* AliCashoutAlertLayer::addInput(std::string_view place, std::string name, size_t maxLength) {
  EditBox* input = EditBoxHelper::addField(view(*this, place), std::move(name),
                                           {.textColor = kInputColor,
                                            .fontSize = kInputFontSize,
                                            .placeHolder = "点击输入信息",
                                            .placeHolderColor = kPlaceHolderColor,
                                            .maxLength = maxLength});
  // Typing clears the notice, so an old refusal does not stand beside a corrected field.
  input->setCallback(input->whileAlive([this](EditBox::EditEvent event) {
    if (event == EditBox::EditEvent::kChanged) labNotice_->setText("");
  }));
  return input;
}

void AliCashoutAlertLayer::onEnterTransitionFinish() {
  regMsg(
      this, [this](const Answer<CashoutResult>& answer) { handleResponseAliCashout(answer.code); },
      EVENT_RESPONSE_ALI_CASHOUT);
}

void AliCashoutAlertLayer::commitOnClicked() {
  const std::string account(trim(accountInput_->text()));
  const std::string name(trim(nameInput_->text()));
  if (const auto refusal = formRefusal(account, name)) return labNotice_->setText(std::string(*refusal));

  gZySTMgr->stLEAliCashoutAlertClicked("提交");
  // The activity's packet goes without tier or amount; the tier request carries both.
  const SendResult sent =
      cashout_.activity
          ? gMgr->getManager<WumkManagerOne>().requestActivityAliCashout(account, name)
          : gMgr->getPetManager().cashout().requestAliCashout(account, name, cashout_.tierId, cashout_.rmb);
  // A second tap while the answer is awaited would send a second withdrawal.
  if (sent) btnCommit_->setEnabled(false);
}

// The button comes back before the code is looked at, so a failed withdrawal can be sent again
// with the same input.
void AliCashoutAlertLayer::handleResponseAliCashout(int code) {
  btnCommit_->setEnabled(true);
  if (code != NetCode::OK) return;
  showAliCashoutRetAlert();
  hide();
}

}  // namespace lumora
