/*
 * Takes a player id from a text field, checks it, stores it and enters the plunder scene with it.
 * The id stored by the last accepted click is what the field shows when the panel is opened again.
 * Text that is no valid id ends in a toast, with neither the store nor the scene touched.
 */
#include "app/views/test/layers/TestPlunderLayer.h"

#include <charconv>

#include "app/uikit/Application.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/public/PlunderSceneParams.h"

namespace lumora {
namespace {

constexpr float kInputMargin = 40;
constexpr float kButtonBelow = 110;

}  // namespace

std::optional<int64_t> TestPlunderLayer::parsePid(std::string_view typed) {
  // Blanks round the number are a slip of the keyboard, not part of the id.
  const size_t begin = typed.find_first_not_of(" \t");
  const std::string_view text = begin == std::string_view::npos
                                    ? std::string_view()
                                    : typed.substr(begin, typed.find_last_not_of(" \t") - begin + 1);
  // from_chars stops at the first character that is no digit, so "12.5" leaves end short of the
  // text's end and is refused. A minus sign does parse, and pid <= 0 catches it; a number too
  // large for int64_t sets error. Leading zeros are accepted: "007" gives 7, while the field's
  // start text "00000000" gives 0 and is refused.
  int64_t pid = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pid);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || pid <= 0) return std::nullopt;
  return pid;
}

void TestPlunderLayer::init() {
  TestLayerBase::init();
  const Size screen = contentSize();
  const auto stored = gUserDefaultMgr->findValue(kPlunderPid);
  const std::string shown = stored ? std::to_string(*stored) : std::string(kNoPid);
  // The label takes its own width beside the field; together they span the screen less a margin.
  auto input = newInput("玩家Pid", screen.width - 2 * kInputMargin - 150, {.text = shown});
  input->setName("inputPid");
  input->setPosition(screen.center());
  input_ = addChild(std::move(input), 1);

  std::unique_ptr<ZyButton> made = ButtonHelper::createButtonWithType(kNewYellowButton, "定向掠夺");
  if (!made) return;
  ZyButton* button = addChild(std::move(made), 1);
  button->setName("btnPlunder");
  button->setPosition({screen.width / 2, screen.height / 2 - kButtonBelow});
  button->onButtonClicked([this] { plunderOnClicked(); });
}

void TestPlunderLayer::plunderOnClicked() {
  // If the field is gone, the empty text takes the same path as a wrong id.
  const std::optional<int64_t> pid = parsePid(input_ ? input_->text() : "");
  if (!pid) return showToast("输入的pid不正确，需要是正整数");
  // Stored before the scene changes, and only once the id has passed the check.
  setValue(kPlunderPid, *pid);
  app->enterScene(PlunderSceneParams{.pid = *pid});
}

}  // namespace lumora
