/*
 * Takes a new nickname from the field to the login manager. The field starts with the stored
 * nickname, and a commit passes the change count, the text rules and a comparison with the old
 * name, in that order, before anything is sent. A name whose request went out is handed to the
 * committed_ listener at once, so the opener can show it while the answer is still due. Nothing
 * here writes the stored nickname or the count.
 */
#include "app/views/alert/account/ChangeNameAlertLayer.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/models/sensitive/SensitiveWordManager.h"
#include "app/uikit/EditBoxHelper.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/alert/account/InputRules.h"
#include "base/Text.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

/// On this device, whoever plays on it.
constexpr int kMaxChanges = 3;
constexpr Color kInk = Color::rgb(0x905F15);

// Before the first change only the limit is named; after two changes the text also tells that 2
// are used.
std::string limitText(int changes) {
  if (changes < 1) return fmt::format("昵称只能修改{}次哦！", kMaxChanges);
  return fmt::format("昵称只能修改{}次(您已经修改{}次)", kMaxChanges, changes);
}

}  // namespace

void ChangeNameAlertLayer::init() {
  setLayout("ccs/app/alert/layer_change_name_alert");
  setCloseButton();
  setCloseButton("btnCancel");
  setClickHandler(*this, "btnCommit", [this] { commitOnClicked(); });
  view<Label>(*this, "labLimit").setText(limitText(getValue(kChangeNameTime)));
  labNotice_ = &view<Label>(*this, "labNotice");
  initInput();
}

void ChangeNameAlertLayer::initInput() {
  nameInput_ = EditBoxHelper::addField(view(*this, "imgInputBg"), "nameInput",
                                       {.text = getValue(kNickname),
                                        .textColor = kInk,
                                        .fontSize = 30,
                                        .placeHolder = "请输入昵称",
                                        .placeHolderColor = kInk.withAlpha(102),
                                        .maxLength = 30});
  // A refusal stays on screen until the text is edited, then goes, since it spoke of the older
  // text.
  nameInput_->setCallback([this](EditBox::EditEvent event) {
    if (event == EditBox::EditEvent::kChanged) labNotice_->setText("");
  });
}

void ChangeNameAlertLayer::commitOnClicked() {
  if (getValue(kChangeNameTime) >= kMaxChanges) return showToast(ToastId::kChangeNameOverLimit);
  const std::optional<std::string> name = getNewNickName();
  if (!name) return;
  // The name is already trimmed here, so blanks added around the old nickname do not pass as a
  // change.
  if (name == getValue(kNickname)) return showToast(ToastId::kChangeNameNoChange);

  // A request that was never sent gets no answer, which would take the name back.
  if (gMgr->getLoginManager().requestChangeName(*name)) committed_(*name);
  // Reached whether or not the request went out; the refusals above return first and keep the
  // dialog open for another try.
  hide();
}

std::optional<std::string> ChangeNameAlertLayer::getNewNickName() {
  std::string name(trim(nameInput_->text()));
  const auto refusal = nicknameRefusal(name, gMgr->getSensitiveWordManager().checkWord(name));
  if (!refusal) return name;
  labNotice_->setText(std::string(*refusal));
  return std::nullopt;
}

}  // namespace lumora
