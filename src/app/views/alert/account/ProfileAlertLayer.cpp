/*
 * Fills the player's card from stored values and the pet tables, and keeps the name and the
 * real-name state current while it is open. A rename runs in two steps: the name dialog reports
 * the name once its request is sent, and the card shows it at once; the server's answer then sets
 * the label from the stored nickname again. An attestation answer only leads to a fresh reading of
 * the flags.
 */
#include "app/views/alert/account/ProfileAlertLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/configs/rows/EggRows.h"
#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/farm/Roster.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/alert/account/AttestAlertLayer.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr int kIncomeRows = 3;
constexpr double kMinutesPerHour = 60;

constexpr int kCodeNameUnchanged = 91;
constexpr int kCodeTooManyChanges = 92;
constexpr int kCodeNameTaken = 93;

// A release build shows the bare id. Other builds add the channel and the configuration tag in
// brackets, with nothing after the dash when there is no tag.
std::string playerIdText() {
  if (runtime().kIsRelease) return std::to_string(getValue(kPid));
  return fmt::format("{} ({}-{})", getValue(kPid), gAppMiddleMgr->device_getChannelId(),
                     gMgr->getPetManager().tables().getRdCfgTag().value_or(""));
}

// Codes that are not listed, whatever their cause, end in the general failure toast.
ToastId changeNameToast(int code) {
  switch (code) {
    case NetCode::OK:
      return ToastId::kChangeNameSuccess;
    case kCodeNameUnchanged:
      return ToastId::kChangeNameNoChange;
    case kCodeTooManyChanges:
      return ToastId::kChangeNameOverLimit;
    case kCodeNameTaken:
      return ToastId::kChangeNameExist;
    default:
      return ToastId::kChangeNameFail;
  }
}

}  // namespace

void ProfileAlertLayer::init() {
  setLayout("ccs/app/alert/layer_profile_alert");
  setCloseButton();
  setClickHandler(*this, "btnChange", [this] { changeOnClicked(); });
  setClickHandler(*this, "btnAttest", [] { showAttestAlert(); });

  labName_ = &view<Label>(*this, "labName");
  labName_->setText(getValue(kNickname));
  view<Label>(*this, "labUid").setText(playerIdText());
  view<Label>(*this, "labAddress").setText(getValue(kLocation));
  view<Label>(*this, "labLevel").setText(std::to_string(gMgr->getPetManager().roster().getTopPetLevel()));
  view<Label>(*this, "labDRw").setText(attestRewardText());
  initIncomeRows();
  reloadView();
}

// Both answers are heard from here on, when the opening transition is over; until then the card
// shows what init read.
void ProfileAlertLayer::onEnterTransitionFinish() {
  regMsg(
      this, [this](const Answer<>& answer) { handleChangeName(answer.code); }, EVENT_RESPONSE_CHANGE_NAME);
  regMsg(
      this, [this] { reloadView(); }, EVENT_RESPONSE_ATTEST);
}

// Shows the terms for the top pet level and the two after it, held at the highest level there is:
// level 10 gives 10, 11 and 12, but with a maximum of 11 it gives 10, 11 and 11.
void ProfileAlertLayer::initIncomeRows() {
  const PetManager& pets = gMgr->getPetManager();
  for (int row = 1; row <= kIncomeRows; ++row) {
    const int level = std::min(pets.tables().getMaxPetLevel(), pets.roster().getTopPetLevel() + row - 1);
    const EggRow* terms = pets.tables().getEggConfig(level);
    // Without a table entry the row keeps the texts that the layout gave it.
    if (!terms) continue;
    const auto cell = [&](const std::string& column) { return &view<Label>(*this, column + std::to_string(row)); };
    cell("labLevel")->setText(std::to_string(level));
    cell("labReward")->setText(numberText(terms->rwPercent) + "%");
    // The table counts in minutes: 90 is shown as 1.5 hours.
    cell("labTime")->setText(fmt::format("{:.1f}小时", terms->rwMaxTime / kMinutesPerHour));
  }
}

// The state is read from the player's flags and not from the answer, so the same method serves
// init and every attestation answer, failed ones included. A stored ID card turns the button off
// and swaps the two invitation nodes for the two that mark it as done.
void ProfileAlertLayer::reloadView() {
  const bool attested = gMgr->getPetManager().flags().getPlayerIDCard().has_value();
  view<Button>(*this, "btnAttest").setEnabled(!attested);
  for (const char* name : {"imgRZ", "nodeArw"}) view(*this, name).setVisible(!attested);
  for (const char* name : {"imgYRZ", "labYLQ"}) view(*this, name).setVisible(attested);
}

void ProfileAlertLayer::changeOnClicked() {
  // The callback uses this card from within another dialog, so it is bound with whileAlive rather
  // than passed bare.
  showAlert<ChangeNameAlertLayer>(
      whileAlive([this](const std::string& name) { ChangNameAlertCommitDidClicked(name); }));
}

// The name is provisional here, as the server has not answered yet. The opener's listener may be
// empty, which is its default, so it is tested before the call.
void ProfileAlertLayer::ChangNameAlertCommitDidClicked(const std::string& name) {
  labName_->setText(name);
  if (didChangeName_) didChangeName_(name);
}

// Every answer ends by writing the stored nickname into the label. After a refusal this takes back
// the provisional name that was shown when the request went out.
void ProfileAlertLayer::handleChangeName(int code) {
  showToast(changeNameToast(code));
  // Other views need a reload only when the name was really changed.
  if (code == NetCode::OK) currentController().reloadProfile();
  labName_->setText(getValue(kNickname));
}

Weak<ProfileAlertLayer> showProfileAlert(NameListener didChangeName) {
  return showAlert<ProfileAlertLayer>(std::move(didChangeName));
}

}  // namespace lumora
