// The purchase of a goods item for money, from the first tap to the result: pay type, confirmation, real-name check,
// coupon lock, and the payment-failed and payment-success dialogs. It is the target of its own dialogs, so their
// buttons come back here rather than to the controller.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/rows/ShopRows.h"
#include "app/models/pay/OrderData.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "base/Scheduler.h"

namespace lumora {

class ControllerBase;
class PayProtocal;

/// A dialog about one order: payment failed or payment succeeded.
class PayOrderDialog {
 public:
  virtual const OrderData& getOrderData() const = 0;
  /// The coupon of the retry button, when it has one.
  virtual Coupon getRightButtonCoupon() const { return nullptr; }

 protected:
  ~PayOrderDialog() = default;
};

/// The pay-type picker, as its target sees it.
class PayTypePickerDialog {
 public:
  virtual const Goods& getGoodsData() const = 0;
  virtual const std::string& getReason() const = 0;

 protected:
  ~PayTypePickerDialog() = default;
};

/// What the payment-failed dialog tells its target beyond the three buttons.
class PayFailDelegate {
 public:
  virtual void payFailDidSelectedPayType(AlertLayerBase& dialog, const PayTypeRow& payType, const Coupon& coupon) = 0;
  virtual void payFailDidClosed(AlertLayerBase& dialog) = 0;

 protected:
  ~PayFailDelegate() = default;
};

class PayTypePickerDelegate {
 public:
  virtual void payTypePickerDidSelectedPayType(AlertLayerBase& picker, const PayTypeRow& payType,
                                               const Coupon& coupon) = 0;
  /// The picker inside a package dialog, which stays.
  virtual void packagePayTypePickerDidSelectedPayType(AlertLayerBase& picker, const PayTypeRow& payType,
                                                      const Coupon& coupon) = 0;
  virtual void payTypePickerDidClickedClose(AlertLayerBase& picker) = 0;

 protected:
  ~PayTypePickerDelegate() = default;
};

class CertificationDelegate {
 public:
  virtual void onCertificationAlertLayerCancelClicked(AlertLayerBase& dialog) = 0;
  virtual void onCertificationAlertLayerSaveClicked(AlertLayerBase& dialog) = 0;

 protected:
  ~CertificationDelegate() = default;
};

/// The dialogs of the purchase path, which the views supply; each opener makes the component the dialog's target.
class PayDialogs {
 public:
  virtual Weak<AlertLayerBase> showPayTypePicker(const Goods& goods, const std::string& reason,
                                                 PayProtocal& target) = 0;
  virtual Weak<AlertLayerBase> showPayFailedAlert(const OrderData& order, PayProtocal& target) = 0;
  virtual Weak<AlertLayerBase> showPaySuccessAlert(const OrderData& order, PayProtocal& target) = 0;
  virtual Weak<AlertLayerBase> showCertification(PayProtocal& target) = 0;
  virtual void showGuestLoginHint(int limitId, const std::string& text) = 0;
  virtual void showVipAlertLayer() = 0;
  virtual void showGoodsBuyAlert(const Goods& goods, const std::string& reason) = 0;

 protected:
  ~PayDialogs() = default;
};

/// Null until the views have registered theirs.
PayDialogs* payDialogs();
void setPayDialogs(PayDialogs* dialogs);

class PayProtocal final : public Owner,
                          public AlertDelegate,
                          public PayFailDelegate,
                          public PayTypePickerDelegate,
                          public CertificationDelegate {
 public:
  /// Seconds that a started payment may stay without an answer before it is given up.
  static constexpr double kPayAnswerTimeout = 60;
  static constexpr int kCouponGone = 2032;
  static constexpr int kCouponInUse = 2033;

  explicit PayProtocal(ControllerBase& target) : target_(target) {}

  void payGoods(const Goods& goods, std::optional<int> payType, bool quick, const std::string& reason,
                bool confirmed = false, const Coupon& coupon = nullptr, bool realNameShown = false);
  void showPayConfirmAlert(const Goods& goods, int payType, const std::string& reason, const Coupon& coupon,
                           bool realNameShown);
  Weak<AlertLayerBase> showPayTypePicker(const Goods& goods, const std::string& reason);
  Weak<AlertLayerBase> showPayFailed(const std::optional<OrderData>& order);
  Weak<AlertLayerBase> showPaySuccessful(const std::optional<OrderData>& order);

  void payTypePickerDidSelectedPayType(AlertLayerBase& picker, const PayTypeRow& payType,
                                       const Coupon& coupon) override;
  void packagePayTypePickerDidSelectedPayType(AlertLayerBase& picker, const PayTypeRow& payType,
                                              const Coupon& coupon) override;
  void payTypePickerDidClickedClose(AlertLayerBase& picker) override;
  void payFailDidSelectedPayType(AlertLayerBase& dialog, const PayTypeRow& payType, const Coupon& coupon) override;
  void payFailDidClosed(AlertLayerBase& dialog) override;

  void alertDidClickedClose(AlertLayerBase& dialog) override;
  void alertDidClickedLeft(AlertLayerBase& dialog) override;
  void alertDidClickedRight(AlertLayerBase& dialog) override;
  void onCertificationAlertLayerCancelClicked(AlertLayerBase& dialog) override;
  void onCertificationAlertLayerSaveClicked(AlertLayerBase& dialog) override;

  /// The orders whose answers are awaited. Each started payment waits on its own.
  std::vector<std::string> getAwaitedOrderIds() const;

 private:
  /// What a confirmation dialog keeps of its purchase.
  struct Purchase {
    Goods goods;
    int payType = 0;
    std::string reason;
    Coupon coupon;
    bool realNameShown = false;
  };

  void payNow(const Goods& goods, int payType, const std::string& reason, const std::string& orderId,
              const Coupon& coupon);
  void lockCoupon(const Goods& goods, int payType, const std::string& reason, const Coupon& coupon);
  void couponLocked(int code, const Goods& goods, int payType, const std::string& reason, const std::string& orderId,
                    const Coupon& coupon);
  void failBeforeOrder(const Goods& goods, const std::string& reason, const std::string& message,
                       std::optional<int> payType = std::nullopt, const Coupon& coupon = nullptr);
  void didPayResult(const OrderData& order);
  void awaitAnswer(const std::string& orderId);
  void giveUp(const std::string& orderId);
  void selectPayType(AlertLayerBase& dialog, const Goods& goods, const std::string& reason, const PayTypeRow& payType,
                     const Coupon& coupon, bool hides);
  /// Shows the real-name dialog; its answer goes to `answered`.
  void showCertification(std::function<void(bool saved)> answered);
  void answerCertification(AlertLayerBase& dialog, bool saved);
  std::function<void(bool)> takeCertification(const AlertLayerBase& dialog);

  ControllerBase& target_;
  std::map<const AlertLayerBase*, Purchase> confirmations_;
  std::map<const AlertLayerBase*, std::function<void(bool)>> certifications_;
  /// The payments under way, by order id, each with the timer that gives it up.
  std::map<std::string, Timer, std::less<>> awaited_;
};

/// "_换" when the player is sent to another pay type, "_失" on a retry after a failure.
std::string payReason(const std::string& reason, std::string_view suffix, bool unknownWhenEmpty);

}  // namespace lumora
