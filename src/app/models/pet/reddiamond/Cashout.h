// Red diamonds into money: the tiers with the server's limits, the orders, and the publishing platform's coin task.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/AccountIds.h"
#include "app/models/ServerCall.h"
#include "app/models/pet/PetPart.h"
#include "base/JsonFields.h"

namespace lumora {

struct ClaimKey;

/// `count` invited friends of at least `level`.
struct InviteLimit {
  int level = 0;
  int count = 0;
  /// How many there are, once fetched, and until when that count is good.
  std::optional<int> curCount;
  int64_t freshTime = 0;

  static void fields(auto& self, auto&& field) {
    field("level", self.level);
    field("count", asCount(self.count));
  }
};

/// What the server asks of a player before it pays a tier.
struct TierLimits {
  static constexpr int kUsedUp = -1;

  /// The top pet level needed, or kUsedUp.
  std::optional<int> level;
  std::optional<int64_t> loginDayTl;
  std::optional<int64_t> adTl;
  std::optional<InviteLimit> inviteLimit;
};

struct CashoutTier : TierLimits {
  int id = 0;
  int64_t rd = 0;
  double rmb = 0;
  /// Otherwise the cash-out screen writes the amount, from the balance.
  bool fixed = false;
  int64_t coolEndTime = 0;
};

struct TierOption : TierLimits {
  int id = 0;
  int64_t endTp = 0;

  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("endTp", asWhole(self.endTp));
    field("level", self.level);
    field("loginDayTl", asCount(self.loginDayTl));
    field("adTl", asCount(self.adTl));
    field("inviteLimit", self.inviteLimit);
  }
};

struct AlipayData {
  std::string account;
  std::string name;
};

struct RedPacketData : AlipayData {
  std::vector<TierOption> opts;
  /// 0 while the one-time tier is still to be had, then 1.
  std::optional<int> onceOpt;

  static void fields(auto& self, auto&& field) {
    field("opts", self.opts);
    field("onceOpt", self.onceOpt);
    field("account", self.account);
    field("name", self.name);
  }
};

/// Any other value means under review.
enum class OrderStatus { kPaid = 1, kFailed = 2, kRefused = 3 };

struct CashoutOrder {
  static constexpr int kRedPacketCode = 1;

  WireText id;
  /// kRedPacketCode when `code` stands in the place of an order.
  int t = 0;
  WireText code;
  double money = 0;
  int64_t tp = 0;
  OrderStatus status{};
  /// The payment side's; 200 or 0 is normal.
  int status_code = 0;

  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("t", self.t);
    field("code", self.code);
    field("money", asCount(self.money));
    field("tp", asWhole(self.tp));
    field("status", self.status);
    field("status_code", self.status_code);
  }
};

struct CashoutOrders {
  std::vector<CashoutOrder> orders;

  static void fields(auto& self, auto&& field) { field("orders", self.orders); }
};

struct CashoutResult {
  std::optional<int64_t> rDiamond;
  std::optional<TierOption> opt;
  /// The red-packet code of a WeChat cash-out.
  WireText exCode;

  static void fields(auto& self, auto&& field) {
    field("rDiamond", asCount(self.rDiamond));
    field("opt", self.opt);
    field("exCode", self.exCode);
  }
};

/// A code to copy into the platform's app for `rw` of its coins, from level `lv`, within `dtHour` of registering.
struct LjbData {
  int lv = 0;
  double dtHour = 0;
  int64_t rw = 0;
  WireText code;

  static void fields(auto& self, auto&& field) {
    field("lv", self.lv);
    field("dtHour", asCount(self.dtHour));
    field("rw", self.rw);
    field("code", self.code);
  }
};

inline constexpr Event<Answer<RedPacketData>> EVENT_RESPONSE_RED_PACKET_PULL_DATA{"responseRedPacketPullData"};
inline constexpr Event<Answer<CashoutOrders>> EVENT_RESPONSE_RED_PACKET_ORDERS{"responseRedPacketOrders"};
inline constexpr Event<Answer<CashoutResult>> EVENT_RESPONSE_BREL_CASHOUT{"responseBrelCashout"};
inline constexpr Event<Answer<CashoutResult>> EVENT_RESPONSE_WX_CASHOUT{"responseWxCashout"};
inline constexpr Event<Answer<CashoutResult>> EVENT_RESPONSE_ALI_CASHOUT{"responseAliCashout"};
inline constexpr Event<Answer<>> EVENT_RESPONSE_GET_LJB_CODE{"responseGetLjbCode"};

class Cashout : public PetPart {
 public:
  /// The refusal that the cash-out screen remembers for a tier.
  static constexpr int kTooFewFriends = 715;

  using PetPart::PetPart;

  /// Builds the tiers anew from the table of the player's cohort.
  void initRdConfigs();
  /// Built anew at each login: keep a tier's id, not its address.
  std::vector<CashoutTier>& getTXConfigs() { return tiers_; }
  CashoutTier* findTier(int id);

  const std::optional<RedPacketData>& getRedPacketData() const { return redPacket_; }
  void setRedPacketData(RedPacketData data);
  SendResult requestRedPacketPullData();
  SendResult requestRedPacketOrders();

  SendResult requestBrelCashout(int tierId, BrelWallet wallet);
  SendResult requestWxCashout(int tierId, double yuan);
  SendResult requestAliCashout(const std::string& account, const std::string& name, int tierId, double yuan);
  const std::optional<AlipayData>& getAlipayData() const { return alipay_; }
  void setAlipayData(std::string account, std::string name) { alipay_ = {std::move(account), std::move(name)}; }

  const std::optional<LjbData>& getLjbData() const { return coinTask_; }
  void setLjbData(std::optional<LjbData> task) { coinTask_ = std::move(task); }
  /// When the coin task ends: the register time plus its hours, and no later than the last day that has a date. None
  /// before a login has told the register time. The side menu and the dialog both go by it.
  std::optional<int64_t> coinTaskEnd() const;
  /// Whether the coin task still runs.
  bool isNeedShowLjb() const;
  /// Skipped while one is on its way.
  void requestGetLjbCode();

 private:
  /// Sends a tier's cash-out to a wallet, as the claim in doubt to another wallet where there is one; it `spends` that
  /// many red diamonds. `paid` runs on success, before the event.
  SendResult sendCashout(std::string_view method, int tierId, Json params, int64_t spends,
                         Event<Answer<CashoutResult>> event, std::function<void()> paid = {});
  /// Ends the doubt of a cash-out whose tier the record shows used.
  void settleByRecord();
  void didCashOut(const Answer<CashoutResult>& answer, Event<Answer<CashoutResult>> event, const ClaimKey& settled,
                  int64_t spent);
  /// A WeChat cash-out that a retry found paid: its code is among the orders.
  void requestEarlierRedPacketCode();

  std::vector<CashoutTier> tiers_;
  std::optional<RedPacketData> redPacket_;
  /// Of the latest cash-out: a record asked before its answer had not counted it.
  AnswerMark cashedOut_;
  std::optional<AlipayData> alipay_;
  std::optional<LjbData> coinTask_;
  SingleCall codeCall_;
};

}  // namespace lumora
