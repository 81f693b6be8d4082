/*
 * Opens the debug panels for ads, payment, push, device, sharing, statistics, pasteboard and web
 * pages, and drives them by typing and pressing. The effect is read in two places: on the screen,
 * from toasts and labels, and in the calls that a RecordingNativeSide keeps. Without such an
 * object the panels talk to a desktop, whose refusals are then what is checked. Events sent by
 * hand take the place of a phone's later answers. Toasts stay up after the action that raised
 * them, so a check that must see one action's alone calls closeToasts() first.
 */
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/MsgManager.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "app/views/test/DebugTest.h"
#include "app/views/test/middle/TestAdNetworks.h"
#include "app/views/test/middle/TestMiddleDeviceLayer.h"
#include "app/views/test/middle/TestPushLayer.h"
#include "engine/widget/WebView.h"
#include "support/Heard.h"
#include "support/RecordingNativeSide.h"

namespace lumora {
namespace {

class BridgePanelsTest : public DebugTest {
 protected:
  template <class Panel = TestMiddleAdLayer>
  Panel& panel(std::string_view name) {
    return driver().node<Panel>(name);
  }

  /// As typing a placement's id into the picker does.
  void choose(std::string_view bench, const std::string& id) {
    driver().node<TestPickerNode>(std::string(bench) + "/pickerAdId").updateNameWithId(id);
    driver().wait(0.1);
  }

  bool visible(std::string_view name) { return driver().shows(name); }

  std::vector<Node*> shownToasts() {
    std::vector<Node*> found;
    // It is a std::function because the lambda has to call itself by name. A toast's own children
    // are not searched, so each toast is found once.
    const std::function<void(Node&)> collect = [&](Node& node) {
      for (const auto& child : node.children()) {
        if (dynamic_cast<ToastNode*>(&*child)) {
          found.push_back(&*child);
        } else {
          collect(*child);
        }
      }
    };
    collect(driver().node("ToastRootLayer"));
    return found;
  }

  /// Takes the toasts off at once, so that a check sees only the next action's.
  void closeToasts() {
    // shownToasts() returns a list of its own, so taking nodes off their parents does not disturb
    // this loop.
    for (Node* toast : shownToasts()) toast->removeFromParent();
    driver().frame();
  }

  /// The calls of that method on the phone, by argument name.
  static std::vector<Json> callsOf(const RecordingNativeSide& phone, std::string_view method) {
    // The arguments are copied in the order of the calls, so back() on the result is the newest
    // call. The list covers the phone's whole life, not just the last press.
    std::vector<Json> found;
    for (const auto& call : phone.calls) {
      if (call.method == method) found.push_back(call.arguments);
    }
    return found;
  }
};

TEST_F(BridgePanelsTest, APlacementSetsTheBenchsControlsByItsKind) {
  startDebug();
  openPanel("TestGdtAdLayer", "广点通广告");
  TestMiddleAdLayer& bench = panel("TestGdtAdLayer");
  const std::vector<Json> rows = TestGdtAdLayer::table();
  // Placements are picked by row number below, so a table that has grown or shrunk should stop the
  // test here and not confuse the later checks.
  ASSERT_EQ(rows.size(), 16u);
  // Before a placement is chosen these controls are hidden; the choices below bring them up.
  EXPECT_FALSE(visible("inputWidth"));
  EXPECT_FALSE(visible("btnShowLast"));
  EXPECT_FALSE(visible("btnHide"));

  // A template that asks for a close button: its size, the switch on, and the last-ad switch set on.
  choose("TestGdtAdLayer", rows[4]["id"].string().value());
  EXPECT_EQ(driver().text("inputWidth/EditBox"), "600");
  EXPECT_EQ(driver().text("inputHeight/EditBox"), "539");
  EXPECT_EQ(driver().text("adBox/labBoxSize"), "600 x 539");
  EXPECT_TRUE(bench.currentAdNeedClose());
  EXPECT_TRUE(bench.showLastAdStatus());
  EXPECT_TRUE(visible("btnHide"));
  EXPECT_EQ(bench.currentAdType(), AdType::kNativeExpress);

  // An interstitial hides the size, the frame and both switches, but not "[隐藏]" and "[显示]".
  choose("TestGdtAdLayer", rows[10]["id"].string().value());
  EXPECT_FALSE(visible("inputWidth"));
  EXPECT_FALSE(visible("adBox"));
  EXPECT_FALSE(visible("btnNeedClose"));
  EXPECT_FALSE(visible("btnShowLast"));
  EXPECT_TRUE(visible("btnShow"));

  // The banner row has no size: 500 x 100, and no last-ad switch.
  choose("TestGdtAdLayer", rows[11]["id"].string().value());
  EXPECT_EQ(driver().text("adBox/labBoxSize"), "500 x 100");
  EXPECT_FALSE(bench.currentAdNeedClose());
  EXPECT_TRUE(visible("btnNeedClose"));
  EXPECT_FALSE(visible("btnShowLast"));

  // The switch flips by hand, and an emptied size field counts as the default.
  press("btnNeedClose");
  // The banner row left the switch off, so one press has to turn it on.
  EXPECT_TRUE(bench.currentAdNeedClose());
  typeInto("inputWidth", "");
  // The 500 is the banner's default width, seen above in "500 x 100".
  EXPECT_EQ(bench.getInputWdith(), 500.f);

  // With the position emptied the clear is refused, and the new placement is current all the same.
  typeInto("inputPos", "");
  choose("TestGdtAdLayer", rows[0]["id"].string().value());
  EXPECT_TRUE(toasts("没有设置广告位置ID"));
  EXPECT_EQ(bench.currentAdId(), rows[0]["id"].string());
  EXPECT_EQ(TestLombAdLayer::table()[4]["type"], Json(4)) << "the splash is driven as a native template";
}

TEST_F(BridgePanelsTest, LoadAndShowSendsTheFrameAsFractionsOfTheScreen) {
  startDebug();
  openPanel("TestPemoAdLayer", "pemo广告");
  const std::vector<Json> rows = TestPemoAdLayer::table();
  // The phone is created after the panel has opened, so its calls hold nothing from the opening.
  RecordingNativeSide phone(Platform::kIos);
  choose("TestPemoAdLayer", rows[0]["id"].string().value());
  typeInto("inputPos", "7");
  press("btnLoadShow");
  const std::vector<Json> shown = callsOf(phone, "ad_loadAndShowNative");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]["adId"], rows[0]["id"]);
  EXPECT_EQ(shown[0]["positionId"], Json(7));
  // The screen counts as 720 x 1280 and the frame as 540 x 90, so the width is sent as 540 / 720 =
  // 0.75. The x of 90 is the margin that centres the frame: (720 - 540) / 2 = 90.
  EXPECT_DOUBLE_EQ(shown[0]["widthScale"].number().value(), 540.0 / 720);
  EXPECT_DOUBLE_EQ(shown[0]["heightScale"].number().value(), 90.0 / 1280);
  EXPECT_DOUBLE_EQ(shown[0]["xScale"].number().value(), 90.0 / 720);
  EXPECT_DOUBLE_EQ(shown[0]["yScale"].number().value(), 50.0 / 1280);
  EXPECT_EQ(shown[0]["adStyleInfo"], Json(TestMiddleAdLayer::kNativeStyle));
  EXPECT_EQ(driver().text("adBox/labBoxId"), rows[0]["id"].string().value());
  EXPECT_EQ(driver().text("adBox/labBoxPos"), "7");

  // The next choice clears this one first; an interstitial leaves the frame's labels alone.
  choose("TestPemoAdLayer", rows[4]["id"].string().value());
  EXPECT_EQ(callsOf(phone, "ad_clearNative").size(), 1u);
  typeInto("inputPos", "8");
  press("btnLoadShow");
  EXPECT_EQ(callsOf(phone, "ad_loadAndShowInterstitial").size(), 1u);
  EXPECT_EQ(panel("TestPemoAdLayer").findViewByName<Label>("labBoxPos")->text(), "7");
  // Hiding does nothing for an interstitial.
  press("btnHide");
  EXPECT_TRUE(callsOf(phone, "ad_setNativeVisible").empty());
}

// Whatever is typed into the panels' fields, an action is refused plainly or reads it by the rule, and nothing breaks.
TEST_F(BridgePanelsTest, BadInputIsRefusedOrReadByTheRule) {
  startDebug();
  openPanel("TestLombAdLayer", "lomb广告");
  RecordingNativeSide phone(Platform::kIos);
  choose("TestLombAdLayer", TestLombAdLayer::table()[0]["id"].string().value());
  struct Case {
    const char* field;
    const char* text;
    const char* refusal;  // Null: the action goes through.
  };
  // A position must be a whole number from a usable range, so 2.5 is refused there while a width
  // of 250.5 goes through. An empty position is refused too, but an empty height falls back to a
  // default.
  const Case cases[] = {
      {"inputPos", "", "没有设置广告位置ID"},
      {"inputPos", "abc", "没有设置广告位置ID"},
      {"inputPos", "-1", "没有设置广告位置ID"},
      {"inputPos", "2.5", "没有设置广告位置ID"},
      {"inputPos", "99999999999", "没有设置广告位置ID"},
      {"inputPos", R"({"positionId": )", "没有设置广告位置ID"},
      {"inputWidth", "abc", "展示原生广告需要选择尺寸"},
      {"inputWidth", "-5", "展示原生广告需要选择尺寸"},
      {"inputWidth", "0", "展示原生广告需要选择尺寸"},
      {"inputHeight", "1e12", "展示原生广告需要选择尺寸"},
      {"inputHeight", "{\"h\":", "展示原生广告需要选择尺寸"},
      {"inputWidth", "250.5", nullptr},
      {"inputHeight", "", nullptr},
  };
  for (const Case& bad : cases) {
    // Each round starts with valid text in all three fields, so a refusal can come from nothing
    // but the one field overwritten afterwards.
    typeInto("inputPos", "1");
    typeInto("inputWidth", "300");
    typeInto("inputHeight", "100");
    typeInto(bad.field, bad.text);
    // Several cases share the same refusal text. A toast left from the round before would let a
    // missing refusal pass.
    closeToasts();
    // The phone keeps the calls of earlier rounds, so a round's own calls are the difference
    // between two counts.
    const size_t before = callsOf(phone, "ad_loadAndShowNative").size();
    press("btnLoadShow");
    const size_t sent = callsOf(phone, "ad_loadAndShowNative").size() - before;
    if (bad.refusal) {
      EXPECT_TRUE(toasts(bad.refusal)) << bad.field << " " << bad.text;
      EXPECT_EQ(sent, 0u) << bad.field << " " << bad.text;
    } else {
      EXPECT_EQ(sent, 1u) << bad.field << " " << bad.text;
    }
  }
  EXPECT_EQ(callsOf(phone, "ad_loadAndShowNative").back()["heightScale"].number(), 100.0 / 1280)
      << "an empty height is the placement's default";

  // The push panel: a delay that is no usable number of seconds is sent as none.
  closeDialogs();
  openPanel("TestPushLayer", "推送接口");
  phone.answers["device_notification"] = true;
  // A fraction is cut off, so 2.5 is sent as 2. Text, a negative number and 1e20, which no int can
  // hold, are sent as 0.
  for (const auto& [typed, delay] : std::vector<std::pair<std::string, int>>{
           {"abc", 0}, {"-3", 0}, {"2.5", 2}, {"1e20", 0}, {"{\"d\":", 0}, {"30", 30}}) {
    typeInto("inputDelay", typed);
    press("btnPush");
    // back() on an empty list is undefined, so the test has to stop here if nothing was sent.
    ASSERT_FALSE(callsOf(phone, "device_notification").empty());
    EXPECT_EQ(callsOf(phone, "device_notification").back()["delay"], Json(delay)) << typed;
  }
  // Each round fills all three fields and then empties one, which shows that a single empty field
  // is enough to hold the push back.
  for (const char* field : {"inputTitle", "inputContent", "inputDelay"}) {
    typeInto("inputTitle", "测试");
    typeInto("inputContent", "内容");
    typeInto("inputDelay", "60");
    typeInto(field, "");
    closeToasts();
    const size_t before = callsOf(phone, "device_notification").size();
    press("btnPush");
    EXPECT_EQ(callsOf(phone, "device_notification").size(), before) << field;
  }
  // The delay is the last field in the loop and the toasts were closed before its press, so this
  // one belongs to the empty delay.
  EXPECT_TRUE(toasts("请先输入延时"));
  typeInto("groupTags/input", "");
  press("groupTags/btnAddTags");
  EXPECT_TRUE(toasts("请先输入标签"));
  typeInto("groupWeightedTags/input", "猫=-10,狗=0");
  press("groupWeightedTags/btnAddWeightedTags");
  ASSERT_EQ(callsOf(phone, "device_addPushWeightedTags").size(), 1u);
  EXPECT_EQ(callsOf(phone, "device_addPushWeightedTags")[0]["tags"], Json("猫=-10,狗=0")) << "sent as typed";
}

TEST_F(BridgePanelsTest, TheAdEventsComeBackAsToastsUntilTheBenchCloses) {
  startDebug();
  openPanel("TestNormalAdLayer", "广告调试");
  struct Case {
    Event<AdEvent> event;
    AdType type;
    int code;
    const char* toast;  // Null: none.
  };
  // A toast is put together from the ad's type, the action, success or failure, and the code,
  // where 200 is the success. A showing that succeeds is silent, hence the two banner rows with
  // 500 and 200.
  const Case cases[] = {
      {EVENT_MIDDLE_AD_LOADED, AdType::kVideo, 200, "视频广告加载成功200"},
      {EVENT_MIDDLE_AD_LOADED, AdType::kNative, 404, "原生广告加载失败404"},
      {EVENT_MIDDLE_AD_SHOWED, AdType::kBanner, 500, "横幅广告展示失败500"},
      {EVENT_MIDDLE_AD_SHOWED, AdType::kBanner, 200, nullptr},
      {EVENT_MIDDLE_AD_CLICKED, AdType::kInterstitial, 300, "插屏广告点击失败300"},
      {EVENT_MIDDLE_AD_CLOSED, AdType::kNativeExpress, 200, "原生模板关闭成功200"},
  };
  for (const Case& result : cases) {
    closeToasts();
    sendMsg(result.event, {.adType = result.type, .code = result.code});
    driver().wait(0.1);
    if (result.toast) {
      EXPECT_TRUE(toasts(result.toast)) << result.toast;
    } else {
      // toasts() needs a text to look for, so silence is checked on the list of toasts itself.
      EXPECT_TRUE(shownToasts().empty());
    }
  }
  // The listener has to exist before the press, because the clearing event is sent while the panel
  // closes.
  const Heard cleared(EVENT_MIDDLE_AD_CLEAR);
  press("TestNormalAdLayer/btnClose");
  ASSERT_EQ(cleared.size(), 1u) << "leaving removes every ad view";
  EXPECT_EQ(cleared[0].adType, AdType::kAll);
  // The event sent next is the one from the first row, so no toast with that text may be left
  // over.
  closeToasts();
  sendMsg(EVENT_MIDDLE_AD_LOADED, {.adType = AdType::kVideo, .code = 200});
  EXPECT_FALSE(toasts("视频广告加载成功200"));
}

TEST_F(BridgePanelsTest, TheFixedVideoRequestPlaysInTheSimulator) {
  startDebug();
  openPanel("TestNormalAdLayer", "广告调试");
  const AdRequest request = TestNormalAdLayer::request(1);
  EXPECT_EQ(request.sdkId, 2);
  EXPECT_EQ(request.taskId, 2);
  // Request 1 names the same ad for now and for next, while request 4 names no next ad.
  EXPECT_EQ(request.adId, request.nxtAdId);
  EXPECT_TRUE(TestNormalAdLayer::request(4).nxtAdId.empty());
  // No RecordingNativeSide exists in this test, so the request ends in the desktop's test dialog.
  press("btnAd1");
  driver().until("ADTestAlertLayer", 2);
  EXPECT_TRUE(driver().shows("ADTestAlertLayer"));
}

// An empty answer of the payment is its refusal.
TEST_F(BridgePanelsTest, APaymentThatDoesNotStartShowsTheButtonsRefusal) {
  startDebug();
  openPanel("TestMiddlePayLayer", "支付接口");
  for (const auto& [button, refusal] : std::vector<std::pair<std::string, std::string>>{
           {"btnPay1", "不支持短信支付"}, {"btnPay4", "不支持微信支付"}, {"btnPay16", "不支持其他方式支付"}}) {
    closeToasts();
    press(button);
    EXPECT_TRUE(toasts(refusal)) << button;
  }
  // From here on a phone answers pay_pay with an order. That answer is not empty, so btnPay2
  // counts as started and its refusal must not show.
  RecordingNativeSide phone(Platform::kAndroid);
  phone.answers["pay_pay"] = "order-1";
  closeToasts();
  press("btnPay2");
  const std::vector<Json> paid = callsOf(phone, "pay_pay");
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_FALSE(toasts("不支持支付宝支付"));
  // The payment's arguments arrive as a list without names, so they are checked by place.
  const Json::Array& sent = paid[0].elements();
  EXPECT_EQ(sent.at(0), Json(1000000));
  EXPECT_EQ(sent.at(3), Json(2));

  // An event without data is shown as "nil" and not as a blank.
  sendMsg(kPayCallBack, {});
  EXPECT_TRUE(toasts("支付回调:nil"));
  sendMsg(kPayCallBack, {.data = "done"});
  EXPECT_TRUE(toasts("支付回调:done"));
}

TEST_F(BridgePanelsTest, ADesktopAnswersTheDeviceShareAndAnalyticsPanelsPlainly) {
  startDebug();
  openPanel("TestMiddleDeviceLayer", "设备接口");
  // rfind() with start 0 can match at the very beginning and nowhere else, so this checks the
  // prefix.
  EXPECT_EQ(TestMiddleDeviceLayer::deviceText().rfind("\nchannelId=", 0), 0u);
  press("NormalAlertLayer/btnClose");
  EXPECT_TRUE(visible("btnCall")) << "closing the values leaves the panel";
  press("btnCall");
  EXPECT_TRUE(toasts("不支持拨打电话"));
  press("btnCamera");
  EXPECT_TRUE(toasts("不支持上传头像"));
  sendMsg(kEventCallBack, {.data = "x"});
  EXPECT_TRUE(toasts("事件回调:x"));
  closeDialogs();

  openPanel("TestMiddleShareLayer", "分享接口");
  // The device panel has left toasts behind, and the next check wants none at all.
  closeToasts();
  press("btnShareWX");
  press("btnShareQQ");
  EXPECT_TRUE(shownToasts().empty()) << "a share without the app shows nothing";
  press("btnInstall");
  EXPECT_TRUE(toasts("不支持安装"));
  press("btnCheckInstall");
  EXPECT_TRUE(toasts("false"));
  closeDialogs();

  openPanel("TestMiddleStLayer", "统计接口");
  for (const auto& [button, toast] :
       std::vector<std::pair<std::string, std::string>>{{"btnSt3", "st_event"},
                                                        {"btnSt4", "st_event label"},
                                                        {"btnSt7", "st_pay"},
                                                        {"btnSt12", "st_onProfileSignIn"}}) {
    press(button);
    EXPECT_TRUE(toasts(toast)) << button;
  }
  closeDialogs();

  openPanel("TestPasteboardLayer", "粘贴板");
  press("btnCopy");
  EXPECT_TRUE(toasts("拷贝失败！"));
  press("btnPaste");
  // Pasting reports that it is finished even when there was nothing to read; the label is then
  // empty.
  EXPECT_TRUE(toasts("粘贴完成！"));
  EXPECT_EQ(driver().text("labPaste"), "");
}

// Notes the addresses and the scaling flag it is given and loads nothing, so the panel's web view
// can be followed without a browser.
class FakeWebView : public WebView {
 public:
  void loadURL(const std::string& url) override { loads.push_back(url); }
  void setScalesPageToFit(bool scales) override { scalesToFit = scales; }
  std::vector<std::string> loads;
  bool scalesToFit = false;
};

TEST_F(BridgePanelsTest, TheWebPanelRemembersOnlyItsNewestView) {
  startDebug();
  openPanel("TestMiddleWebViewLayer", "网页");
  auto& web = panel<TestMiddleWebViewLayer>("TestMiddleWebViewLayer");
  // There is no view yet, so reloading and removing must both do nothing.
  press("btnReload");
  press("btnRemove");
  press("btnNew");
  EXPECT_EQ(web.webView(), nullptr) << "a desktop offers no web view";

  setWebViewMaker([] { return create<FakeWebView>(); });
  press("btnNew");
  // webView() gives the newest view, so the pointer to the first has to be taken before the second
  // press.
  auto* first = dynamic_cast<FakeWebView*>(web.webView());
  typeInto("inputUrl", "https://example.com/next");
  press("btnNew");
  auto* second = dynamic_cast<FakeWebView*>(web.webView());
  // The maker is shared by the whole program. It is reset before the assertion, which would leave
  // the test on failure and hand the fake to later tests.
  setWebViewMaker({});
  ASSERT_TRUE(first && second && first != second);
  EXPECT_TRUE(second->scalesToFit);
  press("btnReload");
  // One load comes from making the view and one from btnReload. The first view's single load shows
  // that the reload does not reach it.
  EXPECT_EQ(second->loads, (std::vector<std::string>{"https://example.com/next", "https://example.com/next"}));
  EXPECT_EQ(first->loads.size(), 1u);
  press("btnRemove");
  EXPECT_EQ(web.webView(), nullptr);
  EXPECT_EQ(first->parent(), &web) << "an earlier view stays until the panel closes";
}

TEST_F(BridgePanelsTest, ThePushPanelShowsEachListAnswerEvenAFailure) {
  startDebug();
  openPanel("TestPushLayer", "推送接口");
  EXPECT_EQ(driver().text("labTags"), "已有普通标签：无") << "the first answers come before the panel listens";
  EXPECT_EQ(driver().text("labWeightedTags"), "已有权重标签：无");
  EXPECT_EQ(driver().text("groupToken/input/EditBox"), "注册PushSDK失败，无法获取设备码");
  typeInto("groupTags/input", "猫");
  press("groupTags/btnAddTags");
  EXPECT_TRUE(toasts("添加普通标签失败"));
  // One press gives two failures: the add itself, and the request for the list that follows it.
  EXPECT_TRUE(toasts("获取普通标签列表失败"));
  EXPECT_EQ(driver().text("labTags"), "普通标签列表：设备不支持");

  // The desktop's own answers are failures, so a success is sent by hand to see the list reach its
  // label.
  sendMsg(EVENT_MIDDLE_PUSH_GET_WEIGHTED_TAGS, {kNativeSuccess, "猫=10"});
  EXPECT_EQ(driver().text("labWeightedTags"), "标签权重列表：猫=10");
  press("btnPush");
  EXPECT_TRUE(toasts("推送本地消息失败"));
  press("btnClearPush");
  EXPECT_TRUE(toasts("清理本地消息失败"));
}

}  // namespace
}  // namespace lumora
