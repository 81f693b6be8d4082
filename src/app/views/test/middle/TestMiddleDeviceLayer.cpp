/*
 * Holds three small benches that try the native bridge by hand: device values and actions, the
 * pasteboard, and an embedded web view. Each init() builds the controls and ties them to
 * gAppMiddleMgr or to methods that find their labels and fields by name. The device bench also
 * listens for the bridge's callback event from init() until the exit transition starts. The web
 * view bench keeps its current view in webView_, which newView sets and removeView empties.
 */
#include "app/views/test/middle/TestMiddleDeviceLayer.h"

#include <fmt/format.h>

#include "app/configs/rows/MessageRows.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/Logging.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/widget/WebView.h"

namespace lumora {
namespace {

constexpr float kCaptionSize = 32;
/// Below the title and the version line.
constexpr float kFirstButtonDrop = 130;
constexpr float kButtonSpacing = 100;
// The call button's caption spells this number out as 100万, so the two must change together.
constexpr int64_t kTestUid = 1000000;
constexpr int kVibrateSeconds = 1;
// Above the buttons, which are added at 1, so the dialog covers them until it is closed.
constexpr int kDialogZ = 20;
constexpr int kWebViewZ = 5;
// The reload and remove buttons overlap the area of the web view and would be drawn under it at a
// lower order.
constexpr int kAboveWebViewZ = 6;
constexpr float kPasteLabelSize = 24;
constexpr float kMargin = 40;
/// The address row stands below the title.
constexpr float kTopDrop = 90;

// A missing entry, or one that is not a string, gives empty text, so the benches still open
// without the settings.
std::string setting(std::string_view name) { return runtime().settings["testBridge"][name].string().value_or(""); }

/// The message dialog reads rich text; the device's values are shown as they are.
std::string plain(const std::string& text) { return replaceAll(replaceAll(text, "<", "《"), ">", "》"); }

}  // namespace

// A callback without data reads "nil", which keeps it apart from one that carries an empty string.
std::string callBackText(std::string_view prefix, const TestCallBack& payload) {
  return std::string(prefix) + payload.data.value_or("nil");
}

// Asks the bridge for every value at the time of the call. Each entry starts with its own line
// break, so the text opens with an empty line.
std::string TestMiddleDeviceLayer::deviceText() {
  AppMiddleManager& bridge = *gAppMiddleMgr;
  std::string text;
  text += fmt::format("\nchannelId={}", bridge.device_getChannelId());
  text += fmt::format("\nIMEI={}", bridge.device_getIMEI());
  text += fmt::format("\nudid={}", bridge.device_getUDID());
  text += fmt::format("\nuuid={}", bridge.device_getUUID());
  text += fmt::format("\nappName={}", bridge.app_getAppName());
  text += fmt::format("\npackageName={}", bridge.app_getPackageName());
  text += fmt::format("\noperator={}", bridge.device_getOperator());
  text += fmt::format("\nApnType={}", bridge.device_getApnType());
  text += fmt::format("\ndeviceName={}", bridge.device_getDeviceName());
  text += fmt::format("\ndeviceInfo={}", bridge.device_getDeviceInfo());
  text += fmt::format("\nuserDataSavePath={}", bridge.device_getUserDataSavePath());
  return text;
}

// Builds the buttons from a table, then opens the dialog over them, then registers the callback
// toast.
void TestMiddleDeviceLayer::init() {
  TestLayerBase::init();
  addDarkerBackdrop();
  const Size screen = contentSize();
  // Read once and captured by value in the call action, which runs long after this function has
  // returned.
  const std::string service = setting("serviceNumber");
  struct Row {
    std::string caption;
    const char* name;
    std::function<void()> action;
  };
  // The actions that can be refused return false from the bridge and toast that; vibration reports
  // nothing back.
  const Row rows[] = {
      {"拨打电话（ID100万，" + service + "）", "btnCall",
       [service] {
         if (!gAppMiddleMgr->device_callService(kTestUid, service)) showToast("不支持拨打电话");
       }},
      {"上传头像", "btnCamera",
       [] {
         if (!gAppMiddleMgr->device_camera(0)) showToast("不支持上传头像");
       }},
      {"震动（记得开启震动）", "btnVibrate", [] { gAppMiddleMgr->device_vibrate(kVibrateSeconds); }},
  };
  // The rows stand 130, 230 and 330 below the top edge; a further row in the table continues the
  // steps by itself.
  float y = screen.height - kFirstButtonDrop;
  for (const Row& row : rows) {
    ZyButton* button = addChild(newButton(row.caption, kCaptionSize), 1);
    button->setName(row.name);
    button->setPosition({screen.width / 2, y});
    button->onButtonClicked(row.action);
    y -= kButtonSpacing;
  }

  // The values pass through plain() first, because a "<" in a device name would otherwise be read
  // as markup.
  auto dialog = create<NormalAlertLayer>(
      AlertRow{.msg = plain(deviceText()), .alignment = AlertAlignment::kLeft, .needCloseBtn = true});
  dialog->setName("NormalAlertLayer");
  addChild(std::move(dialog), kDialogZ)->show();

  // The lambda captures nothing, but the registration is made under this layer, which is how
  // unregAllMsg finds it.
  regMsg(
      this, [](const TestCallBack& payload) { showToast(callBackText("事件回调:", payload)); }, kEventCallBack);
}

// Ends the registration made in init(), so callbacks that arrive during the exit no longer toast.
void TestMiddleDeviceLayer::onExitTransitionStart() {
  unregAllMsg(this);
  TestLayerBase::onExitTransitionStart();
}

// One label serves as both the source of the copy and the target of the paste, so pasted text can
// be copied back.
void TestPasteboardLayer::init() {
  TestLayerBase::init();
  addDarkerBackdrop();
  const Size screen = contentSize();
  Label* label = addChild(newLabel("", kPasteLabelSize, kWhiteColor), 1);
  label->setName("labPaste");
  label->setAlign(TextAlign::kCenter);
  label->setDimensions({screen.width - 2 * kMargin, 0});
  label->setText("点下面的按钮，把这行字拷贝到粘贴板");
  // Anchored at its lower edge, 100 above the middle, so longer pasted text grows upwards and away
  // from the buttons.
  testui::placeAt(label, {0.5, 0}, {screen.width / 2, screen.height / 2 + 100});

  const auto addButton = [this, &screen](const char* caption, const char* name, float y, std::function<void()> act) {
    std::unique_ptr<ZyButton> made = ButtonHelper::createButtonWithType(kGreenButton, caption);
    // The helper may give no button; that one is left out and the rest of the bench still works.
    if (!made) return;
    ZyButton* button = addChild(std::move(made), 1);
    button->setName(name);
    button->setPosition({screen.width / 2, y});
    button->onButtonClicked(std::move(act));
  };
  addButton("拷贝上面的文字到粘贴板", "btnCopy", screen.height / 2, [this] { copyText(); });
  addButton("粘贴板的文字到上面展示", "btnPaste", screen.height / 2 - 100, [this] { pasteText(); });
}

void TestPasteboardLayer::copyText() {
  auto* label = findViewByName<Label>("labPaste");
  // A missing label counts as a failed copy, and the bridge is then not called.
  const bool copied = label && gAppMiddleMgr->device_copyString(label->text());
  showToast(copied ? "拷贝成功！" : "拷贝失败！");
}

// Replaces the label's text with whatever the bridge returns; the closing toast does not depend on
// the result.
void TestPasteboardLayer::pasteText() {
  if (auto* label = findViewByName<Label>("labPaste")) label->setText(gAppMiddleMgr->device_getPasteString());
  showToast("粘贴完成！");
}

// The address field and the button beside it stand at the top; the reload and remove buttons hang
// 50 and 100 below the field's lower edge.
void TestMiddleWebViewLayer::init() {
  TestLayerBase::init();
  addDarkerBackdrop();
  const Size screen = contentSize();
  testui::TestInputNode* address = addChild(newInput("网址", screen.width - 320, {.text = setting("webPage")}), 1);
  address->setName("inputUrl");
  testui::placeAt(address, {0, 1}, {kMargin, screen.height - kTopDrop});
  ZyButton* make = addChild(newButton("新建", kCaptionSize), 1);
  make->setName("btnNew");
  // The field is anchored at its top, so half the input height below that line is its middle,
  // where this button is centred.
  testui::placeAt(make, {0, 0.5},
                  {kMargin + address->contentSize().width + 20, screen.height - kTopDrop - testui::kInputHeight / 2});
  make->onButtonClicked([this] { newView(); });
  ZyButton* reloadButton = addChild(newButton("刷新Web", kCaptionSize), kAboveWebViewZ);
  reloadButton->setName("btnReload");
  testui::placeAt(reloadButton, {0, 1}, {kMargin, screen.height - kTopDrop - 50 - testui::kInputHeight});
  reloadButton->onButtonClicked([this] { reload(); });
  ZyButton* removeButton = addChild(newButton("移除Web", kCaptionSize), kAboveWebViewZ);
  removeButton->setName("btnRemove");
  testui::placeAt(removeButton, {0, 1}, {kMargin, screen.height - kTopDrop - 100 - testui::kInputHeight});
  removeButton->onButtonClicked([this] { removeView(); });
}

// Gives up without a message when newWebView yields nothing.
void TestMiddleWebViewLayer::newView() {
  std::unique_ptr<WebView> made = newWebView();
  if (!made) return;
  const Size screen = contentSize();
  // On a 1000 x 600 screen the view is 800 x 480, with its centre 40 below the screen's to leave
  // more room for the address row.
  made->setContentSize({screen.width * 0.8f, screen.height * 0.8f});
  made->setAnchorPoint(kAnchorCenter);
  made->setPosition({screen.width / 2, screen.height / 2 - 40});
  made->setScalesPageToFit(true);
  // Set before loadURL so that the first page is logged too. Returning true from
  // shouldStartLoading lets each load go ahead.
  made->setCallbacks(
      {.shouldStartLoading =
           [](WebView&, const std::string& url) {
             printInfo("web view starts loading {}", url);
             return true;
           },
       .didFinishLoading = [](WebView&, const std::string& url) { printInfo("web view loaded {}", url); },
       .didFailLoading = [](WebView&, const std::string& url) { printInfo("web view failed to load {}", url); }});
  WebView* view = addChild(std::move(made), kWebViewZ);
  view->setName("WebView");
  if (auto* address = findViewByName<testui::TestInputNode>("inputUrl")) view->loadURL(address->text());
  // From here on reload and removeView act on this view.
  webView_ = view;
}

// Loads the address now in the field, not the page being viewed, so an edited address takes effect
// here. Without a view it does nothing.
void TestMiddleWebViewLayer::reload() {
  auto* address = findViewByName<testui::TestInputNode>("inputUrl");
  if (webView_ && address) webView_->loadURL(address->text());
}

void TestMiddleWebViewLayer::removeView() {
  if (!webView_) return;
  webView_->removeFromParent();
  // Emptied so that another press of remove or reload finds no view and does nothing.
  webView_ = nullptr;
}

}  // namespace lumora
