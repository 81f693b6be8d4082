#include "app/views/test/middle/TestMiddlePayLayer.h"

#include <fmt/format.h>

#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "app/views/test/middle/TestMiddleDeviceLayer.h"
#include "base/Runtime.h"
#include "base/Text.h"

namespace lumora {
namespace {

constexpr float kCaptionSize = 32;
constexpr float kCaptionMargin = 20;
/// Below the title and the version line.
constexpr float kFirstButtonDrop = 130;
constexpr int64_t kTestUid = 1000000;
constexpr int kTestGoods = 1;
constexpr int kTestPrice = 1;
constexpr const char* kTestProduct = "测试商品";
/// Share types 1 go to a chat.
constexpr int kTestShareType = 1;
constexpr const char* kTestTitle = "Test title";
constexpr const char* kTestDescription = "Test description";

const Json& setting(std::string_view name) { return runtime().settings["testBridge"][name]; }
std::string settingText(std::string_view name) { return setting(name).string().value_or(""); }

struct Row {
  std::string caption;
  std::string name;
  std::function<void()> action;
};

/// A column at the horizontal centre, the first 50 points below the top.
void addColumn(TestLayerBase& panel, std::span<const Row> rows, float spacing) {
  const Size screen = panel.contentSize();
  // A caption with long arguments is set smaller to stay on the screen.
  const testui::LabelMaker fitting = [&panel, &screen](const std::string& text, float size, Color color) {
    std::unique_ptr<Label> label = panel.newLabel(text, size, color);
    label->setFitWidth(screen.width - 2 * kCaptionMargin);
    return label;
  };
  float y = screen.height - kFirstButtonDrop;
  for (const Row& row : rows) {
    ZyButton* button = panel.addChild(testui::newButton(row.caption, kCaptionSize, testui::kLabelColor, fitting), 1);
    button->setName(row.name);
    button->setPosition({screen.width / 2, y});
    button->onButtonClicked(row.action);
    y -= spacing;
  }
}

/// The packaged picture that a shared link shows.
std::string shareImagePath() {
  for (const char* name : {"image/logo/logo_2.png", "image/logo.png"}) {
    if (auto found = runtime().files.find(name)) return found->string();
  }
  return "image/logo/logo_2.png";
}

}  // namespace

TestMiddlePayLayer::TestMiddlePayLayer(Json params) : TestLayerBase(std::move(params)) {
  regMsg(
      this, [](const TestCallBack& payload) { showToast(callBackText("支付回调:", payload)); }, kPayCallBack);
}

int TestMiddlePayLayer::getOrderRandNum() {
  constexpr int kLowest = 100000;
  constexpr int kHighest = 999999;
  return runtime().random.between(kLowest, kHighest);
}

void TestMiddlePayLayer::pay(int payType, const char* refusal) {
  const std::string answer = gAppMiddleMgr->pay_pay({.uid = kTestUid,
                                                     .gid = kTestGoods,
                                                     .price = kTestPrice,
                                                     .payType = payType,
                                                     .productName = kTestProduct,
                                                     .productDesc = kTestProduct,
                                                     .orderRandNum = getOrderRandNum()});
  // The operation answers an empty text when it could not start the payment.
  if (answer.empty()) showToast(refusal);
}

void TestMiddlePayLayer::init() {
  TestLayerBase::init();
  addDarkerBackdrop();
  struct Way {
    const char* name;
    int type;
    const char* refusal;
  };
  constexpr Way kWays[] = {{"短信支付", 1, "不支持短信支付"},
                           {"支付宝支付", 2, "不支持支付宝支付"},
                           {"微信宝支付", 4, "不支持微信支付"},
                           {"手机银行支付", 8, "不支持手机银行支付"},
                           {"其他方式支付", 16, "不支持其他方式支付"}};
  std::vector<Row> rows;
  for (const Way& way : kWays) {
    rows.push_back(
        {fmt::format("{}({}, {}, {}, {}, {})", way.name, kTestUid, kTestGoods, kTestPrice, way.type, kTestProduct),
         fmt::format("btnPay{}", way.type), [this, way] { pay(way.type, way.refusal); }});
  }
  addColumn(*this, rows, 100);
}

void TestMiddlePayLayer::onExitTransitionStart() {
  unregAllMsg(this);
  TestLayerBase::onExitTransitionStart();
}

void TestMiddleShareLayer::init() {
  TestLayerBase::init();
  addDarkerBackdrop();
  const std::string url = settingText("shareUrl");
  const std::string site = settingText("shareSiteName");
  const std::string image = shareImagePath();
  const auto linkCaption = [&site](const char* action, bool withType) {
    return fmt::format("{}({}, {}, {}, fileName{})", action, site, kTestTitle, kTestDescription, withType ? ", 1" : "");
  };
  const auto refuse = [](const ShareOutcome& outcome, const char* text) {
    // Without the app the native side has already sent the share's result.
    if (outcome.installed && !outcome.shared) showToast(text);
  };
  const Row rows[] = {
      {"分享文本到微信(Test share text, 1)", "btnShareText",
       [refuse] { refuse(gAppMiddleMgr->share_text2WX("Test share text", kTestShareType), "不支持分享文本到微信"); }},
      {"分享图片到微信(fileName, 1)", "btnShareImage",
       [] {
         if (ControllerBase* controller = app->getController()) controller->shareScreenToWX();
       }},
      {linkCaption("分享链接到微信", true), "btnShareWX",
       [refuse, url, image] {
         refuse(gAppMiddleMgr->share_web2WX(url, kTestTitle, kTestDescription, image, kTestShareType),
                "不支持分享链接到微信");
       }},
      {linkCaption("分享链接到QQ好友", false), "btnShareQQ",
       [refuse, url, image] {
         refuse(gAppMiddleMgr->share_web2QQ(url, kTestTitle, kTestDescription, image), "不支持分享链接到QQ好友");
       }},
      {linkCaption("分享链接到QQ空间", false), "btnShareQZone",
       [refuse, url, image] {
         refuse(gAppMiddleMgr->share_web2QZone(url, kTestTitle, kTestDescription, image), "不支持分享链接到QQ空间");
       }},
      {"安装apk", "btnInstall",
       [] {
         if (!gAppMiddleMgr->apk_install(settingText("apkUrl"), settingText("apkPackage"))) showToast("不支持安装");
       }},
      {"检测是否安装apk", "btnCheckInstall",
       [] { showToast(gAppMiddleMgr->apk_checkInstall(settingText("apkPackage")) ? "true" : "false"); }},
  };
  addColumn(*this, rows, 100);
  regMsg(
      this, [](const TestCallBack& payload) { showToast(callBackText("事件回调:", payload)); }, kEventCallBack);
}

void TestMiddleShareLayer::onExitTransitionStart() {
  unregAllMsg(this);
  TestLayerBase::onExitTransitionStart();
}

void TestMiddleStLayer::init() {
  TestLayerBase::init();
  addDarkerBackdrop();
  const int firstSource = static_cast<int>(setting("stSources").at(0).integer().value_or(0));
  const int secondSource = static_cast<int>(setting("stSources").at(1).integer().value_or(0));
  // The analytics take item ids; a name is no id.
  const auto item = [](std::string_view name) { return static_cast<int>(parseInteger(name).value_or(0)); };
  // Cash and price go in cents.
  constexpr int kCash = 2;
  constexpr int kPrice = 1;
  const auto done = [](const char* operation) { showToast(operation); };
  const Row rows[] = {
      {"显示某页面开始(test_st_scene)", "btnSt1",
       [done] {
         gAppMiddleMgr->st_beginLogPageView("test_st_scene");
         done("st_beginLogPageView");
       }},
      {"显示某页面结束(test_st_scene)", "btnSt2",
       [done] {
         gAppMiddleMgr->st_endLogPageView("test_st_scene");
         done("st_endLogPageView");
       }},
      {"统计事件(test_eventId)", "btnSt3",
       [done] {
         gAppMiddleMgr->st_event("test_eventId");
         done("st_event");
       }},
      {"统计事件(test_eventId, 测试_label)", "btnSt4",
       [done] {
         gAppMiddleMgr->st_event("test_eventId", "测试_label");
         done("st_event label");
       }},
      {"统计事件开始(test_eventId_time, 测试_label)", "btnSt5",
       [done] {
         gAppMiddleMgr->st_beginEvent("test_eventId_time", "测试_label");
         done("st_beginEvent");
       }},
      {"统计事件结束(test_eventId_time, 测试_label)", "btnSt6",
       [done] {
         gAppMiddleMgr->st_endEvent("test_eventId_time", "测试_label");
         done("st_endEvent");
       }},
      {fmt::format("统计付费(0.02, {}, 测试道具, 2, 0.01)", firstSource), "btnSt7",
       [done, item, firstSource] {
         gAppMiddleMgr->st_pay(kCash, firstSource, item("测试道具"), 2, kPrice);
         done("st_pay");
       }},
      {"统计虚拟币购买(测试道具（虚拟币）, 2, 2)", "btnSt8",
       [done, item] {
         gAppMiddleMgr->st_buy(item("测试道具（虚拟币）"), 2, 2);
         done("st_buy");
       }},
      {"统计道具消耗(测试道具（消耗）, 2, 2)", "btnSt9",
       [done, item] {
         gAppMiddleMgr->st_use(item("测试道具（消耗）"), 2, 2);
         done("st_use");
       }},
      {fmt::format("统计道具奖励(测试奖励道具, 2, 2, {})", secondSource), "btnSt10",
       [done, item, secondSource] {
         gAppMiddleMgr->st_bonus(item("测试奖励道具"), 2, 2, secondSource);
         done("st_bonus");
       }},
      {"统计等级(1)", "btnSt11",
       [done] {
         gAppMiddleMgr->st_setUserLevel(1);
         done("st_setUserLevel");
       }},
      {"统计玩家账号(123, 111)", "btnSt12",
       [done] {
         gAppMiddleMgr->st_onProfileSignIn("123", "111");
         done("st_onProfileSignIn");
       }},
  };
  addColumn(*this, rows, 50);
}

}  // namespace lumora
