#include "app/views/test/middle/TestPushLayer.h"

#include <cmath>
#include <limits>

#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/Logging.h"
#include "app/utils/UserDefaultManager.h"
#include "base/Bounded.h"
#include "base/Runtime.h"
#include "base/Text.h"

namespace lumora {
namespace {

constexpr float kLeft = 30;
constexpr float kGroupCaptionSize = 28;
constexpr float kFirstButtonGap = 5;
constexpr float kButtonGap = 30;
constexpr float kTextSize = 24;
constexpr float kCaptionSize = 32;
constexpr float kHintSize = 22;
constexpr Color kHintColor{180, 180, 180};
/// The token row's label and button.
constexpr float kTokenRowRest = 200;
constexpr float kTokenFontSize = 24;
constexpr float kRowStep = 80;
constexpr const char* kNoToken = "注册PushSDK失败，无法获取设备码";
constexpr const char* kNoTag = "请先输入标签";

/// A delay that is not a whole number of seconds that the native side can hold is sent as none, that is 0.
int delaySeconds(const std::string& text) {
  const std::optional<double> typed = parseNumber(text);
  if (!typed || *typed < 0 || *typed > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(wholeOf<int64_t>(std::floor(*typed)));
}

/// An empty field refuses the tag operation.
testui::GroupAction withTags(void (DeviceOperations::*operation)(const std::string&)) {
  return [operation](ZyButton&, EditBox& box) {
    if (box.text().empty()) return showToast(kNoTag);
    ((*gAppMiddleMgr).*operation)(box.text());
  };
}

}  // namespace

std::unique_ptr<Node> testui::newInputButtonGroupNode(const std::string& title, float width, const std::string& text,
                                                      std::optional<GroupButton> first,
                                                      std::optional<GroupButton> second, std::optional<float> fontSize,
                                                      const LabelMaker& makeLabel) {
  auto group = create<Node>();
  group->setAnchorPoint({0, 0.5});
  testui::TestInputNode* input =
      group->addChild(testui::newInput(title, width, {.text = text, .fontSize = fontSize}, makeLabel), 1);
  input->setName("input");
  testui::placeAt(input, {0, 0}, {0, 0});
  float x = input->contentSize().width + kFirstButtonGap;
  for (std::optional<GroupButton>* button : {&first, &second}) {
    if (!*button) continue;
    ZyButton* made =
        group->addChild(testui::newButton((*button)->caption, kGroupCaptionSize, testui::kLabelColor, makeLabel), 1);
    made->setName((*button)->name);
    testui::placeAt(made, {0, 0.5}, {x, testui::kInputHeight / 2});
    x += made->contentSize().width + kButtonGap;
    Weak<testui::TestInputNode> field = input;
    made->onButtonClicked([made, field, action = std::move((*button)->action)] {
      if (field && field->input()) action(*made, *field->input());
    });
  }
  group->setContentSize({x, testui::kInputHeight});
  return group;
}

void TestPushLayer::init() {
  TestLayerBase::init();
  addDarkerBackdrop();
  const Size screen = contentSize();
  float y = screen.height - 120;
  const auto place = [this, &y](std::unique_ptr<Node> node, const char* name) {
    Node* added = addChild(std::move(node), 1);
    added->setName(name);
    testui::placeAt(added, {0, 0.5}, {kLeft, y});
    y -= kRowStep;
    return added;
  };

  const std::string token = gAppMiddleMgr->device_getPushToken().value_or("");
  // The token is long: a smaller text in all the room that the row leaves.
  place(newInputButtonGroupNode("设备码", screen.width - 2 * kLeft - kTokenRowRest, token.empty() ? kNoToken : token,
                                GroupButton{"复制",
                                            [](ZyButton&, EditBox& box) {
                                              if (box.text().empty()) return showToast("没有复制内容");
                                              gAppMiddleMgr->device_copyString(box.text());
                                            },
                                            "btnCopy"},
                                std::nullopt, kTokenFontSize),
        "groupToken");

  Label* alias = addChild(
      newLabel("别名：" + std::to_string(getValue(kPid)) + "（别名会在注册登录账号时候设置）", kTextSize, kWhiteColor),
      1);
  alias->setName("labAlias");
  alias->setDimensions({screen.width - 80, 0});
  testui::placeAt(alias, {0, 0.5}, {kLeft, y});
  y -= kRowStep;

  const auto listLabel = [this, &y](const char* text, const char* name) {
    Label* label = addChild(newLabel(text, kTextSize, kWhiteColor), 1);
    label->setName(name);
    label->setDimensions({contentSize().width - 2 * kLeft, 0});
    testui::placeAt(label, {0, 0.5}, {kLeft, y});
    y -= kRowStep;
    return Weak<Label>(label);
  };
  // Under its row: beside it the hint would run into the row's buttons.
  const auto hint = [this, &y](const char* text) {
    Label* label = addChild(newLabel(text, kHintSize, kHintColor), 1);
    testui::placeAt(label, {0, 0.5}, {kLeft, y + kRowStep / 2 - 4});
    y -= kRowStep / 2;
  };

  tagsLabel_ = listLabel("已有普通标签：无", "labTags");
  place(newInputButtonGroupNode(
            "操作普通标签", 200, "", GroupButton{"添加", withTags(&DeviceOperations::device_addPushTags), "btnAddTags"},
            GroupButton{"删除", withTags(&DeviceOperations::device_deletePushTags), "btnDeleteTags"}),
        "groupTags");

  hint("例：猫 或 猫,狗,兔");
  weightedTagsLabel_ = listLabel("已有权重标签：无", "labWeightedTags");
  place(newInputButtonGroupNode(
            "操作权重标签", 200, "",
            GroupButton{"添加", withTags(&DeviceOperations::device_addPushWeightedTags), "btnAddWeightedTags"},
            GroupButton{"删除", withTags(&DeviceOperations::device_deletePushWeightedTags), "btnDeleteWeightedTags"}),
        "groupWeightedTags");
  hint("例：猫=10 或 猫=-10,狗=0,兔=10");

  const auto field = [this, &y](const char* title, float width, std::string text, const char* name) {
    testui::TestInputNode* input = addChild(newInput(title, width, {.text = std::move(text)}), 1);
    input->setName(name);
    testui::placeAt(input, {0, 0.5}, {kLeft, y});
    y -= kRowStep;
  };
  field("标题", 300, "测试", "inputTitle");
  field("内容", screen.width - 120, runtime().settings["testBridge"]["pushContent"].string().value_or(""),
        "inputContent");
  field("延时（秒）", 150, "60", "inputDelay");

  ZyButton* push = addChild(newButton("推送本地消息", kCaptionSize), 1);
  push->setName("btnPush");
  testui::placeAt(push, {0, 0.5}, {kLeft, y});
  push->onButtonClicked([this] { pushLocalMessage(); });
  ZyButton* clear = addChild(newButton("清理本地消息", kCaptionSize), 1);
  clear->setName("btnClearPush");
  testui::placeAt(clear, {0, 0.5}, {kLeft + push->contentSize().width + 250, y});
  clear->onButtonClicked([this] { clearLocalMessages(); });

  gAppMiddleMgr->device_getPushTags();
  gAppMiddleMgr->device_getPushWeightedTags();
}

void TestPushLayer::pushLocalMessage() {
  const auto text = [this](const char* name) {
    auto* input = findViewByName<testui::TestInputNode>(name);
    return input ? input->text() : std::string();
  };
  const std::string title = text("inputTitle");
  const std::string content = text("inputContent");
  const std::string delay = text("inputDelay");
  if (title.empty()) return showToast("请先输入标题");
  if (content.empty()) return showToast("请先输入内容");
  if (delay.empty()) return showToast("请先输入延时");
  printInfo("local notification: {} / {} / {}", title, content, delay);
  const bool sent = gAppMiddleMgr->device_notification(title, content, delaySeconds(delay));
  showToast(sent ? "推送本地消息成功" : "推送本地消息失败");
}

void TestPushLayer::clearLocalMessages() {
  if (!gAppMiddleMgr->device_clearAllNotification()) showToast("清理本地消息失败");
}

void TestPushLayer::handleGetTags(const NativeNotice& result) {
  if (result.code != kNativeSuccess) showToast("获取普通标签列表失败");
  if (tagsLabel_) tagsLabel_->setText("普通标签列表：" + result.msg);
}

void TestPushLayer::handleAddTags(const NativeNotice& result) {
  if (result.code != kNativeSuccess) {
    printInfo("{}", result.msg);
    showToast("添加普通标签失败");
  } else {
    showToast("添加普通标签成功");
  }
  gAppMiddleMgr->device_getPushTags();
}

void TestPushLayer::handleDeleteTags(const NativeNotice& result) {
  if (result.code != kNativeSuccess) {
    printInfo("{}", result.msg);
    showToast("删除普通标签失败");
  } else {
    showToast("删除普通标签成功");
  }
  gAppMiddleMgr->device_getPushTags();
}

void TestPushLayer::handleGetWeightedTags(const NativeNotice& result) {
  if (result.code != kNativeSuccess) showToast("获取权重标签列表失败");
  if (weightedTagsLabel_) weightedTagsLabel_->setText("标签权重列表：" + result.msg);
}

void TestPushLayer::handleAddWeightedTags(const NativeNotice& result) {
  if (result.code != kNativeSuccess) {
    printInfo("{}", result.msg);
    showToast("添加权重标签失败");
  } else {
    showToast("添加权重标签成功");
  }
  gAppMiddleMgr->device_getPushWeightedTags();
}

void TestPushLayer::handleDeleteWeightedTags(const NativeNotice& result) {
  if (result.code != kNativeSuccess) {
    printInfo("{}", result.msg);
    showToast("删除权重标签失败");
  } else {
    showToast("删除权重标签成功");
  }
  gAppMiddleMgr->device_getPushWeightedTags();
}

void TestPushLayer::onEnterTransitionFinish() {
  TestLayerBase::onEnterTransitionFinish();
  regMsg(
      this, [this](const NativeNotice& result) { handleGetTags(result); }, EVENT_MIDDLE_PUSH_GET_TAGS);
  regMsg(
      this, [this](const NativeNotice& result) { handleAddTags(result); }, EVENT_MIDDLE_PUSH_ADD_TAGS);
  regMsg(
      this, [this](const NativeNotice& result) { handleDeleteTags(result); }, EVENT_MIDDLE_PUSH_DELETE_TAGS);
  regMsg(
      this, [this](const NativeNotice& result) { handleGetWeightedTags(result); }, EVENT_MIDDLE_PUSH_GET_WEIGHTED_TAGS);
  regMsg(
      this, [this](const NativeNotice& result) { handleAddWeightedTags(result); }, EVENT_MIDDLE_PUSH_ADD_WEIGHTED_TAGS);
  regMsg(
      this, [this](const NativeNotice& result) { handleDeleteWeightedTags(result); },
      EVENT_MIDDLE_PUSH_DELETE_WEIGHTED_TAGS);
}

void TestPushLayer::onExitTransitionStart() {
  unregAllMsg(this);
  TestLayerBase::onExitTransitionStart();
}

}  // namespace lumora
