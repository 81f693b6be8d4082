// The bridge's operations on other apps: installing them, paying, cashing out and sharing through them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/configs/AccountIds.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "common/NativeBridge.h"

namespace lumora {

struct PayRequest {
  int64_t uid = 0;
  int gid = 0;
  int price = 0;
  int payType = 0;
  std::string productName;
  std::string productDesc;
  int orderRandNum = 0;
  int give = 0;
  std::string orderId;
};

/// The share type that goes to WeChat's moments; any other goes to a chat.
inline constexpr int kShareToMoments = 0;

struct ShareOutcome {
  bool shared = false;
  /// When a phone lacks the app, the share's event has already been sent, with kNativeNotFound.
  bool installed = false;
};

class CommerceOperations : public virtual NativeBridge {
 public:
  bool apk_install(const std::string& url, const std::string& packageName);
  bool apk_checkInstall(const std::string& package);
  bool checkInstallWeChat();
  bool checkInstallQQ();
  bool checkInstallAlipay();

  /// The result comes later, through Pay_callBack().
  std::string pay_pay(const PayRequest& request);
  std::optional<std::vector<int>> pay_getEnableSmsPayGoodsIdList();
  void pay_setGoodsJfidListString(const std::string& text);
  void pay_setWechat(const std::string& text);

  /// Starts binding a wallet for a cash-out of so many yuan, which ends with EVENT_MIDDLE_CASH_BIND_FINISHED.
  bool cash_brelBind(BrelWallet way, int amount);
  /// JSON text with the platform's device identity, `tuid` and `tk`.
  std::string cash_brelGetDeviceInfo();

  /// Through the publishing platform's own share SDK.
  bool share_thirdSdk(const std::string& title, const std::string& description, const std::string& icon,
                      const std::string& link);
  /// A plain text to a WeChat chat, or to the moments with kShareToMoments.
  ShareOutcome share_text2WX(const std::string& text, int type);
  ShareOutcome share_image2WX(const std::string& fileName, int type);
  ShareOutcome share_web2WX(const std::string& url, const std::string& title, const std::string& description,
                            const std::string& fileName, int type);
  ShareOutcome share_web2QQ(const std::string& url, const std::string& title, const std::string& description,
                            const std::string& fileName);
  ShareOutcome share_web2QZone(const std::string& url, const std::string& title, const std::string& description,
                               const std::string& fileName);

 private:
  ShareOutcome shareToWeChat(std::string_view operation, Json::Object arguments, int type);
  ShareOutcome share(std::string_view operation, const Json::Object& arguments, bool installed,
                     Event<NativeCode> result);
};

}  // namespace lumora
