/*
 * Wraps the native side's install, payment, cash-out and sharing calls, with an answer of its own
 * where the native side gives none. Plain operations go through ask() with a fallback value. The
 * ones that must tell "no answer" from "answered" use call() and test the result. Shares to WeChat
 * and QQ meet in share(), which needs the install check made beforehand and reports a missing app
 * through the event chosen by the caller. Operation names and argument keys are the contract with
 * the native side, so they must not change here alone.
 */
#include "app/utils/bridge/CommerceOperations.h"

#include "app/utils/Hooks.h"
#include "app/utils/Logging.h"
#include "app/utils/MsgManager.h"
#include "base/Runtime.h"
#include "common/NativeCallback.h"

namespace lumora {
namespace {

Json::Object webPage(const std::string& url, const std::string& title, const std::string& description,
                     const std::string& fileName) {
  return {{"url", url}, {"title", title}, {"description", description}, {"fileName", fileName}};
}

}  // namespace

bool CommerceOperations::apk_install(const std::string& url, const std::string& packageName) {
  return ask("apk_install", false, {{"url", url}, {"packageName", packageName}});
}

// The key is "pkg" here but "packageName" in apk_install(). The two operations do not share their
// argument names.
bool CommerceOperations::apk_checkInstall(const std::string& package) {
  return ask("apk_checkInstall", false, {{"pkg", package}});
}

bool CommerceOperations::checkInstallWeChat() { return apk_checkInstall("weixin"); }

bool CommerceOperations::checkInstallQQ() {
  // iOS knows QQ by its URL scheme, Android by its package name. Platforms other than iOS take the
  // second branch.
  return apk_checkInstall(currentPlatform() == Platform::kIos ? "mqq" : "com.tencent.mobileqq");
}

bool CommerceOperations::checkInstallAlipay() { return apk_checkInstall("alipay"); }

std::string CommerceOperations::pay_pay(const PayRequest& request) {
  // iOS gets the uid as text and the others as a number, under the same key: uid 42 goes out as
  // "42" or as 42.
  const Json uid = currentPlatform() == Platform::kIos ? Json(std::to_string(request.uid)) : Json(request.uid);
  return ask<std::string>("pay_pay", "",
                          {{"uid", uid},
                           {"gid", request.gid},
                           {"price", request.price},
                           {"payType", request.payType},
                           {"productName", request.productName},
                           {"productDesc", request.productDesc},
                           {"orderRandNum", request.orderRandNum},
                           {"give", request.give},
                           {"orderId", request.orderId}});
}

// There are three outcomes to keep apart. Without an answer the list is empty, an answer with
// empty text gives nullopt, and other text is parsed into ids. Callers must therefore not treat
// nullopt and an empty list as the same thing.
std::optional<std::vector<int>> CommerceOperations::pay_getEnableSmsPayGoodsIdList() {
  const auto answer = call("pay_getEnableSmsPayGoodsIdList");
  if (!answer) return std::vector<int>{};
  const auto text = answer->as<std::string>();
  return text.empty() ? std::nullopt : std::optional(parseNumberList(text));
}

void CommerceOperations::pay_setGoodsJfidListString(const std::string& text) {
  // Without a native side to take the text, it goes to the log, where it can still be checked.
  if (!call("pay_setGoodsJfidListString", {{"goodsJfidListString", text}})) print_app("goodsJfidListString {}", text);
}

void CommerceOperations::pay_setWechat(const std::string& text) {
  if (!call("pay_setWechat", {{"payWechat", text}})) print_app("payWechat {}", text);
}

// A native answer decides the result at once. Without one the binding is simulated: true is
// returned now and a successful EVENT_MIDDLE_CASH_BIND_FINISHED follows after kDesktopAnswerDelay,
// so the caller goes through the same wait for the event. The simulated binding names kBrelAuthWX
// whichever way was asked for.
bool CommerceOperations::cash_brelBind(BrelWallet way, int amount) {
  if (const auto answer = call("cash_brelBind", {{"way", way}, {"amount", amount}})) return answer->as<bool>();
  runtime().scheduler.after(*this, kDesktopAnswerDelay, [] {
    const Json binding = Json::Object{{"way", kBrelAuthWX}, {"str", "微信"}};
    sendMsg(EVENT_MIDDLE_CASH_BIND_FINISHED, {kNativeSuccess, binding.dump()});
  });
  return true;
}

std::string CommerceOperations::cash_brelGetDeviceInfo() {
  // An empty optional turns into JSON that still has both keys, so a caller that reads tuid and tk
  // finds them.
  return ask<std::optional<std::string>>("cash_brelGetDeviceInfo", {}).value_or(R"({"tuid":"000","tk":"000"})");
}

// Unlike the shares below, this one makes no install check and sends no event. With no answer it
// shows a toast and returns false.
bool CommerceOperations::share_thirdSdk(const std::string& title, const std::string& description,
                                        const std::string& icon, const std::string& link) {
  const auto answer =
      call("share_thirdSdk", {{"title", title}, {"description", description}, {"icon", icon}, {"link", link}});
  if (answer) return answer->as<bool>();
  gHooks->app->addToast(currentPlatform() == Platform::kIos ? "第三方分享" : "第三方分享:" + title);
  return false;
}

ShareOutcome CommerceOperations::share_text2WX(const std::string& text, int type) {
  return shareToWeChat("share_text2WX", {{"text", text}}, type);
}

ShareOutcome CommerceOperations::share_image2WX(const std::string& fileName, int type) {
  return shareToWeChat("share_image2WX", {{"fileName", fileName}}, type);
}

ShareOutcome CommerceOperations::share_web2WX(const std::string& url, const std::string& title,
                                              const std::string& description, const std::string& fileName, int type) {
  return shareToWeChat("share_web2WX", webPage(url, title, description, fileName), type);
}

ShareOutcome CommerceOperations::share_web2QQ(const std::string& url, const std::string& title,
                                              const std::string& description, const std::string& fileName) {
  return share("share_web2QQ", webPage(url, title, description, fileName), checkInstallQQ(),
               EVENT_MIDDLE_QQ_SHARE_RESULT);
}

ShareOutcome CommerceOperations::share_web2QZone(const std::string& url, const std::string& title,
                                                 const std::string& description, const std::string& fileName) {
  return share("share_web2QZone", webPage(url, title, description, fileName), checkInstallQQ(),
               EVENT_MIDDLE_QQ_SHARE_RESULT);
}

// The arguments come by value because the type is added to them here. The type also picks the
// event for a missing app: 0 is kShareToMoments and gives the PYQ event, while 1 gives the WX
// event.
ShareOutcome CommerceOperations::shareToWeChat(std::string_view operation, Json::Object arguments, int type) {
  arguments.emplace("type", type);
  return share(operation, arguments, checkInstallWeChat(),
               type == kShareToMoments ? EVENT_MIDDLE_PYQ_SHARE_RESULT : EVENT_MIDDLE_WX_SHARE_RESULT);
}

// With the app installed, `shared` is what the native call answered, so installed without shared
// means the share itself did not go through. With the app missing both flags are false, and on a
// phone the event carries kNativeNotFound. For example, share_text2WX() with type 0 on a phone
// without WeChat sends EVENT_MIDDLE_PYQ_SHARE_RESULT. Off a phone no event is sent, so callers
// there must go by the returned flags.
ShareOutcome CommerceOperations::share(std::string_view operation, const Json::Object& arguments, bool installed,
                                       Event<NativeCode> result) {
  if (installed) return {.shared = ask(operation, false, arguments), .installed = true};
  if (isPhone()) sendMsg(result, {kNativeNotFound});
  return {};
}

}  // namespace lumora
