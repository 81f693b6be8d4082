/*
 * Edits the string stored under kTestUuid: the field opens with the saved value, or empty without
 * one, and the confirm button stores the field's text or removes the key.
 */
#include "app/views/test/layers/TestUuidBindLayer.h"

#include "app/uikit/button/ButtonHelper.h"
#include "app/utils/UserDefaultManager.h"

namespace lumora {
namespace {

constexpr float kInputWidth = 500;
constexpr float kButtonBelow = 110;

}  // namespace

void TestUuidBindLayer::init() {
  TestLayerBase::init();
  initLayout();
}

void TestUuidBindLayer::initLayout() {
  const Size screen = contentSize();
  auto input = newInput("newUid", kInputWidth, {.text = gUserDefaultMgr->findValue(kTestUuid).value_or("")});
  input->setName("inputUid");
  input->setPosition(screen.center());
  input_ = addChild(std::move(input), 1);
  std::unique_ptr<ZyButton> made = ButtonHelper::createButtonWithType(kNewSmallYellowButton, "确认修改");
  // Without a button the field still shows, but nothing on the panel calls confirmOnClicked.
  if (!made) return;
  ZyButton* button = addChild(std::move(made), 1);
  button->setName("btnConfirm");
  button->setPosition({screen.width / 2, screen.height / 2 - kButtonBelow});
  button->onButtonClicked([this] { confirmOnClicked(); });
}

void TestUuidBindLayer::confirmOnClicked() {
  const std::string text = input_ ? input_->text() : "";
  if (text.empty()) {
    gUserDefaultMgr->removeValue(kTestUuid);
  } else {
    setValue(kTestUuid, text);
  }
  // One save after the branch covers removing and setting alike, kSaveDelay after the click.
  gUserDefaultMgr->delaySave(kSaveDelay);
}

}  // namespace lumora
