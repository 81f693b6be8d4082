/*
 * Runs the identity check and the play time notices as four pages of one layout. page_ names the
 * current page and reloadView shows the parts that belong to it; the one change of page made here
 * is from the introduction to the form. The form is checked locally before it is sent, and the
 * answer arrives as EVENT_RESPONSE_ATTEST. Two levels read in init decide whether the player may
 * close a page without complying.
 */
#include "app/views/alert/account/AttestAlertLayer.h"

#include <algorithm>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/uikit/EditBoxHelper.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/TextHelpers.h"
#include "app/views/alert/account/InputRules.h"
#include "base/Text.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

// Compared for equality: levels 1 and 3 both leave the player free to close.
constexpr int kEnforcedLevel = 2;
constexpr float kPanelHeight = 466;
constexpr float kFormPanelHeight = 398;
constexpr size_t kMaxNameLength = 20;
constexpr size_t kMaxNumberLength = 18;

std::string rightTitle(AttestPage page) {
  if (page == AttestPage::kIntroduction) return "前往认证";
  return page == AttestPage::kInput ? "保存" : "知道了";
}

}  // namespace

void AttestAlertLayer::init() {
  // Both levels are read once, so a later change of the parameters does not affect an open dialog.
  attestEnforced_ = gParamsManager->getAttestLevel() == kEnforcedLevel;
  playLimitEnforced_ = gParamsManager->getTLimitLevel() == kEnforcedLevel;

  setLayout("ccs/app/alert/layer_attest_alert");
  setCloseButton("btnClose", "click");
  setCloseButton("btnLeft", "click");
  setClickHandler(*this, "btnRight", [this] { rightBtnOnClicked(); });
  view<Label>(*this, "labDRw").setText(attestRewardText());
  reloadView();
}

void AttestAlertLayer::onEnterTransitionFinish() {
  // Only the answer's code is used here; the reward in it is not touched.
  regMsg(
      this, [this](const Answer<Reward>& answer) { handleResponseAttest(answer.code); }, EVENT_RESPONSE_ATTEST);
}

void AttestAlertLayer::reloadView() {
  const bool form = page_ == AttestPage::kInput;
  const bool outsideHours = page_ == AttestPage::kOutsideHours;
  const bool usedUp = page_ == AttestPage::kPlayTimeUsedUp;

  Node& panel = view(*this, "pnlMain");
  const float width = panel.contentSize().width;
  // The form needs less height, 398 instead of 466; the width stays as it was.
  panel.setContentSize({width, form ? kFormPanelHeight : kPanelHeight});

  view(*this, "nodeGuide").setVisible(page_ == AttestPage::kIntroduction);
  view(*this, "nodeInput").setVisible(form);
  view(*this, "nodeNotice").setVisible(outsideHours || usedUp);
  view(*this, "nodeTime1").setVisible(outsideHours);
  view(*this, "nodeTime2").setVisible(usedUp);

  view(*this, "btnLeft").setVisible(usedUp);
  // With the left button hidden the right one moves to the middle. On the page for used up time
  // both keep their places from the layout.
  if (!usedUp) view(*this, "btnRight").setPositionX(width / 2);
  view<Label>(*this, "labRTitle").setText(rightTitle(page_));

  // The input fields exist only from here on, so submitForm relies on the form page having been
  // loaded. Each run for the form adds a new pair of fields, so it should run once.
  if (!form) return;
  nameInput_ = addInput("nodeName", "nameInput", kMaxNameLength, "请输入姓名");
  uidInput_ = addInput("nodeUid", "uidInput", kMaxNumberLength, "请输入身份证号码");
}

EditBox* AttestAlertLayer::addInput(std::string_view place, std::string name, size_t maxLength,
                                    std::string placeHolder) {
  return EditBoxHelper::addField(view(*this, place), std::move(name),
                                 {.textColor = Color::rgb(0x8B5B11),
                                  .fontSize = 28,
                                  .placeHolder = std::move(placeHolder),
                                  .placeHolderColor = Color::rgb(0xC7C7C8),
                                  .placeHolderFontSize = 25,
                                  .maxLength = maxLength});
}

// An enforced page answers with a toast and stays open; otherwise it hides. The play time pages
// follow one level, the introduction and the form the other. An accepted attestation calls hide
// directly and so gets past this check.
void AttestAlertLayer::close() {
  switch (page_) {
    case AttestPage::kOutsideHours:
      return playLimitEnforced_ ? showToast("该时间段无法进行游戏") : hide();
    case AttestPage::kPlayTimeUsedUp:
      return playLimitEnforced_ ? showToast("请明天再来") : hide();
    case AttestPage::kIntroduction:
    case AttestPage::kInput:
      return attestEnforced_ ? showToast("请身份验证后再继续游戏") : hide();
  }
}

void AttestAlertLayer::rightBtnOnClicked() {
  if (page_ == AttestPage::kInput) return submitForm();
  // On the two notice pages the right button does the same as closing.
  if (page_ != AttestPage::kIntroduction) return close();
  page_ = AttestPage::kInput;
  reloadView();
}

// The first check that fails shows its toast and ends the attempt, so nothing is sent until all of
// them pass.
void AttestAlertLayer::submitForm() {
  const std::string name(trim(nameInput_->text()));
  // The last character of an identity number may be an X, so a typed "x" is raised before the
  // check.
  const std::string number = toUpper(trim(uidInput_->text()));
  if (name.empty()) return showToast("姓名不能为空");
  if (!checkChinessWord(name)) return showToast("姓名必须是汉字");
  if (number.empty()) return showToast("身份证号码不能为空");
  if (const IdCardError error = checkIdCardNumber(number); error != IdCardError::kNone) {
    // The toast ends in the error's number, so error 2 reads "身份号码填写错误2".
    return showToast("身份号码填写错误" + std::to_string(static_cast<int>(error)));
  }
  // Shows the player the trimmed, upper case number that is sent.
  uidInput_->setText(number);
  gMgr->getPetManager().flags().requestAttest(name, number);
}

void AttestAlertLayer::handleResponseAttest(int code) {
  const bool attestedBefore = code == PlayerFlags::kAlreadyAttested;
  if (attestedBefore) showToast("已经进行过实名认证");
  // An earlier attestation counts as done too. Any other code leaves the form open with its input
  // for another try.
  if (attestedBefore || code == NetCode::OK) hide();
}

Weak<AttestAlertLayer> showAttestAlert(AttestPage page) {
  // One dialog at a time: if one is open, the caller gets null and the open one keeps its page.
  if (alertRoot().getAlertLayerWithId(AlertId::kAttest)) return nullptr;
  return showAlert<AttestAlertLayer>(page);
}

std::string attestRewardText() {
  const Items reward = gMgr->getPetManager().flags().getAttestReward();
  const auto diamonds = std::ranges::find(reward, ItemId::kDiamond, &Item::id);
  // Only the first diamond entry counts. A reward without diamonds reads as 0, whatever else it
  // holds.
  return numberText(diamonds == reward.end() ? 0 : diamonds->count);
}

}  // namespace lumora
